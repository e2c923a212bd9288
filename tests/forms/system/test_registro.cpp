// Every maintenance form the dispatcher can open, held to what the engine promises all of them:
// a sound definition, a fresh database it opens on, the toolbar per state and per right level,
// the required fields checked in field order, the filter rendered three ways and printing
// reaching the report layer. A form's own tests then cover only its differences.
#include <QSet>

#include "core/frmCallRelat.h"
#include "core/modCampos.h"
#include "forms/pattern/Construtores.h"
#include "forms/pattern/FormularioPadrao.h"
#include "platform/report/Report.h"
#include "shell/Formularios.h"
#include "shell/modMenu.h"
#include "support/FormularioFixture.h"

using namespace forms;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

const char* const SemDireito = "Usuário não têm direitos para acessar esta subrotina.";

// The forms of the registry, each under the first name that opens it.
std::vector<std::string> FormulariosRegistrados() {
    shell::RegistraFormularios();
    std::vector<std::string> nomes;
    QSet<QString> vistos;
    for (const shell::EntradaDespacho& e : shell::ListaDespacho()) {
        if (e.formulario.isEmpty() || !shell::FormularioRegistrado(e.formulario)) continue;
        if (vistos.contains(e.formulario.toUpper())) continue;
        vistos.insert(e.formulario.toUpper());
        nomes.push_back(e.nome.toStdString());
    }
    return nomes;
}

class RegistroTest : public testsupport::FormularioTest<>,
                     public ::testing::WithParamInterface<std::string> {
protected:
    // The registry holds other windows too (modal ones among them): only maintenance forms are
    // held to the engine's promises.
    void SetUp() override {
        testsupport::FormularioTest<>::SetUp();
        core::Direitos = {core::Direito{}};
        core::CacheDireitos = {};
        ASSERT_TRUE(core::LoadDireitos(core::IDUsuario, Sistema));
        QWidget sonda;
        shell::Despachante despacho(sonda);
        const QString nome = QString::fromStdString(GetParam());
        dialogs.answerModal(0);
        despacho.AbreFormulario(nome);
        const bool padrao = qobject_cast<FormularioPadrao*>(
            despacho.Instancia(shell::ProcuraDespacho(nome)->formulario));
        dialogs.clear();
        if (!padrao) GTEST_SKIP() << "not a maintenance form";
    }

    void TearDown() override {
        despachante.reset();
        dono.reset();
        if (!escolhaTrocada_.isEmpty()) forms::RegistraEscolha(escolhaTrocada_, escolhaAnterior_);
        testsupport::FormularioTest<>::TearDown();
    }

    // Opens the form as a menu entry does, with the rights of the user loaded first.
    FormularioPadrao& Abre() {
        core::Direitos = {core::Direito{}};
        core::CacheDireitos = {};
        EXPECT_TRUE(core::LoadDireitos(core::IDUsuario, Sistema));
        if (!dono) dono = std::make_unique<QWidget>();
        if (!despachante) despachante = std::make_unique<shell::Despachante>(*dono);
        const QString nome = QString::fromStdString(GetParam());
        EXPECT_TRUE(despachante->AbreFormulario(nome));
        auto* f = qobject_cast<FormularioPadrao*>(
            despachante->Instancia(shell::ProcuraDespacho(nome)->formulario));
        EXPECT_NE(f, nullptr);
        f->DefinePausaBusca(10);
        // A form that asks which report to print is answered with its own report here; the
        // chooser itself is the form's own test's.
        if (const QString escolha = f->Definicao().EscolhaImpressao;
            !escolha.isEmpty() && escolhaTrocada_.isEmpty()) {
            escolhaTrocada_ = escolha;
            escolhaAnterior_ = forms::EscolhaRegistrada(escolha);
            forms::RegistraEscolha(escolha, [](FormularioPadrao&) { return 1; });
        }
        return *f;
    }

    QString escolhaTrocada_;
    forms::Escolha escolhaAnterior_;

    // The definition of the registered form, without opening it.
    DefinicaoFormulario Definicao() {
        core::Direitos = {core::Direito{}};
        return Abre().Definicao();
    }

    // A value each field accepts: the first code of its fixed list, a number or a date.
    static QVariant ValorValido(const DefinicaoFormulario& d, int i, const QString& chave) {
        const Campo& c = d.Campos[i];
        for (int k : d.ConsultasDoCampo(i))
            if (!d.Consultas[k].ListaFixa.isEmpty())
                return d.Consultas[k].ListaFixa.section(QLatin1Char(';'), 0, 0).section('=', 0, 0);
        if (d.CamposChave.contains(i)) {
            if (!Numerica(c.familia)) return chave;
            // Within the key's bounds; a new row's key is not the inserted row's.
            const qint64 alto = c.Faixa ? qint64(c.Faixa->second) : 32001;
            return chave == QLatin1String("ZZTESTE") ? alto : alto - 1;
        }
        if (Numerica(c.familia)) return 1;
        if (c.familia == Familia::Data) return QStringLiteral("2030-01-01");
        // Tax numbers and postal codes with their check digits and form.
        if (c.familia == Familia::CGC) return QStringLiteral("11.222.333/0001-81");
        if (c.familia == Familia::CPF) return QStringLiteral("111.444.777-35");
        if (c.familia == Familia::CEP) return QStringLiteral("01310-100");
        // One letter, not the same for the stored row and the typed one (a form may refuse a
        // repeated text).
        return chave.right(1);
    }

    // A row of the form's table, written by SQL; its key is the one the filter looks for.
    void InsereLinha(const DefinicaoFormulario& d) {
        QStringList colunas, marcas;
        QVariantList valores;
        for (int i = 0; i < d.Campos.size(); ++i) {
            if (!d.Campos[i].Gravar) continue;
            colunas << d.Campos[i].Coluna;
            marcas << QStringLiteral("?");
            valores << ValorValido(d, i, QStringLiteral("ZZTESTE"));
        }
        exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                 .arg(d.Tabela, colunas.join(','), marcas.join(',')),
             valores);
    }

    QSet<int> Habilitados(FormularioPadrao& f) {
        QSet<int> s;
        for (int b = 0; b < QuantidadeBotoes; ++b)
            if (f.cmdBotoes(b) && f.cmdBotoes(b)->isEnabled()) s << b;
        return s;
    }
    QSet<int> Presentes(FormularioPadrao& f, std::initializer_list<int> botoes) {
        QSet<int> s;
        for (int b : botoes)
            if (f.cmdBotoes(b)) s << b;
        return s;
    }

    std::unique_ptr<QWidget> dono;
    std::unique_ptr<shell::Despachante> despachante;
};

