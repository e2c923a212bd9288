// The event table as an operator uses it: the grid with its texts and accounts, the checks of
// the confirm step, a key taken meanwhile, the account lists, the filter, the print and a
// filter that fails.
#include <QTest>
#include <functional>

#include "EventosFixture.h"

using namespace forms;
using testsupport::EventosTest;
using testsupport::retype;
namespace MsgAnswer = platform::ui::MsgAnswer;

TEST_F(EventosTest, EventGridShowsKindStatusAndAccount) {
    Evento(2, "MULTA", "D", 1234.5, "I", 302, "MLT");
    Evento(1, "MENSALIDADE", "V", 80, "A", 301);
    auto& f = AbreTabela();
    EXPECT_EQ(f.caption(), "Tabela de Eventos");
    EXPECT_EQ(LinhaGrade(0), (QStringList{"   ID", "   Descrição", "   Espécie", "   Espécie",
                                          "   Sigla", "   Valor", "   Situação", "   Situação",
                                          "   C.Contábil", "   C.Contábil", "   C.Contábil"}));
    EXPECT_EQ(LinhaGrade(1), (QStringList{"1", "MENSALIDADE", "V", "Vencimemto", "", "80,00", "A",
                                          "Ativo", "301", "3.1.01", "Mensalidades"}));
    EXPECT_EQ(LinhaGrade(2), (QStringList{"2", "MULTA", "D", "Desconto", "MLT", "1.234,50", "I",
                                          "Inativo", "302", "3.1.02", "Multas"}));
    for (int b : {BotaoCopiar, BotaoListar}) EXPECT_EQ(f.cmdBotoes(b), nullptr) << b;
    EXPECT_NE(f.cmdBotoes(BotaoImprimir), nullptr);
    EXPECT_EQ(f.PegaDescr(3, 302), "Mensalidades");  // the row's account, as the listing reads
    EXPECT_EQ(f.PegaCampoNome("vAlOr"), "80");
    EXPECT_EQ(f.PegaChave(1), "");
}

// Each check in order, with its message and the focus it leaves; then a row that passes them
// all, its optional code stored as Null and its letters as capitals.
TEST_F(EventosTest, EventChecksInOrderWithTheirFocus) {
    auto& f = AbreTabela();
    testsupport::showActive(f);
    ConfereChecagens(
        [&] {
            EXPECT_EQ(txt(4).text(), "0,00");
            EXPECT_EQ(txt(6).text(), "0");
            retype(txt(0), "7");
            retype(txt(1), "taxa");
            retype(txt(2), "d");
            retype(txt(4), "15,5");
            retype(txt(5), "a");
            retype(txt(6), "102");
        },
        {
            {0, "", "O conteúdo do campo ID deve ser maior ou igual a 1 !"},
            {0, "0", "O conteúdo do campo ID deve ser maior ou igual a 1 !"},
            {1, "  ", "A digitação do campo Descrição é obrigatória !"},
            {2, "", "A digitação do campo Espécie é obrigatória !"},
            {2, "X", "A informação contida no campo Espécie não existe na lista !"},
            {4, "0", "O conteúdo do campo Valor deve ser maior ou igual a 0,01 !"},
            {4, "", "O conteúdo do campo Valor deve ser maior ou igual a 0,01 !"},
            {5, "", "A digitação do campo Situação é obrigatória !"},
            {5, "X", "A informação contida no campo Situação não existe na lista !"},
            {6, "0", "O conteúdo do campo C.Contábil deve ser maior ou igual a 1 !"},
            {6, "999", "A informação contida no campo C.Contábil não existe na lista !"},
        });
    Clica(BotaoIncluir);
    retype(txt(0), "7");
    retype(txt(1), "taxa");
    retype(txt(2), "d");
    EXPECT_EQ(f.cmbTabelas(0)->text(), "Desconto");
    retype(txt(4), "15,5");
    f.AtribuiCampo(5, "A");
    f.AtribuiCampo(6, 102);
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT CONCAT(DescEvento, '/', TipoEvento, '/', Situacao, '/', ContaID) "
                    "FROM TABEvento WHERE IdEvento = 7")
                  .toString(),
              "TAXA/D/A/102");
    EXPECT_DOUBLE_EQ(Valor("SELECT Valor FROM TABEvento WHERE IdEvento = 7").toDouble(), 15.5);
    EXPECT_TRUE(Valor("SELECT SiglaEvento FROM TABEvento WHERE IdEvento = 7").isNull());
}

