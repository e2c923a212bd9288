#include <gtest/gtest.h>

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QTemporaryDir>

#include "platform/db/Connection.h"
#include "platform/print/Printers.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/Report.h"
#include "platform/ui/ScriptedDialogs.h"

using namespace platform::report;

namespace {

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(con.open(dir.filePath("report.db")));
        ASSERT_TRUE(
            con.execute("CREATE TABLE CADBanco (Codigo INTEGER PRIMARY KEY, Nome TEXT, "
                        "Grupo TEXT, Saldo REAL)"));
        const QVariantList rows[] = {{1, "Banco Alfa", "A", 10.5},
                                     {2, "Banco Beta", "B", 20.25},
                                     {3, "Caixa Gama", "A", 1.0},
                                     {4, "Banco O'Delta", "B", 100.0}};
        for (const auto& r : rows)
            ASSERT_TRUE(con.execute("INSERT INTO CADBanco VALUES (?, ?, ?, ?)", r));
    }

    ReportRequest request(const QString& name = "CADBanco_P.RPT") {
        ReportRequest r;
        r.templateName = name;
        r.reportFolder = dir.path();
        r.connection = con;
        r.formulas = {{"EMPRESA", "\"Cooperativa \"\"Norte\"\"\""},
                      {"SISTEMA", "'Quendra'"},
                      {"FILTRO", "\"Nome começa com Banco\""},
                      {"NOMERELATORIO", "\"Relação de Bancos\""},
                      {"", ""}};
        return r;
    }

    std::shared_ptr<ReportDocument> build(const ReportRequest& r) {
        QString error;
        auto doc = buildReport(r, error);
        EXPECT_TRUE(doc) << error.toStdString();
        return doc;
    }

    void writeFile(const QString& name, const QString& text) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }

    static QStringList texts(const ReportDocument& doc, PageItem::Kind kind) {
        QStringList out;
        for (const auto& page : doc.pages)
            for (const auto& item : page.items)
                if (item.kind == kind) out << item.text;
        return out;
    }

    QTemporaryDir dir;
    platform::db::Connection con;
};

TEST_F(ReportTest, WithoutTemplateListsEveryColumnWithTheFourFormulas) {
    auto r = request();
    r.selection = "{CADBanco.Nome} like 'banco*'";
    r.sortFields = {{"{CADBanco.Codigo}", "DESC"}, {"", ""}};
    auto doc = build(r);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->orientation, Orientation::Portrait);
    EXPECT_EQ(doc->title, "Relação de Bancos");
    ASSERT_EQ(doc->columns.size(), 4);
    EXPECT_EQ(doc->columns[1].caption, "Nome");
    EXPECT_EQ(doc->columns[0].align, Align::Right);  // numbers
    EXPECT_EQ(doc->columns[1].align, Align::Left);
    ASSERT_EQ(doc->rows.size(), 3);  // case-insensitive like, as on the server
    EXPECT_EQ(doc->rows[0][1], "Banco O'Delta");
    EXPECT_EQ(doc->rows[2][1], "Banco Alfa");
    // The four formulas are on the page, quotes removed.
    const QStringList header = texts(*doc, PageItem::Formula);
    EXPECT_TRUE(header.contains("Cooperativa \"Norte\""));
    EXPECT_TRUE(header.contains("Quendra"));
    EXPECT_TRUE(header.contains("Nome começa com Banco"));
    EXPECT_EQ(texts(*doc, PageItem::Title), QStringList{"Relação de Bancos"});
    EXPECT_EQ(texts(*doc, PageItem::Cell).count("Banco Beta"), 1);
    EXPECT_EQ(texts(*doc, PageItem::PageNumber), QStringList{"Página 1 de 1"});

    QString error;
    const QString pdf = dir.filePath("out.pdf");
    ASSERT_TRUE(writePdf(*doc, pdf, error)) << error.toStdString();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5) == "%PDF-");
}