TEST_P(RegistroTest, DefinitionIsValidAgainstTheDatabase) {
    const DefinicaoFormulario d = Definicao();
    EXPECT_EQ(d.Valida(&con).toStdString(), "");
}

TEST_P(RegistroTest, OpensOnAFreshDatabase) {
    auto& f = Abre();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_NE(f.ResultadoPrincipal(), nullptr);
    EXPECT_EQ(f.caption(), f.Definicao().NomeForm);
    EXPECT_TRUE(dialogs.shown().empty());
}

// Browsing a row offers every present action; an edit offers Confirm and Cancel, a filter
// Clear and Order besides.
TEST_P(RegistroTest, ButtonSetsPerState) {
    InsereLinha(Definicao());
    auto& f = Abre();
    const QSet<int> navega =
        Presentes(f, {BotaoPrimeiro, BotaoPaginaAnterior, BotaoAnterior, BotaoProximo,
                      BotaoProximaPagina, BotaoUltimo, BotaoIncluir, BotaoCopiar, BotaoAlterar,
                      BotaoExcluir, BotaoFiltrar, BotaoListar, BotaoImprimir, BotaoSair});
    EXPECT_EQ(Habilitados(f), navega);
    for (int b : {BotaoIncluir, BotaoCopiar, BotaoAlterar, BotaoExcluir, BotaoFiltrar}) {
        if (!f.cmdBotoes(b)) continue;
        SCOPED_TRACE(b);
        f.cmdBotoes_Click(b);
        EXPECT_NE(f.Rotina(), Paginacao);
        const QSet<int> edita =
            b == BotaoFiltrar
                ? Presentes(f, {BotaoConfirmar, BotaoCancelar, BotaoLimpar, BotaoOrdem})
                : Presentes(f, {BotaoConfirmar, BotaoCancelar});
        EXPECT_EQ(Habilitados(f), edita);
        f.cmdBotoes_Click(BotaoCancelar);
        EXPECT_EQ(f.Rotina(), Paginacao);
        EXPECT_EQ(Habilitados(f), navega);
    }
}