// A number already taken, or taken by another workstation after the include began, is refused
// with the key; the row typed stays.
TEST_F(EventosTest, EventKeyTakenIsRefused) {
    Evento(5, "MENSALIDADE", "V", 80);
    auto& f = AbreTabela();
    for (bool meanwhile : {false, true}) {
        SCOPED_TRACE(meanwhile);
        Clica(BotaoIncluir);
        retype(txt(0), meanwhile ? "6" : "5");
        retype(txt(1), "outra");
        f.AtribuiCampo(2, "V");
        retype(txt(4), "1");
        f.AtribuiCampo(5, "A");
        f.AtribuiCampo(6, 301);
        if (meanwhile) Evento(6, "DE OUTRO POSTO", "V", 2);
        dialogs.answerMessage(MsgAnswer::Ok,
                              QStringLiteral("Já existe um outro registro no banco de dados com "
                                             "esta chave ! (ID = %1)")
                                  .arg(meanwhile ? 6 : 5));
        Clica(BotaoConfirmar);
        EXPECT_EQ(f.Rotina(), Inclui);
        EXPECT_EQ(txt(1).text(), "OUTRA");
        Clica(BotaoCancelar);
    }
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM TABEvento WHERE DescEvento = 'OUTRA'").toInt(), 0);
}

// The two account lists follow the code written into the field, and a search in either writes
// the code back.
TEST_F(EventosTest, AccountListsFollowTheCode) {
    auto& f = AbreTabela();
    testsupport::showActive(f);
    Clica(BotaoIncluir);
    retype(txt(6), "302");
    EXPECT_EQ(f.cmbTabelas(2)->text(), "3.1.02");
    EXPECT_EQ(f.cmbTabelas(3)->text(), "Multas");
    retype(txt(6), "999");
    EXPECT_EQ(f.cmbTabelas(2)->listCount(), 0);
    EXPECT_EQ(f.cmbTabelas(3)->listCount(), 0);

    EXPECT_EQ(Busca(3, "Men"), QStringList{"Mensalidades"});
    EXPECT_EQ(f.PegaCampo(6), "301");
    EXPECT_EQ(f.cmbTabelas(2)->text(), "3.1.01");
    EXPECT_EQ(Busca(3, "O'"), QStringList{});  // searched as typed, no error
    EXPECT_EQ(f.PegaCampo(6), "");
    EXPECT_EQ(f.cmbTabelas(2)->listCount(), 0);
    EXPECT_TRUE(dialogs.shown().empty());
    Clica(BotaoCancelar);
}

// What the filter line holds becomes the query and the report's formula: ranges on the ID and
// the value, patterns on the texts, the account by equality, "-" for an empty column.
TEST_F(EventosTest, EventFilterQueryAndFormula) {
    auto& f = AbreTabela();
    const QString lista =
        "Select IdEvento, DescEvento, TipoEvento, SiglaEvento, Valor, Situacao, ContaID From "
        "TABEvento";
    const QString ordem = " Order By IdEvento";
    ConfereFiltros({
        {"nothing", [] {}, lista + ordem, ""},
        {"ID and value ranges",
         [&] {
             retype(txt(0), "2");
             retype(*f.txtCampos2(0), "9");
             retype(txt(4), "10,5");
             retype(*f.txtCampos2(4), "1000");
         },
         lista + " Where IdEvento >= 2 And IdEvento <= 9 And Valor >= 10.5 And Valor <= 1000 " +
             ordem,
         "{TABEvento.IdEvento} >= 2 And {TABEvento.IdEvento} <= 9 And {TABEvento.Valor} >= 10.5 "
         "And {TABEvento.Valor} <= 1000 "},
        {"patterns and the account",
         [&] {
             retype(txt(1), "MEN*");
             retype(txt(3), "o'k");
             f.AtribuiCampo(6, 301);
         },
         lista + " Where DescEvento Like 'MEN%' And SiglaEvento Like 'O''K' And ContaID = 301 " +
             ordem,
         "{TABEvento.DescEvento} Like \"MEN*\" And {TABEvento.SiglaEvento} Like \"O'K\" And "
         "{TABEvento.ContaID} = 301 "},
        {"no code", [&] { retype(txt(3), "-"); }, lista + " Where SiglaEvento Is Null " + ordem,
         " IsNull({TABEvento.SiglaEvento}) "},
    });
}

