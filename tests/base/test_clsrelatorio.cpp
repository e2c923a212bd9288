#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QSignalSpy>
#include <QTreeWidget>

#include "base/RelatorioFixture.h"
#include "platform/db/Procedures.h"
#include "platform/db/Resultset.h"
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

// A preview needs no printer, and exports to PDF through the file dialog; a print does.
TEST_F(RelatorioTest, WithoutPrinterPreviewsAndExportsButDoesNotPrint) {
    impressoras = 0;
    ASSERT_TRUE(runner.Visualizar(&principal, "Motorista_P.RPT", "", false, std::nullopt, Formulas))
        << runner.UltimoErro().toStdString();
    ASSERT_TRUE(runner.JanelaAberta());

    const QString pdf = modelos.filePath("motoristas");
    dialogs.answerSaveFile(pdf, "Exportar PDF");
    QString erro;
    ASSERT_TRUE(runner.Janela()->exportPdf(erro)) << erro.toStdString();
    QFile arquivo(pdf + ".pdf");
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(arquivo.read(5), "%PDF-");
    bool cancelado = false;
    dialogs.answerSaveFile("", "Exportar PDF");
    EXPECT_FALSE(runner.Janela()->exportPdf(erro, &cancelado));
    EXPECT_TRUE(cancelado);

    EXPECT_FALSE(runner.Imprimir(&principal, "Motorista_P.RPT", ""));
    EXPECT_EQ(runner.UltimoErro(), base::Relatorio::MensagemSemImpressora());
    EXPECT_FALSE(runner.Cancelado());
}

// A formula the template does not hold, and a procedure parameter it does not name exactly,
// end the run with the operation's label and the detail text.
TEST_F(RelatorioTest, UnknownFormulaOrParameterFailsTheRun) {
    platform::db::registerProcedure(
        "rptMotoristaDesde", [](platform::db::Connection& c, const QVariantList& args,
                                platform::db::ProcedureResult& r) {
            auto rs = c.openResultset("SELECT Codigo, Nome FROM Motorista WHERE Codigo >= ?",
                                      platform::db::CursorType::ForwardOnly,
                                      platform::db::LockType::ReadOnly, 0, {args.value(0)});
            if (!rs) return false;
            r.columns = {"Codigo", "Nome"};
            for (bool mais = !rs->isEof(); mais; mais = rs->moveNext() && !rs->isEof())
                r.rows.append(QVariantList{rs->value(0), rs->value(1)});
            return true;
        });
    Modelo("Desde_P.RPT",
           "[Relatorio]\nFonte=procedimento\nTabela=rptMotoristaDesde\n"
           "[Parametros]\nParametro=@Codigo;1\n[Formulas]\nTOTAL=0\n");

    struct Caso {
        const char* nome;
        QString modelo;
        ListaRelatorio formulas;
        ListaRelatorio parametros;
        QString erro;  // after the label; empty: the run succeeds
    };
    // clang-format off
    const Caso casos[] = {
        {"known names", "Desde_P.RPT", {{"Total", "\"9\""}, {"EMPRESA", "\"C\""}}, {{"@Codigo", "3"}}, ""},
        {"default parameter", "Desde_P.RPT", {}, {}, ""},
        {"unknown formula", "Desde_P.RPT", {{"EMPRESA", "\"C\""}, {" Saldo ", "1 + 1"}}, {}, "Formula invalida -  Saldo  = 1 + 1"},
        {"formula of another template", "Motorista_P.RPT", {{"TOTAL", "0"}}, {}, "Formula invalida - TOTAL = 0"},
        {"parameter in another case", "Desde_P.RPT", {}, {{"@codigo", "3"}}, "ProcParametro invalido - @codigo = 3"},
        {"parameter with blanks", "Desde_P.RPT", {}, {{"@Codigo ", "3"}}, "ProcParametro invalido - @Codigo  = 3"},
        {"parameter of a table", "Motorista_P.RPT", {}, {{"@Codigo", "3"}}, "ProcParametro invalido - @Codigo = 3"},
    };
    // clang-format on
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const bool ok = runner.Visualizar(&principal, caso.modelo, "", false, std::nullopt,
                                          caso.formulas, caso.parametros);
        EXPECT_EQ(ok, caso.erro.isEmpty()) << runner.UltimoErro().toStdString();
        if (!caso.erro.isEmpty()) {
            EXPECT_EQ(runner.UltimoErro(), "Rotina Visualizar " + caso.erro);
            EXPECT_FALSE(runner.JanelaAberta());
        }
    }
    EXPECT_EQ(Codigos().size(), 4);  // the default parameter's rows: from code 1
    ASSERT_TRUE(runner.Visualizar(&principal, "Desde_P.RPT", "", false, std::nullopt, std::nullopt,
                                  ListaRelatorio{{"@Codigo", "3"}}));
    EXPECT_EQ(Codigos(), (QStringList{"3", "4"}));
    EXPECT_FALSE(runner.Imprimir(&principal, "Desde_P.RPT", "", false, std::nullopt,
                                 ListaRelatorio{{"SALDO", "1"}}));
    EXPECT_EQ(runner.UltimoErro(), "Rotina Imprimir Formula invalida - SALDO = 1");
}