// Include, copy, alter and delete ask for level 3 of their sub-routine, filter, list and print
// for level 2; a button the form lacks is refused at every level.
TEST_P(RegistroTest, ButtonsPerRightLevel) {
    const DefinicaoFormulario d = Definicao();
    InsereLinha(d);
    const int acoes[] = {BotaoIncluir, BotaoCopiar, BotaoAlterar, BotaoExcluir,
                         BotaoFiltrar, BotaoListar, BotaoImprimir};
    for (int nivel : {1, 2, 3}) {
        exec("DELETE FROM GrupoxSubRotina");
        exec("DELETE FROM GrupoxRotina");
        std::vector<std::pair<int, int>> subs;
        QSet<int> vistas;
        for (int b : acoes)
            if (d.SubRotinas[b] > 0 && !vistas.contains(d.SubRotinas[b])) {
                vistas << d.SubRotinas[b];
                exec("INSERT INTO GrupoxSubRotina VALUES (1, 30, ?, ?, ?)",
                     {d.IDRotina, d.SubRotinas[b], nivel});
            }
        Restringe(d.IDRotina, 3, {});
        despachante.reset();
        auto& f = Abre();
        for (int b : acoes) {
            const qint32 minimo = b <= BotaoExcluir ? 3 : 2;
            const bool recusado =
                !f.cmdBotoes(b) || d.SubRotinas[b] < 0 || (d.SubRotinas[b] > 0 && nivel < minimo);
            SCOPED_TRACE(QStringLiteral("level %1 button %2").arg(nivel).arg(b).toStdString());
            if (recusado) dialogs.answerMessage(MsgAnswer::Ok, SemDireito);
            const auto antes = dialogs.shown().size();
            f.cmdBotoes_Click(b);
            EXPECT_EQ(dialogs.shown().size() - antes, recusado ? 1u : 0u);
            if (recusado) {
                EXPECT_EQ(f.Rotina(), Paginacao);
            }
            if (f.Rotina() != Paginacao) f.cmdBotoes_Click(BotaoCancelar);
            if (auto* l = f.meufrmListagem()) l->hideForm();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* r = qobject_cast<core::frmCallRelat*>(w); r && r->isVisible())
                    r->Command2_Click();
        }
    }
}

