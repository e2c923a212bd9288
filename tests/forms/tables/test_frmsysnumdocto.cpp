// The numbering form as an operator uses it: what it shows, the ID it proposes and takes again,
// its checks, an alter that writes only what changed and keeps a counter an issuing run moved,
// its filter query, and the first steps on a fresh database.
#include <QComboBox>

#include "NumeracaoFixture.h"
#include "shell/Formularios.h"
#include "shell/modMenu.h"

using namespace forms;
using testsupport::EsperaBusca;
using testsupport::NumeracaoTest;
using testsupport::retype;
using testsupport::type;
namespace MsgAnswer = platform::ui::MsgAnswer;
namespace MsgIcon = platform::ui::MsgIcon;

namespace {

bool TemFoco(QWidget* w) { return w->hasFocus() || w->isAncestorOf(QApplication::focusWidget()); }

const char* const AcimaDe255 = "O conteúdo do campo ID deve ser menor ou igual a 255 !";

}  // namespace

TEST_F(NumeracaoTest, GridShowsTheSeriesWithTheirBankAndCaptions) {
    exec("INSERT INTO CADBanco (IdBanco, Nome) VALUES (10, 'Banco Dez')");
    Serie(2, "CHEQUES", 120, "CHQ", 10, "P", "A");
    Serie(1, "BOLETOS", qint64(12345678901), {}, 99, "R", "I");
    Serie(3, "AVULSA", {}, {}, {}, {}, "A");
    auto& f = Abre();
    EXPECT_EQ(f.caption(), "Numeração de documentos");
    EXPECT_EQ(f.flxGrade()->fixedRows(), 2);
    EXPECT_EQ(LinhaGrade(1), (QStringList{"   ID", "   Descrição", "   Controle", "   Legenda",
                                          "   Banco", "   Esp. de Operação", "   Situação"}));
    // In code order; a bank that does not exist, an empty one and an empty counter.
    EXPECT_EQ(Coluna(1), (QStringList{"AVULSA", "BOLETOS", "CHEQUES"}));
    EXPECT_EQ(Coluna(2), (QStringList{"0", "12345678901", "120"}));
    EXPECT_EQ(Coluna(4), (QStringList{"", "", "Banco Dez"}));
    EXPECT_EQ(Coluna(5), (QStringList{"", "Cobrança Registrada", "Pagamento com cheque"}));
    EXPECT_EQ(Coluna(6), (QStringList{"Ativo", "Inativo", "Ativo"}));
    EXPECT_EQ(txt(2).text(), "");  // the empty counter stays empty in its field
    for (int b : {BotaoCopiar, BotaoListar}) EXPECT_EQ(f.cmdBotoes(b), nullptr) << b;
    EXPECT_NE(f.cmdBotoes(BotaoImprimir), nullptr);

    ClicaLinha(3);
    EXPECT_EQ(f.PegaChave(0), "1");
    EXPECT_EQ(f.PegaChave(1), "BOLETOS");
    EXPECT_EQ(f.PegaChave(2), "");
    EXPECT_EQ(f.PegaNomeChave(1), "TipoDocto");
    EXPECT_EQ(f.PegaCampoNome("numdocto"), "12345678901");
}

