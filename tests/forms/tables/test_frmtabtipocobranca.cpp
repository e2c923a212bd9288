// The collection kinds form as an operator uses it: its checks, the key it proposes and takes
// again, what it writes, rows gone elsewhere, its filter, listing, print and lists.
#include <functional>

#include "TipoCobrancaFixture.h"
#include "core/Globals.h"
#include "core/modRegional.h"
#include "forms/tables/frmSysNumDocto.h"
#include "support/FiltroDigitado.h"
#include "support/RelatorioGravado.h"

using namespace forms;
using testsupport::retype;
using testsupport::TipoCobrancaTest;
using testsupport::type;
namespace MsgAnswer = platform::ui::MsgAnswer;
namespace MsgIcon = platform::ui::MsgIcon;

namespace {

bool TemFoco(QWidget* w) { return w->hasFocus() || w->isAncestorOf(QApplication::focusWidget()); }

}  // namespace

// Each check stops the confirm with its message and its focus; nothing is written.
TEST_F(TipoCobrancaTest, ChecksAtConfirm) {
    auto& f = Abre();
    struct Caso {
        int campo;
        const char* valor;
        const char* mensagem;
        QWidget* foco;  // nullptr: the key, which is never typed
    };
    const Caso casos[] = {
        {0, "0", "O conteúdo do campo ID deve ser maior ou igual a 1 !", nullptr},
        {0, "256", "O conteúdo do campo ID deve ser menor ou igual a 255 !", nullptr},
        {1, "", "A digitação do campo Descrição é obrigatória !", &txt(1)},
        {2, "9", "A informação contida no campo Controle de Numeração não existe na lista !",
         &cmb(0)},
        {4, "-1", "O conteúdo do campo Taxa Mora Mês deve ser maior ou igual a 0 !", &txt(4)},
        {4, "1000000000000", "O conteúdo do campo Taxa Mora Mês deve ser menor ou igual a",
         &txt(4)},
        {8, "-1", "O conteúdo do campo Multa Atraso deve ser maior ou igual a 0 !", &txt(8)},
        {8, "1000000000000", "O conteúdo do campo Multa Atraso deve ser menor ou igual a", &txt(8)},
        {9, "-1", "O conteúdo do campo Taxa Permanência Dia deve ser maior ou igual a 0 !",
         &txt(9)},
        {9, "1000000000000", "O conteúdo do campo Taxa Permanência Dia deve ser menor ou igual a",
         &txt(9)},
        {7, "32768", "O conteúdo do campo Dias Protesto deve ser menor ou igual a 32767 !",
         &txt(7)},
        {10, "", "A digitação do campo Receita de é obrigatória !", &cmb(1)},
        {10, "X", "A informação contida no campo Receita de não existe na lista !", &cmb(1)},
        {11, "77", "A informação contida no campo C.Contábil não existe na lista !", &txt(11)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        Clica(BotaoIncluir);
        f.AtribuiCampo(1, "FATURAS");
        f.AtribuiCampo(10, "C");
        f.AtribuiCampo(c.campo, QString::fromUtf8(c.valor));
        dialogs.answerMessage(MsgAnswer::Ok, QString::fromUtf8(c.mensagem));
        Clica(BotaoConfirmar);
        EXPECT_EQ(f.Rotina(), Inclui);
        if (c.foco) {
            EXPECT_TRUE(TemFoco(c.foco));
        }
        Clica(BotaoCancelar);
    }
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM TABTipoCobranca").toInt(), 0);
}

// The key is the highest + 1, never typed; one another workstation took meanwhile is taken again
// at confirm, told after the save, and held to 255 like the first proposal.
TEST_F(TipoCobrancaTest, IncludeProposesTheNextKeyAndTakesItAgain) {
    struct Caso {
        const char* descricao;
        int linhas;
        bool outraToma;
        const char* proposto;
        const char* mensagem;
        int gravado;  // 0: refused
    };
    const char* const Acima = "O conteúdo do campo ID deve ser menor ou igual a 255 !";
    const Caso casos[] = {
        {"empty table", 0, false, "1", nullptr, 1},
        {"taken meanwhile", 3, true, "4", "O conteúdo campo ID foi alterado para: 5", 5},
        {"255 kinds", 255, false, "256", Acima, 0},
        {"taken meanwhile, the next past 255", 254, true, "255", Acima, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        exec("DELETE FROM TABTipoCobranca");
        for (int i = 1; i <= c.linhas; ++i) Tipo(i, QStringLiteral("T%1").arg(i));
        auto& f = Abre();
        Clica(BotaoIncluir);
        EXPECT_EQ(txt(0).text(), c.proposto);
        EXPECT_FALSE(txt(0).isEnabled());
        EXPECT_TRUE(TemFoco(&txt(1)));
        type(txt(1), "nova");
        f.AtribuiCampo(10, "M");
        if (c.outraToma)
            otherConnection().execute(
                "INSERT INTO TABTipoCobranca (TipoCobranca, DescrCobranca) VALUES (?, 'OUTRA')",
                {QString::fromLatin1(c.proposto).toInt()});
        if (c.mensagem) dialogs.answerMessage(MsgAnswer::Ok, QString::fromUtf8(c.mensagem));
        Clica(BotaoConfirmar);
        if (c.gravado) {
            EXPECT_EQ(f.Rotina(), Paginacao);
            EXPECT_EQ(Gravado("DescrCobranca", c.gravado).toString(), "NOVA");
            if (c.mensagem) {
                EXPECT_EQ(dialogs.shown().back().icon, MsgIcon::Information);
            }
        } else {
            EXPECT_EQ(f.Rotina(), Inclui);
            EXPECT_EQ(
                Valor("SELECT COUNT(*) FROM TABTipoCobranca WHERE DescrCobranca = 'NOVA'").toInt(),
                0);
            Clica(BotaoCancelar);
        }
    }
}

// Include presets the series and the account at 0, which is none: Null. A rate or day count the
// operator typed as 0 is 0. An alter writes only the columns it changed.
TEST_F(TipoCobrancaTest, PresetsAreNullAndAlterWritesOnlyWhatChanged) {
    auto& f = Abre();
    Clica(BotaoIncluir);
    EXPECT_EQ(f.PegaCampo(2), "");
    EXPECT_EQ(f.PegaCampo(11), "");
    EXPECT_EQ(cmb(0).listIndex(), -1);
    type(txt(1), "fatura");
    type(txt(7), "0");
    type(txt(8), "0");
    f.AtribuiCampo(10, "C");
    Clica(BotaoConfirmar);
    ASSERT_EQ(f.Rotina(), Paginacao);
    for (const char* coluna : {"IDTipoDocto", "ContaID", "TaxaMoraMes", "Carteira", "Texto"})
        EXPECT_TRUE(Gravado(coluna, 1).isNull()) << coluna;
    EXPECT_EQ(Gravado("DiasProtesto", 1).toInt(), 0);
    EXPECT_FALSE(Gravado("MultaAtraso", 1).isNull());
    EXPECT_EQ(Gravado("Especie", 1).toString(), "C");

    // A column another workstation changed while the alter was open keeps its value.
    Clica(BotaoPrimeiro);
    Clica(BotaoAlterar);
    otherConnection().execute("UPDATE TABTipoCobranca SET Carteira = 'XY' WHERE TipoCobranca = 1");
    retype(txt(1), "faturas");
    f.AtribuiCampo(2, "7");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Gravado("DescrCobranca", 1).toString(), "FATURAS");
    EXPECT_EQ(Gravado("IDTipoDocto", 1).toInt(), 7);
    EXPECT_EQ(Gravado("Carteira", 1).toString(), "XY");
    EXPECT_EQ(cmb(0).text(), "FATURA");
}

// A row another workstation deleted is told with its key when alter or delete begin and when
// they are confirmed; the form goes back to browsing the rows that remain.
TEST_F(TipoCobrancaTest, RowDeletedElsewhere) {
    const QString alterar = QStringLiteral(
        "Este registro não pode ser alterado porque o mesmo não existe mais no banco de dados ! "
        "(ID = 2)");
    const QString excluir = QStringLiteral(
        "Este registro não pode ser excluído porque o mesmo não existe mais no banco de dados ! "
        "(ID = 2)");
    struct Caso {
        int botao;
        bool aoConfirmar;
        QString mensagem;
    };
    const Caso casos[] = {{BotaoAlterar, false, alterar},
                          {BotaoAlterar, true, alterar},
                          {BotaoExcluir, false, excluir},
                          {BotaoExcluir, true, excluir}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString() + (c.aoConfirmar ? " at confirm" : " at start"));
        exec("DELETE FROM TABTipoCobranca");
        Tipo(1, "UM");
        Tipo(2, "DOIS");
        auto& f = Abre();
        Clica(BotaoUltimo);
        ASSERT_EQ(f.PegaChave(0), "2");
        if (c.aoConfirmar) Clica(c.botao);
        otherConnection().execute("DELETE FROM TABTipoCobranca WHERE TipoCobranca = 2");
        dialogs.answerMessage(MsgAnswer::Ok, c.mensagem);
        Clica(c.aoConfirmar ? BotaoConfirmar : c.botao);
        EXPECT_EQ(f.Rotina(), Paginacao);
        EXPECT_EQ(f.PegaChave(0), "1");
    }
}