// Confirm with every field empty names the fields in field order, the focus on each in turn
// where it can take it; filling each lets the next one speak, until a code its list lacks.
TEST_P(RegistroTest, RequiredFieldsInFieldOrder) {
    const DefinicaoFormulario d = Definicao();
    InsereLinha(d);
    auto& f = Abre();
    testsupport::showActive(f);
    // A form that only reads has nothing to confirm.
    if (!f.cmdBotoes(BotaoIncluir) && !f.cmdBotoes(BotaoAlterar)) return;
    const int entrada = f.cmdBotoes(BotaoIncluir) ? BotaoIncluir : BotaoAlterar;
    f.cmdBotoes_Click(entrada);
    ASSERT_NE(f.Rotina(), Paginacao);
    for (int i = 0; i < d.Campos.size(); ++i)
        if (!d.CamposLigacao.contains(i)) f.AtribuiCampo(i, QString());
    int anterior = -1;
    QString ultimo;
    int mensagens = 0;
    while (f.Rotina() != Paginacao && mensagens < d.Campos.size()) {
        dialogs.answerMessage(MsgAnswer::Ok);
        const auto antes = dialogs.shown().size();
        f.cmdBotoes_Click(BotaoConfirmar);
        if (dialogs.shown().size() == antes) {
            dialogs.clear();  // the row was written: the answer was not needed
            break;
        }
        ++mensagens;
        const QString texto = dialogs.shown().back().text;
        int campo = -1;
        for (int i = 0; i < d.Campos.size(); ++i)
            if (texto.contains(QStringLiteral("campo ") + d.Campos[i].Rotulo + QLatin1Char(' ')))
                campo = i;
        // A field may speak twice (filled, then not in its list), never after a later one.
        ASSERT_GE(campo, anterior) << texto.toStdString();
        ASSERT_NE(texto, ultimo);
        ultimo = texto;
        QWidget* alvo = d.Campos[campo].SomenteConsulta
                            ? static_cast<QWidget*>(f.cmbTabelas(d.ConsultasDoCampo(campo)[0]))
                            : f.txtCampos(campo);
        if (alvo->isEnabled() && alvo->isVisible()) {
            EXPECT_TRUE(alvo->hasFocus() || alvo->isAncestorOf(QApplication::focusWidget()))
                << texto.toStdString();
        }
        // A code its list lacks cannot be made valid here: the order is shown by then.
        if (texto.contains(QStringLiteral("não existe na lista"))) break;
        // A date is typed as the operator types it, not as the database stores it.
        const QVariant valido = ValorValido(d, campo, QStringLiteral("ZZNOVO"));
        f.AtribuiCampo(campo,
                       d.Campos[campo].familia == Familia::Data
                           ? core::DataFmt2(QDate::fromString(valido.toString(), Qt::ISODate))
                           : valido);
        anterior = campo;
    }
    EXPECT_GT(mensagens, 0);
    if (f.Rotina() != Paginacao) f.cmdBotoes_Click(BotaoCancelar);
}