// Include proposes the highest ID + 1, never typed; an ID another workstation took meanwhile
// is taken again at confirm and told after the save, and held to the bounds like a typed one.
TEST_F(NumeracaoTest, IncludeProposesTheNextIdAndTakesItAgainWhenTaken) {
    struct Caso {
        const char* descricao;
        int linhas;      // series 1..n before the form opens
        bool outraToma;  // another workstation saves the proposed ID meanwhile
        const char* proposto;
        const char* mensagem;
        int icone;
        int gravado;  // the new series' ID; 0: refused
    };
    const Caso casos[] = {
        {"empty table", 0, false, "1", nullptr, 0, 1},
        {"taken meanwhile", 3, true, "4", "O conteúdo campo ID foi alterado para: 5",
         MsgIcon::Information, 5},
        {"past the last ID", 255, false, "256", AcimaDe255, MsgIcon::Exclamation, 0},
        {"taken meanwhile, the next past the last", 254, true, "255", AcimaDe255,
         MsgIcon::Exclamation, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        exec("DELETE FROM sysNumDocto");
        for (int i = 1; i <= c.linhas; ++i)
            Serie(i, QStringLiteral("S%1").arg(i, 3, 10, QChar('0')));
        auto& f = Abre();
        Clica(BotaoIncluir);
        EXPECT_EQ(txt(0).text(), c.proposto);
        EXPECT_FALSE(txt(0).isEnabled());
        EXPECT_EQ(txt(1).text(), "");  // not the code of the row shown before
        EXPECT_TRUE(TemFoco(&txt(1)));
        type(txt(1), "nova");
        retype(txt(2), "100");
        f.AtribuiCampo(6, "A");
        if (c.outraToma)
            otherConnection().execute(
                "INSERT INTO sysNumDocto (IDTipoDocto, TipoDocto, Situacao) VALUES (?, 'OUTRA', "
                "'A')",
                {QString::fromLatin1(c.proposto).toInt()});
        if (c.mensagem) dialogs.answerMessage(MsgAnswer::Ok, QString::fromUtf8(c.mensagem));
        Clica(BotaoConfirmar);
        if (c.mensagem) {
            EXPECT_EQ(dialogs.shown().back().icon, c.icone);
        }
        if (c.gravado) {
            EXPECT_EQ(f.Rotina(), Paginacao);
            EXPECT_EQ(Gravado("TipoDocto", c.gravado).toString(), "NOVA");
            EXPECT_EQ(Gravado("NumDocto", c.gravado).toLongLong(), 100);
            EXPECT_EQ(txt(0).text(), QString::number(c.gravado));
        } else {
            EXPECT_EQ(f.Rotina(), Inclui);
            EXPECT_EQ(Valor("SELECT COUNT(*) FROM sysNumDocto WHERE TipoDocto = 'NOVA'").toInt(),
                      0);
            Clica(BotaoCancelar);
        }
    }
}

// The checks run in order and stop at the first, the focus on the field or its list; a code
// is one series' only, whatever its letter case.
TEST_F(NumeracaoTest, ConfirmChecksInOrderWithTheirFocus) {
    exec("INSERT INTO CADBanco (IdBanco, Nome) VALUES (10, 'Banco Dez')");
    Serie(1, "chq");
    auto& f = Abre();
    struct Caso {
        const char* descricao;
        std::function<void()> estraga;
        const char* mensagem;
        QWidget* foco;
    };
    const Caso casos[] = {
        {"blank code", [&] { retype(txt(1), "   "); },
         "A digitação do campo Descrição é obrigatória !", &txt(1)},
        {"no counter", [&] { retype(txt(2), ""); },
         "O conteúdo do campo Controle deve ser maior ou igual a 1 !", &txt(2)},
        {"counter past seven digits", [&] { retype(txt(2), "10000000"); },
         "O conteúdo do campo Controle deve ser menor ou igual a 9999999 !", &txt(2)},
        {"negative bank", [&] { f.AtribuiCampo(4, -1); },
         "O conteúdo do campo Banco deve ser maior ou igual a 0 !", f.cmbTabelas(0)},
        {"unknown bank", [&] { f.AtribuiCampo(4, 999); },
         "A informação contida no campo Banco não existe na lista !", f.cmbTabelas(0)},
        {"unknown kind", [&] { f.AtribuiCampo(5, "Z"); },
         "A informação contida no campo Esp. de Operação não existe na lista !", f.cmbTabelas(1)},
        {"no state", [&] { f.AtribuiCampo(6, ""); },
         "A digitação do campo Situação é obrigatória !", f.cmbTabelas(2)},
        {"unknown state", [&] { f.AtribuiCampo(6, "X"); },
         "A informação contida no campo Situação não existe na lista !", f.cmbTabelas(2)},
        {"code of another series in other letters", [&] { retype(txt(1), "CHQ"); },
         "Já existe um outro registro no banco de dados com o mesmo conteúdo no campo "
         "Descrição ! (Descrição = 'chq')",
         &txt(1)},
    };
    testsupport::showActive(f);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        Clica(BotaoIncluir);
        retype(txt(1), "NOVA");
        retype(txt(2), "100");
        f.AtribuiCampo(4, 10);
        f.AtribuiCampo(5, "P");
        f.AtribuiCampo(6, "A");
        c.estraga();
        dialogs.answerMessage(MsgAnswer::Ok, QString::fromUtf8(c.mensagem));
        Clica(BotaoConfirmar);
        EXPECT_EQ(f.Rotina(), Inclui);
        EXPECT_TRUE(TemFoco(c.foco));
        Clica(BotaoCancelar);
    }
    // The optional fields left empty are written as Null.
    Clica(BotaoIncluir);
    retype(txt(1), "NOVA");
    retype(txt(2), "9999999");
    f.AtribuiCampo(6, "I");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Gravado("NumDocto", 2).toLongLong(), 9999999);
    for (const char* coluna : {"Legenda", "IdBanco", "TipoOperacao"})
        EXPECT_TRUE(Gravado(coluna, 2).isNull()) << coluna;
}

