// The tab control: pages on top of each other, the one in front in view, a change of page told
// with the page that was in front, whether the operator or the code made it.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTabBar>
#include <QTest>

#include "platform/ui/Containers.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/TextBox.h"

using namespace platform::ui;

TEST(TabControlTest, PagesChangeByClickAndByCodeTellingThePreviousPage) {
    QWidget janela;
    auto* guias = new TabControl(&janela);
    move(*guias, 0, 0, 6000, 3000);
    Frame* paginas[3];
    for (int i = 0; i < 3; ++i) {
        paginas[i] = new Frame(&janela);
        move(*paginas[i], 60, 400, 5000, 2000);
        EXPECT_EQ(guias->addPage(QStringLiteral("P%1").arg(i), paginas[i]), i);
    }
    auto* caixa = new TextBox(paginas[2]);
    EXPECT_EQ(guias->tab(), 0);
    EXPECT_EQ(guias->pageOf(caixa), 2);
    EXPECT_EQ(guias->pageOf(guias), -1);
    EXPECT_EQ(guias->tabCaption(1), "P1");

    QList<int> anteriores;
    QObject::connect(guias, &TabControl::clicked, [&](int p) { anteriores << p; });
    guias->setTab(2);
    guias->setTab(2);  // the page in front already: nothing to tell
    guias->setTab(7);  // no such page
    const QRect aba1 = guias->tabBar()->tabRect(1);
    janela.show();
    QTest::mouseClick(guias->tabBar(), Qt::LeftButton, {}, aba1.center());
    EXPECT_EQ(anteriores, (QList<int>{0, 2}));
    EXPECT_EQ(guias->tab(), 1);
    // The pages behind stay shown, out of view, so their controls can still take the focus.
    EXPECT_GE(paginas[1]->x(), 0);
    EXPECT_LT(paginas[0]->x(), 0);
    EXPECT_TRUE(paginas[0]->isVisible());
    EXPECT_EQ(left(*paginas[1]), 60);
}

TEST(TabControlTest, KeysTypedOnTheTabsAreRaisedAndMayBeDropped) {
    TabControl guias;
    guias.addPage(QStringLiteral("A"), new Frame);
    QList<int> teclas;
    QObject::connect(&guias, &TabControl::keyPress, [&](int& k) {
        teclas << k;
        if (k == KeyAscii::Return) k = 0;
    });
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QKeyEvent letra(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(guias.tabBar(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QApplication::sendEvent(guias.tabBar(), &letra);
    EXPECT_EQ(teclas, (QList<int>{KeyAscii::Return, 'a'}));
}
