// A card: each row on a page of its own, its fields where the template puts them, and the
// caller's picture in the template's slot.
#include <gtest/gtest.h>

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include "platform/db/Connection.h"
#include "platform/report/Report.h"

using namespace platform::report;

namespace {

class CardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(con.open(dir.filePath("card.db")));
        ASSERT_TRUE(con.execute("CREATE TABLE Socio (Codigo INTEGER PRIMARY KEY, Nome TEXT)"));
        ASSERT_TRUE(con.execute("INSERT INTO Socio VALUES (1, 'ANA'), (2, 'BETO')"));
        write("FICHA.RPT",
              "[Relatorio]\nFonte=tabela\nTabela=Socio\nLeiaute=ficha\n"
              "[Textos]\nTexto=FICHA DE MATRÍCULA;15;20;180;centro\n"
              "[Campos]\nCampo=Código;Codigo;45;40;30;25;0\nCampo=Nome;Nome;45;50;100;25\n"
              "[Figuras]\nFigura=Foto;150;35;40;45\n");
    }

    void write(const QString& name, const QString& text) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }

    ReportRequest request() {
        ReportRequest r;
        r.templateName = "ficha.rpt";
        r.reportFolder = dir.path();
        r.connection = con;
        r.sortFields = {{"Socio.Codigo", "ASC"}};
        // Member 1 has a photo (all red); member 2 has none and the slot stays empty.
        r.pictures = [](const QString& slot, const QVariantMap& row) {
            if (slot != "Foto" || row.value("Codigo").toInt() != 1) return QImage();
            QImage red(40, 45, QImage::Format_RGB32);
            red.fill(Qt::red);
            return red;
        };
        return r;
    }

    static const PageItem* find(const ReportPage& page, PageItem::Kind kind, const QString& text) {
        for (const PageItem& i : page.items)
            if (i.kind == kind && (text.isEmpty() || i.text == text)) return &i;
        return nullptr;
    }

    // The colour painted at the centre of the picture slot of a page.
    static QColor slotCentre(const ReportDocument& doc, int page) {
        QImage image(doc.pageSize.toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        doc.paintPage(painter, page);
        painter.end();
        const PageItem* slot = find(doc.pages[page], PageItem::Picture, {});
        return slot ? image.pixelColor(slot->rect.center().toPoint()) : QColor();
    }

    QTemporaryDir dir;
    platform::db::Connection con;
};

}  // namespace

TEST_F(CardTest, EachRowOnItsOwnPageWithItsFieldsPlacedAndThePhotoInItsSlot) {
    QString error;
    auto doc = buildReport(request(), error);
    ASSERT_TRUE(doc) << error.toStdString();
    ASSERT_EQ(doc->pages.size(), 2);
    for (int p = 0; p < 2; ++p) {
        const ReportPage& page = doc->pages[p];
        EXPECT_TRUE(find(page, PageItem::Title, "FICHA DE MATRÍCULA"));
        EXPECT_TRUE(find(page, PageItem::Caption, "Nome"));
        const PageItem* nome = find(page, PageItem::Cell, p == 0 ? "ANA" : "BETO");
        ASSERT_TRUE(nome);
        // 45 mm from the left, 50 mm from the top.
        EXPECT_NEAR(nome->rect.left(), 45 * 72 / 25.4, 0.01);
        EXPECT_NEAR(nome->rect.top(), 50 * 72 / 25.4, 0.01);
        EXPECT_TRUE(find(page, PageItem::Cell, QString::number(p + 1)));
    }
    EXPECT_EQ(slotCentre(*doc, 0), QColor(Qt::red));
    EXPECT_EQ(slotCentre(*doc, 1), QColor(Qt::white));

    const QString pdf = dir.filePath("ficha.pdf");
    ASSERT_TRUE(writePdf(*doc, pdf, error)) << error.toStdString();
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_TRUE(bytes.contains("/Subtype /Image")) << "the photo is in the file";
}

TEST_F(CardTest, SelectionOfOneMemberGivesOneCardAndNoRowsAPageThatSaysSo) {
    ReportRequest r = request();
    r.selection = "{Socio.Codigo} = 2";
    QString error;
    auto doc = buildReport(r, error);
    ASSERT_TRUE(doc) << error.toStdString();
    ASSERT_EQ(doc->pages.size(), 1);
    EXPECT_TRUE(find(doc->pages[0], PageItem::Cell, "BETO"));

    r.selection = "{Socio.Codigo} = 9";
    doc = buildReport(r, error);
    ASSERT_TRUE(doc) << error.toStdString();
    ASSERT_EQ(doc->pages.size(), 1);
    EXPECT_FALSE(find(doc->pages[0], PageItem::Picture, {}));
}

TEST_F(CardTest, APositionThatIsNoNumberIsRefused) {
    write("FICHA.RPT",
          "[Relatorio]\nFonte=tabela\nTabela=Socio\nLeiaute=ficha\n[Campos]\n"
          "Campo=Nome;Nome;x;50;100;25\n");
    QString error;
    EXPECT_FALSE(buildReport(request(), error));
    EXPECT_TRUE(error.contains("posição inválida")) << error.toStdString();
}
