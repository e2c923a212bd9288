// Help on a form of the pattern: the definition's help code is the form's context.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "BancoFixture.h"
#include "platform/settings/Paths.h"
#include "platform/ui/Dialogs.h"

using testsupport::BancoTest;

// The form keeps its definition's help code, which F1 opens.
TEST_F(BancoTest, F1OpensTheFormsHelpTopic) {
    QTemporaryDir programa;
    platform::settings::setProgramFolder(programa.path());
    QDir(programa.path()).mkpath("Help");
    QFile pagina(programa.filePath("Help/15.html"));
    ASSERT_TRUE(pagina.open(QIODevice::WriteOnly));
    pagina.close();
    auto& f = Abre();
    EXPECT_EQ(f.helpContextID(), 15);
    txt(1).setFocus();
    QTest::keyClick(&txt(1), Qt::Key_F1);
    platform::settings::setProgramFolder({});
    EXPECT_EQ(dialogs.last().kind, platform::ui::DialogKind::Browser);
    EXPECT_EQ(QUrl(dialogs.last().text).toLocalFile(), programa.filePath("Help/15.html"));
}
