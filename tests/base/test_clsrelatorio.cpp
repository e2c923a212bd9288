#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QSignalSpy>

#include "base/RelatorioFixture.h"
#include "platform/report/PreviewWindow.h"

namespace {

using base::ListaRelatorio;
using basetest::RelatorioTest;

const ListaRelatorio Formulas{{"EMPRESA", "\"Cooperativa\""},
                              {"SISTEMA", "\"Quendra\""},
                              {"FILTRO", "\"Nome começa com A\""},
                              {"NOMERELATORIO", "\"Motoristas\""},
                              {"", ""}};

TEST_F(RelatorioTest, PreviewOpensAsChildOfTheMdiAreaWithTheSelectedRowsAndFormulas) {
    QSignalSpy fechou(&runner, &base::Relatorio::ClosePrintWindow);
    ASSERT_TRUE(runner.Visualizar(&principal, "motorista_p.rpt", "{Motorista.Nome} like \"A*\"",
                                  false, ListaRelatorio{{"{Motorista.Codigo}", "DESC"}}, Formulas))
        << runner.UltimoErro().toStdString();

    ASSERT_TRUE(runner.JanelaAberta());
    platform::report::PreviewWindow* janela = runner.Janela();
    ASSERT_NE(janela->subWindow(), nullptr);
    EXPECT_EQ(janela->subWindow()->mdiArea(), area);
    EXPECT_EQ(janela->caption(), "Relatório");

    EXPECT_EQ(Codigos(), (QStringList{"3", "1"}));
    const auto& doc = *runner.Documento();
    EXPECT_EQ(doc.formula("EMPRESA"), "Cooperativa");
    EXPECT_EQ(doc.formula("SISTEMA"), "Quendra");
    EXPECT_EQ(doc.formula("FILTRO"), "Nome começa com A");
    EXPECT_EQ(doc.formula("NOMERELATORIO"), "Motoristas");

    // The library's preview stands at the parent's top left corner, 640 x 480 pixels.
    EXPECT_EQ(runner.left(), 0);
    EXPECT_EQ(runner.top(), 0);
    EXPECT_EQ(runner.Width(), 640 * 15);
    EXPECT_EQ(runner.Height(), 480 * 15);
    EXPECT_EQ(janela->subWindow()->geometry(), QRect(0, 0, 640, 480));

    // Closed by hand: the runner lets it go at once.
    janela->subWindow()->close();
    EXPECT_FALSE(runner.JanelaAberta());
    EXPECT_EQ(fechou.count(), 1);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(RelatorioTest, MainProgramPreviewFillsTheClientArea) {
    base::Relatorio principalRunner(base::PerfilRelatorio::Principal);
    principalRunner.setConexao(con);
    principalRunner.setAppPath(modelos.path() + "/");
    principalRunner.setContaImpressoras([] { return 1; });
    ASSERT_TRUE(principalRunner.Visualizar(&principal, "Motorista_L.RPT", ""));
    const QSize cliente = area->viewport()->size();
    EXPECT_EQ(principalRunner.Width(), cliente.width() * 15);
    EXPECT_EQ(principalRunner.Height(), cliente.height() * 15);
    EXPECT_EQ(principalRunner.Documento()->orientation, platform::report::Orientation::Landscape);
    principalRunner.Fechar();
}

// How the rows of the call's lists become the report's sort and formulas.
TEST_F(RelatorioTest, ListRowsCountOnlyWhenFilledAndLaterNamesWin) {
    const ListaRelatorio ordens{
        {"{Motorista.Nome}", " ASC"},  // a blank before the direction: no sort field
        {"", "DESC"},                  // no field: skipped
        {"{Motorista.Nome}", "desc"},  // letter case of the direction ignored
    };
    const ListaRelatorio formulas{{"EMPRESA", "\"Primeira\""},
                                  {"Sistema", "\"Q\""},
                                  {"empresa", "\"Segunda\""},
                                  {"FILTRO", "  "}};
    ASSERT_TRUE(runner.Visualizar(&principal, "Motorista_P.RPT", "", false, ordens, formulas))
        << runner.UltimoErro().toStdString();
    EXPECT_EQ(Codigos(), (QStringList{"4", "2", "1", "3"}));  // Carlos, Bruno, Ana, Alice
    EXPECT_EQ(runner.Documento()->formula("EMPRESA"), "Segunda");
    EXPECT_EQ(runner.Documento()->formula("FILTRO"), "");
}

TEST_F(RelatorioTest, AtualizarRebuildsTheSameReportAtTheKeptGeometry) {
    ASSERT_TRUE(runner.Visualizar(&principal, "Motorista_P.RPT", "{Motorista.Nome} like \"A*\"",
                                  false, std::nullopt, Formulas, std::nullopt,
                                  QString("SELECT Codigo, Nome FROM Motorista WHERE Codigo <> 3")))
        << runner.UltimoErro().toStdString();
    EXPECT_EQ(Codigos(), (QStringList{"1"}));
    const auto primeiro = runner.Documento();
    platform::report::PreviewWindow* antiga = runner.Janela();
    runner.setWidth(500 * 15);
    runner.setLeft(30 * 15);

    exec("INSERT INTO Motorista (Codigo, Nome, Placa) VALUES (5, 'Amanda', 'EEE5555')");
    exec("INSERT INTO Motorista (Codigo, Nome, Placa) VALUES (6, 'Beatriz', 'FFF6666')");
    ASSERT_TRUE(runner.Atualizar()) << runner.UltimoErro().toStdString();

    ASSERT_TRUE(runner.JanelaAberta());
    EXPECT_NE(runner.Janela(), antiga);
    // Same selection and same replacement SQL: the new matching row, nothing else.
    EXPECT_EQ(Codigos(), (QStringList{"1", "5"}));
    EXPECT_EQ(runner.Documento()->sql, primeiro->sql);
    EXPECT_EQ(runner.Documento()->formula("EMPRESA"), "Cooperativa");
    EXPECT_EQ(runner.Janela()->subWindow()->geometry(), QRect(30, 0, 500, 480));
}

TEST_F(RelatorioTest, AtualizarWithoutPreviewDoesNothing) {
    EXPECT_TRUE(runner.Atualizar());
    EXPECT_FALSE(runner.JanelaAberta());
    EXPECT_EQ(runner.Documento(), nullptr);
}

TEST_F(RelatorioTest, GeometryWritesWithoutWindowAreNotKept) {
    runner.setLeft(100);
    runner.setTop(100);
    runner.setWidth(100);
    runner.setHeight(100);
    runner.setWindowState(2);
    EXPECT_EQ(runner.left() + runner.top() + runner.Width() + runner.Height(), 0);
    EXPECT_EQ(runner.WindowState(), 0);
    EXPECT_FALSE(runner.RefrescaTamanhoJanela());
}

TEST_F(RelatorioTest, WindowStateFollowsThePreview) {
    ASSERT_TRUE(runner.Visualizar(&principal, "Motorista_P.RPT", ""));
    runner.setWindowState(2);
    EXPECT_EQ(runner.WindowState(), 2);
    runner.setWindowState(0);
    EXPECT_EQ(runner.WindowState(), 0);
}

TEST_F(RelatorioTest, PrintsOnTheChosenPrinter) {
    const QString pdf = modelos.filePath("saida.pdf");
    dialogs.answerPrinter(true, [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
    });
    ASSERT_TRUE(runner.Imprimir(&principal, "Motorista_P.RPT", "{Motorista.Codigo} = 2", false,
                                std::nullopt, Formulas))
        << runner.UltimoErro().toStdString();
    EXPECT_FALSE(runner.JanelaAberta());
    EXPECT_EQ(Codigos(), (QStringList{"2"}));
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

TEST_F(RelatorioTest, CancelledPrinterDialogPrintsNothingAndIsNoError) {
    dialogs.answerPrinter(false);
    EXPECT_FALSE(runner.Imprimir(&principal, "Motorista_P.RPT", ""));
    EXPECT_TRUE(runner.Cancelado());
    EXPECT_TRUE(runner.UltimoErro().isEmpty());
}

TEST_F(RelatorioTest, NoPrinterFailsWithItsMessageAndOpensNothing) {
    impressoras = 0;
    EXPECT_FALSE(runner.Visualizar(&principal, "Motorista_P.RPT", ""));
    EXPECT_EQ(runner.UltimoErro(), base::Relatorio::MensagemSemImpressora());
    EXPECT_FALSE(runner.JanelaAberta());
    EXPECT_FALSE(runner.Imprimir(&principal, "Motorista_P.RPT", ""));
    EXPECT_FALSE(runner.Cancelado());
    EXPECT_TRUE(dialogs.shown().isEmpty());  // nothing asked, nothing shown: the caller tells
}

TEST_F(RelatorioTest, FailuresCarryTheOperationsLabel) {
    struct Caso {
        const char* nome;
        QString selecao;
    };
    for (const Caso& caso :
         {Caso{"Nada_P.RPT", ""}, Caso{"Motorista_P.RPT", "{Motorista.Nome} ~~ 3"}}) {
        SCOPED_TRACE(caso.nome);
        EXPECT_FALSE(runner.Visualizar(&principal, caso.nome, caso.selecao));
        EXPECT_TRUE(runner.UltimoErro().startsWith("Rotina Visualizar "))
            << runner.UltimoErro().toStdString();
        EXPECT_GT(runner.UltimoErro().size(), QString("Rotina Visualizar ").size());
        EXPECT_FALSE(runner.JanelaAberta());
    }
    // A failed run leaves the last failure text until the next failure.
    const QString erro = runner.UltimoErro();
    ASSERT_TRUE(runner.Visualizar(&principal, "Motorista_P.RPT", ""));
    EXPECT_EQ(runner.UltimoErro(), erro);

    base::Relatorio semConexao;
    semConexao.setContaImpressoras([] { return 1; });
    EXPECT_FALSE(semConexao.Imprimir(nullptr, "Motorista_P.RPT", ""));
    EXPECT_TRUE(semConexao.UltimoErro().startsWith("Rotina Imprimir Rotina AbreDbRelatorio "));
}

TEST_F(RelatorioTest, TemplateFoundWithoutRegardToCase) {
    QFile modelo(modelos.filePath("Lista_Motoristas_L.rpt"));
    ASSERT_TRUE(modelo.open(QIODevice::WriteOnly));
    modelo.write(
        "[Relatorio]\nTitulo=Frota\nFonte=tabela\nTabela=Motorista\n"
        "Selecao={Motorista.Codigo} > 1\n[Colunas]\nColuna=Placa;Placa;30;esquerda;\n");
    modelo.close();
    // The template's own selection joined with an empty one stays a whole formula.
    ASSERT_TRUE(runner.Visualizar(&principal, "LISTA_MOTORISTAS_L.RPT", ""))
        << runner.UltimoErro().toStdString();
    EXPECT_EQ(runner.Documento()->title, "Frota");
    EXPECT_EQ(runner.Documento()->rows.size(), 3);
    ASSERT_TRUE(runner.Visualizar(&principal, "lista_motoristas_l.rpt", "{Motorista.Codigo} < 4"));
    EXPECT_EQ(Codigos(), (QStringList{"BBB2222", "CCC3333"}));
}

}  // namespace