// The key typed as a filter finds its row: the SQL condition, the report's formula and the
// caption all say so; the same report prints the row.
TEST_P(RegistroTest, FilterRendersAndPrintReachesTheReport) {
    const DefinicaoFormulario d = Definicao();
    InsereLinha(d);
    auto& f = Abre();
    const int chave = d.CamposChave.value(0, 0);
    f.cmdBotoes_Click(BotaoFiltrar);
    f.AtribuiCampo(chave, ValorValido(d, chave, QStringLiteral("ZZTESTE")));
    f.cmdBotoes_Click(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_TRUE(f.FiltroAtivo);
    EXPECT_EQ(f.ResultadoPrincipal()->rowCount(), 1);
    EXPECT_TRUE(f.QueryDoCrystal().contains(
        QStringLiteral("{%1.%2}").arg(d.TabelaRelatorio(), d.Campos[chave].Coluna)))
        << f.QueryDoCrystal().toStdString();
    EXPECT_EQ(f.caption(), d.NomeForm + " (Filtro Ativado - 1 registro selecionado)");

    if (!f.cmdBotoes(BotaoImprimir)) return;
    f.cmdBotoes_Click(BotaoImprimir);
    core::frmCallRelat* dialogo = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* r = qobject_cast<core::frmCallRelat*>(w); r && r->isVisible()) dialogo = r;
    ASSERT_NE(dialogo, nullptr);
    dialogo->Command2_Click();
    platform::report::ReportRequest pedido;
    pedido.templateName = d.NomeRPT + ".RPT";
    pedido.reportFolder = QStringLiteral(QUENDRA_SOURCE_DIR "/Rpt");
    pedido.selection = f.SelecaoRelatorio();
    pedido.connection = con;
    QString erro;
    auto documento = platform::report::buildReport(pedido, erro);
    ASSERT_TRUE(documento) << erro.toStdString();
    EXPECT_EQ(documento->rows.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Formularios, RegistroTest, ::testing::ValuesIn(FormulariosRegistrados()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

// A definition of form frmTeste over the table, one field per column.
DefinicaoFormulario DefinicaoTeste(const char* tabela, const QStringList& colunas) {
    DefinicaoFormulario d;
    d.NomeObjeto = "frmTeste";
    d.Tabela = tabela;
    for (const QString& coluna : colunas) {
        Campo c;
        c.Coluna = coluna;
        d.Campos << c;
    }
    return d;
}

// A definition that names what does not exist is refused, naming the form and the field.
TEST(DefinicaoTest, ValidaRefusesWhatDoesNotExist) {
    auto base = [] {
        DefinicaoFormulario d = DefinicaoTeste("Item", {"Codigo", "Nome"});
        d.ColunasChave = {"Codigo"};
        return d;
    };
    ASSERT_EQ(base().Valida(), "");
    struct Caso {
        const char* descricao;
        std::function<void(DefinicaoFormulario&)> estraga;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"key column", [](auto& d) { d.ColunasChave = {"Cod"}; },
         "Formulário frmTeste, chave: não há campo na coluna Cod"},
        {"two fields on a column", [](auto& d) { d.Campos[1].Coluna = "codigo"; },
         "Formulário frmTeste, campo 1 (codigo): a coluna já é do campo 0"},
        {"look-up field",
         [](auto& d) {
             Consulta q;
             q.ColunaCampo = "Outro";
             q.ListaFixa = "A=a";
             d.Consultas << q;
         },
         "Formulário frmTeste, consulta 0: não há campo na coluna Outro"},
        {"look-up condition",
         [](auto& d) {
             Consulta q;
             q.ColunaCampo = "Nome";
             q.ListaFixa = "A=a";
             q.Condicoes << CondicaoConsulta{"Sistema", "CodSistema"};
             d.Consultas << q;
         },
         "Formulário frmTeste, consulta 0: não há campo na coluna Sistema"},
        {"look-up scoped by its own field",
         [](auto& d) {
             d.Consultas << Dentro(ConsultaTabela("Codigo", "Item", "Codigo", "Nome", true, 9),
                                   {"Codigo"});
         },
         "Formulário frmTeste, consulta 0: a condição é o próprio campo Codigo"},
        {"fixed button condition field",
         [](auto& d) {
             d.BotoesFixos << SoCom(BotaoFixo{"Itens", {}, 5, 900, {}}, "Nivel", "3");
         },
         "Formulário frmTeste, botão fixo Itens: não há campo na coluna Nivel"},
        {"fixed button condition value",
         [](auto& d) {
             d.BotoesFixos << SoCom(BotaoFixo{"Itens", {}, 5, 900, {}}, "Nome", "");
         },
         "Formulário frmTeste, botão fixo Itens: condição sem valor"},
        {"fixed button value of a number field",
         [](auto& d) {
             d.Campos[0].familia = Familia::Inteiro;
             d.BotoesFixos << SoCom(BotaoFixo{"Itens", {}, 5, 900, {}}, "Codigo", "três");
         },
         "Formulário frmTeste, botão fixo Itens: o valor três não é um número"},
        {"repeated include without include",
         [](auto& d) {
             d.repeteInclusao = InclusaoRepetida::NovosValores;
             d.Botoes.removeAll(BotaoIncluir);
         },
         "Formulário frmTeste, inclusão repetida: sem o botão Incluir"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        DefinicaoFormulario d = base();
        c.estraga(d);
        EXPECT_EQ(d.Valida(), QString::fromUtf8(c.mensagem));
    }
}

class ValidaTest : public testsupport::FormularioTest<> {};

// With the database, a column the table lacks is refused with the field that names it.
TEST_F(ValidaTest, RefusesAColumnTheTableLacks) {
    DefinicaoFormulario d = DefinicaoTeste("Contador", {"Tabela", "Valor"});
    EXPECT_EQ(d.Valida(&con),
              "Formulário frmTeste, campo 1 (Valor): a tabela Contador não tem a coluna");
    d.Campos[1].Coluna = "Contador";
    EXPECT_EQ(d.Valida(&con), "");
    // The default order may name a column no field shows, but one of the table.
    d.OrdemPadrao = "Data";
    EXPECT_EQ(d.Valida(&con),
              "Formulário frmTeste, ordem: a tabela Contador não tem a coluna Data");
}

}  // namespace