// The filter as SQL and as the report's formula, box by box.
TEST_F(TipoCobrancaTest, FilterQueryAndFormula) {
    core::RegionalForcado regional(QLocale(QLocale::Portuguese, QLocale::Brazil));
    auto& f = Abre();
    const testsupport::CasoFiltro casos[] = {
        {[&] {
             f.AtribuiCampo(0, "5");
             f.txtCampos2(0)->setText("9");
         },
         "TipoCobranca >= 5 And TipoCobranca <= 9 ",
         "{TABTipoCobranca.TipoCobranca} >= 5 And {TABTipoCobranca.TipoCobranca} <= 9 "},
        {[&] { f.AtribuiCampo(2, "5"); }, "IDTipoDocto = 5 ", "{TABTipoCobranca.IDTipoDocto} = 5 "},
        {[&] { f.AtribuiCampo(11, "12"); }, "ContaID = 12 ", "{TABTipoCobranca.ContaID} = 12 "},
        {[&] { f.AtribuiCampo(1, "ABC*"); }, "DescrCobranca Like 'ABC%' ",
         "{TABTipoCobranca.DescrCobranca} Like \"ABC*\" "},
        {[&] { f.AtribuiCampo(1, "D'A\"X"); }, "DescrCobranca Like 'D''A\"X' ",
         "{TABTipoCobranca.DescrCobranca} Like \"D'A\"\"X\" "},
        {[&] { f.AtribuiCampo(1, "-"); }, "DescrCobranca Is Null ",
         " IsNull({TABTipoCobranca.DescrCobranca}) "},
        {[&] { f.AtribuiCampo(7, "-"); }, "(DiasProtesto Is Null Or DiasProtesto >= 0) ",
         "(IsNull({TABTipoCobranca.DiasProtesto}) Or {TABTipoCobranca.DiasProtesto} >= 0) "},
        {[&] { f.txtCampos2(7)->setText("-"); }, "(DiasProtesto Is Null Or DiasProtesto <= 0) ",
         "(IsNull({TABTipoCobranca.DiasProtesto}) Or {TABTipoCobranca.DiasProtesto} <= 0) "},
        {[&] { f.AtribuiCampo(4, "0"); }, "", ""},
        {[&] { f.AtribuiCampo(4, "1,5"); }, "TaxaMoraMes >= 1.5 ",
         "{TABTipoCobranca.TaxaMoraMes} >= 1.5 "},
    };
    const QString selecao = QStringLiteral(
        "Select TipoCobranca, DescrCobranca, IDTipoDocto, Carteira, TaxaMoraMes, Texto, "
        "TipoBase, DiasProtesto, MultaAtraso, TaxaPermanenciaDia, Especie, ContaID From "
        "TABTipoCobranca");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        const auto lido = testsupport::LeFiltro(f, c.digita);
        const QString esperada = *c.sql ? selecao + " Where " + c.sql : selecao;
        EXPECT_EQ(lido.query.toStdString(), esperada.toStdString());
        EXPECT_EQ(lido.formula.toStdString(), c.formula);
        EXPECT_EQ(lido.ativo, *c.sql != 0);
    }
}