// The print hands the template, the filter's formula, the order and the four formulas; the
// template prints the rows the filter chose.
TEST_F(EventosTest, EventPrintHandsTheFormulas) {
    Evento(1, "MENSALIDADE", "V", 80);
    Evento(2, "MULTA", "D", 10);
    auto& f = AbreTabela();
    Clica(BotaoFiltrar);
    retype(txt(1), "MU*");
    Clica(BotaoConfirmar);
    const core::ChamadaRelatorio c = Imprime(f);
    EXPECT_EQ(c.NomeRelatorio, "TABEvento_P.RPT");
    EXPECT_EQ(c.Selecao.toStdString(), "{TABEvento.DescEvento} Like \"MU*\"");
    ASSERT_TRUE(c.Ordens && !c.Ordens->isEmpty());
    EXPECT_EQ(c.Ordens->first(), (std::pair<QString, QString>{"{TABEvento.IdEvento}", "ASC"}));
    ASSERT_TRUE(c.TextoFormulas);
    const core::ListaRelatorio esperadas{
        {"EMPRESA", "\"" + core::gEmpresa + "\""},
        {"SISTEMA", "\"" + core::gTitulo + "\""},
        {"FILTRO", "\"{TABEvento.DescEvento} Like MU* \""},
        {"NOMERELATORIO", "\"Tabela de Eventos\""},
        {"", ""},
    };
    EXPECT_EQ(*c.TextoFormulas, esperadas);
    QString erro;
    auto documento = testsupport::Relatorio(con, "TABEvento_P.RPT", c.Selecao, erro);
    ASSERT_TRUE(documento) << erro.toStdString();
    EXPECT_EQ(documento->rows.size(), 1);
}

// A filter whose query fails: the database's message, the form hidden with no result set; the
// next display starts over on the whole table.
TEST_F(EventosTest, EventFilterThatFailsHidesTheForm) {
    Evento(1, "MENSALIDADE", "V", 80);
    auto& f = AbreTabela();
    auto outra = otherConnection();
    Clica(BotaoFiltrar);
    retype(txt(1), "MEN*");
    outra.execute("ALTER TABLE TABEvento RENAME TO TABEventoVelha");
    dialogs.answerMessage(MsgAnswer::Ok);
    Clica(BotaoConfirmar);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.ResultadoPrincipal(), nullptr);
    f.RefrescaTela();  // the main window's broadcast finds no rows to read
    outra.execute("ALTER TABLE TABEventoVelha RENAME TO TABEvento");
    f.Exibir();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Coluna(1), QStringList{"MENSALIDADE"});
    EXPECT_EQ(dialogs.shown().size(), 1u);
}

// While browsing, Enter (Ctrl+M) shows the next page and Ctrl+N the previous one.
TEST_F(EventosTest, EnterAndCtrlNPageTheGrid) {
    for (int i = 1; i <= 12; ++i) Evento(i, QStringLiteral("EVENTO %1").arg(i), "V", i);
    auto& f = AbreTabela();
    testsupport::showActive(f);
    Linhas(5);
    auto tecla = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, k, m);
        return Coluna(0).value(0);
    };
    EXPECT_EQ(Coluna(0).value(0), "1");
    EXPECT_EQ(tecla(Qt::Key_Return), "6");
    EXPECT_EQ(tecla(Qt::Key_M, Qt::ControlModifier), "8");  // up to a page: the last rows
    EXPECT_EQ(tecla(Qt::Key_N, Qt::ControlModifier), "3");
}