// An alter writes only the fields typed in: a slip series keeps its eleven-digit counter, and
// a counter typed over one that an issuing run moved meanwhile is refused, showing the new one.
TEST_F(NumeracaoTest, AlterWritesWhatWasTypedAndKeepsARunsCounter) {
    Serie(1, "BOLETOS", qint64(12345678901), "BOL", {}, "R", "A");
    auto& f = Abre();
    auto outra = otherConnection();
    ClicaLinha(2);
    Clica(BotaoAlterar);
    EXPECT_EQ(f.caption(), "Numeração de documentos (Alterar)");
    EXPECT_FALSE(txt(0).isEnabled());
    EXPECT_FALSE(txt(1).isEnabled());
    EXPECT_TRUE(TemFoco(&txt(2)));
    EXPECT_EQ(txt(2).text(), "12345678901");
    outra.execute("UPDATE sysNumDocto SET Situacao = 'I' WHERE IDTipoDocto = 1");
    retype(txt(3), "slip");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Gravado("NumDocto", 1).toLongLong(), 12345678901);
    EXPECT_EQ(Gravado("Legenda", 1).toString(), "SLIP");
    EXPECT_EQ(Gravado("Situacao", 1).toString(), "I");
    EXPECT_EQ(Coluna(2), QStringList{"12345678901"});

    Clica(BotaoAlterar);
    retype(txt(2), "12345678901");  // typed, the bound holds
    dialogs.answerMessage(MsgAnswer::Ok,
                          "O conteúdo do campo Controle deve ser menor ou igual a 9999999 !");
    Clica(BotaoConfirmar);
    retype(txt(2), "500");
    outra.execute("UPDATE sysNumDocto SET NumDocto = 777 WHERE IDTipoDocto = 1");
    dialogs.answerMessage(MsgAnswer::Ok,
                          "O conteúdo do campo Controle foi alterado por outro usuário para 777 "
                          "desde que a alteração começou ! Confira o valor e confirme de novo.");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Altera);
    EXPECT_EQ(txt(2).text(), "777");
    EXPECT_EQ(Gravado("NumDocto", 1).toLongLong(), 777);
    retype(txt(2), "800");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Gravado("NumDocto", 1).toLongLong(), 800);
}

// The filter's query and report formula, as typed in the filter line.
TEST_F(NumeracaoTest, FilterQueryAndFormula) {
    auto& f = Abre();
    const QString lista =
        "Select IDTipoDocto, TipoDocto, NumDocto, Legenda, IdBanco, "
        "TipoOperacao, Situacao From sysNumDocto";
    ConfereFiltros({
        {"nothing typed", [] {}, lista + " Order By TipoDocto", ""},
        {"ID and a counter range",
         [&] {
             retype(txt(0), "3");
             retype(txt(2), "100");
             retype(*f.txtCampos2(2), "200");
         },
         lista +
             " Where IDTipoDocto = 3 And NumDocto >= 100 And NumDocto <= 200  Order By TipoDocto",
         "{sysNumDocto.IDTipoDocto} = 3 And {sysNumDocto.NumDocto} >= 100 And "
         "{sysNumDocto.NumDocto} <= 200 "},
        {"code pattern", [&] { retype(txt(1), "CH*"); },
         lista + " Where TipoDocto Like 'CH%'  Order By TipoDocto",
         "{sysNumDocto.TipoDocto} Like \"CH*\" "},
        {"no state", [&] { f.AtribuiCampo(6, "-"); },
         lista + " Where Situacao Is Null  Order By TipoDocto", " IsNull({sysNumDocto.Situacao}) "},
    });
}