// The listing shows the series and the revenue by their texts and the account by number, code
// and name; printing hands the template the filter and the four formulas.
TEST_F(TipoCobrancaTest, ListingDescriptionsAndPrint) {
    Tipo(1, "FATURAS", 12, 5, "C");
    Tipo(2, "TAXAS", {}, {}, "M");
    testsupport::RelatorioGravado relatorio;
    auto& f = Abre();
    EXPECT_EQ(f.PegaDescr(0, 5), "BOLETO");
    EXPECT_EQ(f.PegaDescr(0, 0), "");
    EXPECT_EQ(f.PegaDescr(1, "M"), "Taxa de Manutenção");
    EXPECT_EQ(f.PegaDescr(2, {}), "1.1.01");  // the account of the row shown
    EXPECT_EQ(f.PegaDescr(3, {}), "CAIXA");
    Clica(BotaoUltimo);
    EXPECT_EQ(f.PegaDescr(3, {}), "");
    Clica(BotaoListar);
    ASSERT_NE(f.meufrmListagem(), nullptr);
    EXPECT_TRUE(f.meufrmListagem()->isVisible());

    Clica(BotaoFiltrar);
    f.AtribuiCampo(1, "FAT*");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.caption(), "Espécies de Cobranças (Filtro Ativado - 1 registro selecionado)");
    Clica(BotaoImprimir);
    ASSERT_TRUE(testsupport::RelatorioGravado::Confirma());
    ASSERT_EQ(relatorio.chamadas.size(), 1);
    const core::ChamadaRelatorio& c = relatorio.chamadas[0];
    EXPECT_EQ(c.NomeRelatorio, "TABTipoCobranca.RPT");
    EXPECT_EQ(c.Selecao.toStdString(), "{TABTipoCobranca.DescrCobranca} Like \"FAT*\"");
    const core::ListaRelatorio formulas{
        {"EMPRESA", "\"" + core::gEmpresa + "\""},
        {"SISTEMA", "\"" + core::gTitulo + "\""},
        {"FILTRO", "\"{TABTipoCobranca.DescrCobranca} Like FAT* \""},
        {"NOMERELATORIO", "\"Espécies de Cobranças\""},
        {"", ""}};
    EXPECT_EQ(c.TextoFormulas, formulas);

    auto documento = testsupport::RelatorioGravado::ImprimePdf(c, con);
    ASSERT_TRUE(documento);
    ASSERT_EQ(documento->rows.size(), 1);
    EXPECT_EQ(documento->rows[0][1], "FATURAS");
}