// Paper from the runner's printer; orientation from the name's suffix, else the printer's for a
// preview, else for a print portrait unless the template sets its own.
TEST_F(RelatorioTest, PaperAndOrientationFromTemplateAndPrinter) {
    Modelo("Frota.rpt", "[Relatorio]\nTabela=Motorista\nOrientacao=retrato\n");
    using platform::report::Orientation;
    const auto L = Orientation::Landscape, P = Orientation::Portrait;
    struct Caso {
        const char* modelo;
        bool imprime;
        Orientation impressora;
        Orientation esperada;
    };
    const Caso casos[] = {
        {"Motorista_L.RPT", false, P, L}, {"motorista_l.rpt", true, P, L},
        {"Motorista_P.RPT", false, L, P}, {"Motorista_P.RPT", true, L, P},
        {"Motorista.RPT", false, L, L},   {"Motorista.RPT", false, P, P},
        {"Motorista.RPT", true, L, P},  // no orientation of its own: portrait
        {"Frota.rpt", true, L, L},      // its own orientation: the printer's
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.modelo) + (caso.imprime ? " print" : " preview"));
        QPrinter impressora;
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(modelos.filePath("saida.pdf"));
        impressora.setPageSize(QPageSize(QPageSize::Letter));
        impressora.setPageOrientation(caso.impressora == L ? QPageLayout::Landscape
                                                           : QPageLayout::Portrait);
        runner.setImpressora(&impressora);
        runner.setPerguntaImpressora(false);
        const bool ok = caso.imprime ? runner.Imprimir(&principal, caso.modelo, "")
                                     : runner.Visualizar(&principal, caso.modelo, "");
        ASSERT_TRUE(ok) << runner.UltimoErro().toStdString();
        const auto& doc = *runner.Documento();
        EXPECT_EQ(doc.orientation, caso.esperada);
        EXPECT_TRUE(doc.paper.isEquivalentTo(QPageSize(QPageSize::Letter)));
        const QSizeF carta = QPageSize(QPageSize::Letter).size(QPageSize::Point);
        EXPECT_EQ(doc.pageSize, caso.esperada == L ? carta.transposed() : carta);
        runner.Fechar();
        runner.setImpressora(nullptr);
    }

    // A refresh follows the printer alone, whatever the suffix.
    QPrinter impressora;
    impressora.setOutputFormat(QPrinter::PdfFormat);
    runner.setImpressora(&impressora);
    impressora.setPageOrientation(QPageLayout::Portrait);
    ASSERT_TRUE(runner.Visualizar(&principal, "Motorista_L.RPT", ""));
    EXPECT_EQ(runner.Documento()->orientation, L);
    ASSERT_TRUE(runner.Atualizar());
    EXPECT_EQ(runner.Documento()->orientation, P);
    runner.setImpressora(nullptr);
}

// The group tree shows in the preview when the call asks for it; choosing a group shows its page.
TEST_F(RelatorioTest, GroupTreeInThePreview) {
    for (int i = 10; i < 130; ++i)
        exec("INSERT INTO Motorista (Codigo, Nome, Placa) VALUES (?, ?, ?)",
             {i, QString("Nome %1").arg(i), i < 70 ? "AAA" : "ZZZ"});
    Modelo("Placas_P.RPT",
           "[Relatorio]\nTabela=Motorista\n[Colunas]\nColuna=Nome;Nome;60\n"
           "[Grupos]\nGrupo=Placa\n[Ordem]\nCampo=Placa;ASC\nCampo=Codigo;ASC\n");

    ASSERT_TRUE(runner.Visualizar(&principal, "Placas_P.RPT", "{Motorista.Codigo} >= 10"));
    EXPECT_FALSE(runner.Janela()->isGroupTreeVisible());

    ASSERT_TRUE(runner.Visualizar(&principal, "Placas_P.RPT", "{Motorista.Codigo} >= 10", true));
    platform::report::PreviewWindow* janela = runner.Janela();
    EXPECT_TRUE(janela->isGroupTreeVisible());
    QTreeWidget* arvore = janela->groupTree();
    ASSERT_EQ(arvore->topLevelItemCount(), 2);
    EXPECT_EQ(arvore->topLevelItem(0)->text(0), "AAA");
    EXPECT_EQ(arvore->topLevelItem(1)->text(0), "ZZZ");
    ASSERT_GT(janela->pageCount(), 1);
    arvore->setCurrentItem(arvore->topLevelItem(1));
    EXPECT_GT(janela->pageIndex(), 0);
    arvore->setCurrentItem(arvore->topLevelItem(0));
    EXPECT_EQ(janela->pageIndex(), 0);

    // A refresh keeps the tree.
    ASSERT_TRUE(runner.Atualizar());
    EXPECT_TRUE(runner.Janela()->isGroupTreeVisible());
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
    Modelo("Lista_Motoristas_L.rpt",
           "[Relatorio]\nTitulo=Frota\nFonte=tabela\nTabela=Motorista\n"
           "Selecao={Motorista.Codigo} > 1\n[Colunas]\nColuna=Placa;Placa;30;esquerda;\n");
    // The template's own selection joined with an empty one stays a whole formula.
    ASSERT_TRUE(runner.Visualizar(&principal, "LISTA_MOTORISTAS_L.RPT", ""))
        << runner.UltimoErro().toStdString();
    EXPECT_EQ(runner.Documento()->title, "Frota");
    EXPECT_EQ(runner.Documento()->rows.size(), 3);
    ASSERT_TRUE(runner.Visualizar(&principal, "lista_motoristas_l.rpt", "{Motorista.Codigo} < 4"));
    EXPECT_EQ(Codigos(), (QStringList{"BBB2222", "CCC3333"}));
}

}  // namespace