TEST_F(ReportTest, TemplateIsFoundWithoutCaseAndDrivesTheLayout) {
    writeFile("cadbanco_l.rpt",
              "; bancos por grupo\n"
              "[Relatorio]\nTitulo=Bancos por grupo\nFonte=tabela\nTabela=CADBanco\n"
              "Selecao={CADBanco.Saldo} > 5\n"
              "[Colunas]\nColuna=Nome do banco;Nome;60;esquerda;\n"
              "Coluna=Saldo;Saldo;25;direita;2\n"
              "[Grupos]\nGrupo=Grupo\n[Totais]\nTotal=Saldo\n"
              "[Formulas]\nSISTEMA=\"Modelo\"\n[Ordem]\nCampo=Grupo;ASC\nCampo=Nome;ASC\n");
    auto r = request("CADBanco_L.RPT");
    r.formulas = {{"NOMERELATORIO", ""}};
    auto doc = build(r);  // the template's own selection with an empty one
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->orientation, Orientation::Landscape);
    EXPECT_GT(doc->pageSize.width(), doc->pageSize.height());
    EXPECT_EQ(doc->title, "Bancos por grupo");
    EXPECT_EQ(doc->formula("sistema"), "Modelo");
    ASSERT_EQ(doc->rows.size(), 3);
    EXPECT_EQ(doc->rows[0], (QStringList{"Banco Alfa", "10,50"}));
    EXPECT_EQ(doc->rows[1], (QStringList{"Banco Beta", "20,25"}));
    EXPECT_EQ(texts(*doc, PageItem::Group), (QStringList{"Grupo: A", "Grupo: B"}));
    const QStringList totals = texts(*doc, PageItem::Total);
    EXPECT_TRUE(totals.contains("10,50"));   // group A
    EXPECT_TRUE(totals.contains("120,25"));  // group B
    EXPECT_TRUE(totals.contains("130,75"));  // grand total

    // The caller's selection narrows the template's, it does not replace it.
    r.selection = "{CADBanco.Grupo} = 'B'";
    doc = build(r);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->rows.size(), 2);
}

TEST_F(ReportTest, ReplacementSqlIsFilteredByColumnName) {
    auto r = request();
    r.sqlText = "SELECT Codigo, Nome FROM CADBanco WHERE Codigo > 1";
    r.selection = "{CADBanco.Codigo} in [2, 3]";
    r.sortFields = {{"CADBanco.Nome", "ASC"}};
    auto doc = build(r);
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->rows.size(), 2);
    EXPECT_EQ(doc->rows[0], (QStringList{"2", "Banco Beta"}));
    EXPECT_EQ(doc->rows[1], (QStringList{"3", "Caixa Gama"}));
}

TEST_F(ReportTest, TranslatedDatesNullsAndListsRunOnTheDatabase) {
    ASSERT_TRUE(con.execute("CREATE TABLE Mov (Id INTEGER PRIMARY KEY, Data DATE, Baixa DATE)"));
    ASSERT_TRUE(
        con.execute("INSERT INTO Mov VALUES (1, {d '2024-01-30'}, NULL), "
                    "(2, {d '2024-01-31'}, NULL), (3, {d '2024-02-10'}, {d '2024-03-01'}), "
                    "(4, {d '2024-03-01'}, NULL)"));
    auto r = request("Mov_P.RPT");
    r.selection = "{Mov.Data} >= Date(2024,1,31) and IsNull({Mov.Baixa}) and not ({Mov.Id} in [4])";
    auto doc = build(r);
    ASSERT_TRUE(doc);
    ASSERT_EQ(doc->rows.size(), 1);
    EXPECT_EQ(doc->rows[0].value(0), "2");
}

TEST_F(ReportTest, FailuresAreReportedNotIgnored) {
    struct Bad {
        const char* why;
        std::function<void(ReportRequest&)> change;
        const char* fragment;
    };
    const Bad cases[] = {
        {"untranslatable selection",
         [](ReportRequest& r) { r.selection = "Year({CADBanco.x}) = 1"; }, "Year"},
        {"missing table", [](ReportRequest& r) { r.templateName = "Nada_P.RPT"; }, "Nada_P.RPT"},
        {"bad sort",
         [](ReportRequest& r) {
             r.sortFields = {{"Nome; DROP", "ASC"}};
         },
         "Ordem"},
        {"bad direction",
         [](ReportRequest& r) {
             r.sortFields = {{"Nome", "UP"}};
         },
         "Ordem"},
        {"closed connection", [](ReportRequest& r) { r.connection = {}; }, "conexão"},
    };
    for (const Bad& c : cases) {
        auto r = request();
        c.change(r);
        QString error;
        EXPECT_EQ(buildReport(r, error), nullptr) << c.why;
        EXPECT_TRUE(error.contains(c.fragment)) << c.why << ": " << error.toStdString();
    }
    writeFile("Ruim_P.RPT", "[Relatorio]\nFonte=planilha\nTabela=CADBanco\n");
    auto r = request("ruim_p.rpt");
    QString error;
    EXPECT_EQ(buildReport(r, error), nullptr);
    EXPECT_TRUE(error.contains("planilha")) << error.toStdString();

    // Decimals beyond what a number holds cost gigabytes (or abort) for one row.
    for (const char* decimals : {"2147483647", "999999999", "16", "-1"}) {
        writeFile("Casas_P.RPT", QString("[Relatorio]\nFonte=tabela\nTabela=CADBanco\n"
                                         "[Colunas]\nColuna=Saldo;Saldo;25;direita;%1\n")
                                     .arg(decimals));
        EXPECT_EQ(buildReport(request("Casas_P.RPT"), error), nullptr) << decimals;
        EXPECT_TRUE(error.contains("casas decimais")) << error.toStdString();
    }
}