// A query that cannot run: the database's message once; a failed proposal or filter hides
// the form, a failed key check keeps what was typed.
TEST_F(NumeracaoTest, FailedQueries) {
    Serie(1, "CHEQUES");
    auto& f = Abre();
    auto outra = otherConnection();
    auto some = [&] { outra.execute("ALTER TABLE sysNumDocto RENAME TO sysNumDoctoVelha"); };
    auto volta = [&] { outra.execute("ALTER TABLE sysNumDoctoVelha RENAME TO sysNumDocto"); };

    some();
    dialogs.answerMessage(MsgAnswer::Ok);
    Clica(BotaoIncluir);  // the highest + 1
    EXPECT_FALSE(f.isVisible());
    volta();

    f.Exibir();
    Clica(BotaoIncluir);
    retype(txt(1), "NOVA");
    retype(txt(2), "5");
    f.AtribuiCampo(6, "A");
    some();
    dialogs.answerMessage(MsgAnswer::Ok);
    Clica(BotaoConfirmar);  // the key check
    EXPECT_EQ(f.Rotina(), Inclui);
    EXPECT_EQ(txt(1).text(), "NOVA");
    volta();
    Clica(BotaoCancelar);

    Clica(BotaoFiltrar);
    some();
    dialogs.answerMessage(MsgAnswer::Ok);
    Clica(BotaoConfirmar);  // the filter
    EXPECT_FALSE(f.isVisible());
    volta();
    EXPECT_EQ(dialogs.shown().size(), 3u);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM sysNumDocto").toInt(), 1);
}

// On a fresh database the first bank account needs a series: one made here, then the bank
// saved with it, both through the menu's forms.
TEST_F(NumeracaoTest, FirstStepsSeriesThenTheFirstBank) {
    exec(
        "INSERT INTO ContaContabil (ContaID, ContaContabil, NomeConta) VALUES (102, '1.1.02', "
        "'Bancos')");
    shell::RegistraFormularios();
    QWidget dono;
    shell::Despachante despachante(dono);
    core::Direitos = {core::Direito{}};
    ASSERT_TRUE(core::LoadDireitos(core::IDUsuario, Sistema));

    // Opened from the menu's names, as the main window opens them.
    auto abre = [&](const char* menu, const char* nome) -> FormularioPadrao* {
        if (!despachante.AbreFormulario(menu)) return nullptr;
        auto* f = qobject_cast<FormularioPadrao*>(despachante.Instancia(nome));
        if (!f) return nullptr;
        f->DefinePausaBusca(10);
        testsupport::showActive(*f);
        return f;
    };
    auto* serie = abre("frmSysNumDocto", "frmSysNumDocto");
    ASSERT_NE(serie, nullptr);
    serie->cmdBotoes_Click(BotaoIncluir);
    EXPECT_EQ(serie->txtCampos(0)->text(), "1");
    type(*serie->txtCampos(1), "cheques banco dez");
    retype(*serie->txtCampos(2), "1");
    retype(*serie->txtCampos(3), "chq");
    auto& situacao = *serie->cmbTabelas(2);
    situacao.setFocus();
    QTest::keyClicks(&situacao, "at");
    EXPECT_EQ(serie->PegaCampo(6), "A");
    serie->cmdBotoes_Click(BotaoConfirmar);
    EXPECT_EQ(serie->Rotina(), Paginacao);
    EXPECT_EQ(Gravado("TipoDocto", 1).toString(), "CHEQUES BANCO DEZ");

    auto* banco = abre("frmCadBanco", "frmCADBanco");
    ASSERT_NE(banco, nullptr);
    banco->cmdBotoes_Click(BotaoIncluir);
    const std::pair<const char*, const char*> valores[] = {
        {"Nome", "Banco Dez"},
        {"CodConvenio", "7777777"},
        {"CodBanco", "237"},
        {"DIGBanco", "2"},
        {"CodAgencia", "1234"},
        {"DIGAgencia", "5"},
        {"CodConta", "1234567"},
        {"DIGConta", "8"},
        {"CodCedente", "7654321"},
        {"DIGCedente", "3"},
        {"Carteira", "09"},
        {"Moeda", "9"},
        {"CodCompensacao", "1234567"},
        {"TipoOperacao", "P"},
        {"ContaID", "102"},
        {"NossoNumero", "1"},
        {"NossoNumeroInicio", "1"},
        {"NossoNumeroFim", "999"},
    };
    for (auto [coluna, valor] : valores) banco->AtribuiCampoNome(coluna, valor);
    // The series is chosen by its label, as the operator finds it in the list.
    auto& series = *banco->cmbTabelas(0);
    series.setFocus();
    QTest::keyClicks(&series, "CH");
    EsperaBusca();
    EXPECT_EQ(banco->PegaCampoNome("TipoDocto"), "CHEQUES BANCO DEZ");
    banco->cmdBotoes_Click(BotaoConfirmar);
    EXPECT_EQ(banco->Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT TipoDocto FROM CADBanco").toString(), "CHEQUES BANCO DEZ");
}