// The series list is read at load; a series added in the numbering form appears after the main
// window's refresh of the lists.
TEST_F(TipoCobrancaTest, SeriesListFollowsTheNumberingForm) {
    auto& f = Abre();
    frmSysNumDocto numeracao;
    numeracao.setDeleteOnUnload(false);
    numeracao.Exibir();
    numeracao.cmdBotoes_Click(BotaoIncluir);
    const QString id = numeracao.PegaCampo(0).value_or(QString());
    numeracao.AtribuiCampo(1, "NOVA");
    numeracao.AtribuiCampo(2, "1");
    numeracao.AtribuiCampo(6, "A");
    numeracao.cmdBotoes_Click(BotaoConfirmar);
    ASSERT_EQ(numeracao.Rotina(), Paginacao);

    Clica(BotaoIncluir);
    f.AtribuiCampo(2, id);
    EXPECT_EQ(cmb(0).listIndex(), -1);
    Clica(BotaoCancelar);
    f.RefrescaCombo();
    Clica(BotaoIncluir);
    f.AtribuiCampo(2, id);
    EXPECT_EQ(cmb(0).text(), "NOVA");
    Clica(BotaoCancelar);
}

// A key count that cannot run leaves the include open with what was typed; a filter query that
// cannot run hides the form, which opens again with its rows.
TEST_F(TipoCobrancaTest, FailedQueriesKeepTheFormUsable) {
    Tipo(1, "UM");
    auto& f = Abre();
    Clica(BotaoIncluir);
    type(txt(1), "dois");
    f.AtribuiCampo(10, "O");
    exec("ALTER TABLE TABTipoCobranca RENAME TO TipoVelho");
    dialogs.answerMessage(MsgAnswer::Ok);
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Inclui);
    EXPECT_EQ(f.PegaCampo(1), "DOIS");
    exec("ALTER TABLE TipoVelho RENAME TO TABTipoCobranca");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Gravado("DescrCobranca", 2).toString(), "DOIS");

    Clica(BotaoFiltrar);
    f.AtribuiCampo(1, "U*");
    exec("ALTER TABLE TABTipoCobranca RENAME TO TipoVelho");
    dialogs.answerMessage(MsgAnswer::Ok);
    Clica(BotaoConfirmar);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.Rotina(), Paginacao);
    exec("ALTER TABLE TipoVelho RENAME TO TABTipoCobranca");
    f.Exibir();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.ResultadoPrincipal()->rowCount(), 2);
}