TEST_F(ReportTest, LongReportBreaksIntoNumberedPages) {
    for (int i = 5; i <= 300; ++i)
        ASSERT_TRUE(con.execute("INSERT INTO CADBanco VALUES (?, ?, 'C', 0)",
                                {i, QString("Banco %1").arg(i)}));
    auto doc = build(request());
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->rows.size(), 300);
    ASSERT_GT(doc->pages.size(), 2);
    const QStringList numbers = texts(*doc, PageItem::PageNumber);
    EXPECT_EQ(numbers.size(), doc->pages.size());
    EXPECT_EQ(numbers.last(), QString("Página %1 de %1").arg(doc->pages.size()));
    // Every page repeats the header; every row is printed once.
    EXPECT_EQ(texts(*doc, PageItem::Title).size(), doc->pages.size());
    QSet<int> seen;
    for (const auto& page : doc->pages)
        for (const auto& item : page.items)
            if (item.kind == PageItem::Cell) seen.insert(item.row);
    EXPECT_EQ(seen.size(), 300);
}

class PreviewTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        before = platform::ui::setDialogPresenter(&dialogs);
    }
    void TearDown() override { platform::ui::setDialogPresenter(before); }

    platform::ui::ScriptedDialogs dialogs;
    platform::ui::DialogPresenter* before = nullptr;
};

TEST_F(PreviewTest, PreviewIsAnMdiChildThatPagesZoomsAndPrints) {
    for (int i = 5; i <= 200; ++i)
        ASSERT_TRUE(con.execute("INSERT INTO CADBanco VALUES (?, 'x', 'C', 0)", {i}));
    auto doc = build(request());
    ASSERT_TRUE(doc);
    QMdiArea area;
    PreviewWindow* preview = showPreview(doc, &area, "Bancos");
    ASSERT_NE(preview, nullptr);
    ASSERT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(area.subWindowList().first()->widget(), preview);
    EXPECT_EQ(preview->pageCount(), doc->pages.size());
    preview->lastPage();
    EXPECT_EQ(preview->pageIndex(), preview->pageCount() - 1);
    preview->nextPage();
    EXPECT_EQ(preview->pageIndex(), preview->pageCount() - 1);
    preview->firstPage();
    preview->previousPage();
    EXPECT_EQ(preview->pageIndex(), 0);
    preview->setZoom(10);
    EXPECT_EQ(preview->zoom(), 4.0);
    preview->zoomOut();
    EXPECT_LT(preview->zoom(), 4.0);

    const QString pdf = dir.filePath("printed.pdf");
    dialogs.answerPrinter(true, [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
    });
    QString error;
    EXPECT_TRUE(preview->print(error)) << error.toStdString();
    EXPECT_TRUE(QFile::exists(pdf));

    dialogs.answerPrinter(false);
    bool cancelled = false;
    EXPECT_FALSE(preview->print(error, &cancelled));
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(dialogs.pending(), 0);
    preview->unload();
}

TEST_F(PreviewTest, LandscapeReportPrintsLandscape) {
    auto doc = build(request("CADBanco_L.RPT"));
    ASSERT_TRUE(doc);
    QPrinter printer;
    const QString pdf = dir.filePath("land.pdf");
    dialogs.answerPrinter(true, [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
    });
    QString error;
    ASSERT_TRUE(choosePrinterAndPrint(*doc, printer, error)) << error.toStdString();
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_TRUE(QFile::exists(pdf));
}

}  // namespace

namespace {

// Told a name it does not know, Qt keeps the printer it had: on a workstation with a default
// queue the report went there. The name is refused, and the printer left as it was.
TEST_F(ReportTest, PrintingWithoutAPrinterFails) {
    const platform::print::PrintQueuesForTests workstation({"Padrao", "Matricial"});
    QPrinter printer;
    const QString before = printer.printerName();
    for (const QString name : {"Impressora que não existe", ""}) {
        QString error;
        EXPECT_FALSE(platform::print::selectPrinter(printer, name, error)) << name.toStdString();
        EXPECT_TRUE(error.contains(name)) << error.toStdString();
        EXPECT_EQ(printer.printerName(), before);
    }
}

}  // namespace
