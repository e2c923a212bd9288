// F1 and the help topics: the page of the focused window's context beside the program, else the
// index, opened through the dialog seam (no browser starts in a test).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include "UiTestSupport.h"
#include "platform/settings/Paths.h"
#include "platform/ui/Form.h"
#include "platform/ui/Help.h"
#include "platform/ui/ScriptedDialogs.h"

namespace {

using namespace platform::ui;

class HelpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(programa.isValid());
        platform::settings::setProgramFolder(programa.path());
    }
    void TearDown() override { platform::settings::setProgramFolder({}); }

    void Pagina(const QString& nome) {
        QDir(programa.path()).mkpath(QFileInfo(nome).path());
        QFile f(programa.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html></html>");
    }
    QString Aberta() const {
        return dialogs.last().kind == DialogKind::Browser ? QUrl(dialogs.last().text).toLocalFile()
                                                          : QStringLiteral("<nothing opened>");
    }

    QTemporaryDir programa;
    ScopedDialogScript dialogs;
};

TEST_F(HelpTest, ContextPageElseTheIndex) {
    // Names are found without regard to letter case.
    Pagina("HELP/1004.html");
    Pagina("HELP/INDEX.HTML");
    Pagina("HELP/15.HTML");
    struct Caso {
        int contexto;
        QString pagina;
    };
    for (const Caso& caso : {Caso{1004, "HELP/1004.html"}, Caso{15, "HELP/15.HTML"},
                             Caso{77, "HELP/INDEX.HTML"}, Caso{0, "HELP/INDEX.HTML"}}) {
        SCOPED_TRACE(caso.contexto);
        EXPECT_TRUE(showHelp(caso.contexto));
        EXPECT_EQ(QFileInfo(Aberta()).canonicalFilePath(),
                  QFileInfo(programa.filePath(caso.pagina)).canonicalFilePath());
    }
}

TEST_F(HelpTest, WithoutPagesSaysSoAndOpensNothing) {
    dialogs.answerMessage(MsgAnswer::Ok, "ajuda");
    EXPECT_FALSE(showHelp(1004));
    EXPECT_EQ(dialogs.last().kind, DialogKind::Message);
    EXPECT_EQ(dialogs.pending(), 0);
}

// F1 takes the context of the focused control, else of the nearest window around it.
TEST_F(HelpTest, F1OpensTheFocusedWindowsTopic) {
    Pagina("Help/1004.html");
    Pagina("Help/2001.html");
    Pagina("Help/index.html");
    Form form;
    form.setHelpContextID(1004);
    auto* layout = new QVBoxLayout(&form);
    auto* campo = new QLineEdit(&form);
    auto* proprio = new QLineEdit(&form);
    layout->addWidget(campo);
    layout->addWidget(proprio);
    setHelpContext(*proprio, 2001);
    form.showForm();
    ASSERT_TRUE(uitest::showActive(form));

    struct Caso {
        QWidget* foco;
        QString pagina;
    };
    for (const Caso& caso : {Caso{campo, "Help/1004.html"}, Caso{proprio, "Help/2001.html"}}) {
        caso.foco->setFocus();
        QTest::keyClick(caso.foco, Qt::Key_F1);
        EXPECT_EQ(Aberta(), programa.filePath(caso.pagina));
    }
    form.setHelpContextID(0);
    campo->setFocus();
    QTest::keyClick(campo, Qt::Key_F1);
    EXPECT_EQ(Aberta(), programa.filePath("Help/index.html"));
    EXPECT_EQ(campo->text(), "");  // F1 is no character for the field
}

}  // namespace
