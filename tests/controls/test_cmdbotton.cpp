#include <gtest/gtest.h>

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

#include "controls/Desenhos.h"
#include "controls/cmdBotton.h"
#include "platform/ui/Form.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "support/FormDriver.h"

using namespace ferrant;
namespace ui = platform::ui;

namespace {

class cmdBottonTest : public testing::Test {
protected:
    void SetUp() override {
        form.resize(400, 300);
        outro = new ui::TextBox(&form);
        ui::move(*outro, 0, 3000, 1500, 300);
        botao = new cmdBotton(&form);
        ui::move(*botao, 300, 300, 1500, 600);
    }

    void show() { ASSERT_TRUE(testsupport::showActive(form)); }

    ui::Form form;
    cmdBotton* botao = nullptr;
    ui::TextBox* outro = nullptr;
};

}  // namespace

TEST_F(cmdBottonTest, SecondDrawingPlacesThePictureAndFillsTheCaption) {
    botao->setCaption(QStringLiteral("Confirmar"));
    show();  // the first drawing
    botao->Draw();
    ui::Image& visto = *botao->PBotao(0);
    EXPECT_TRUE(visto.isVisible());
    EXPECT_FALSE(botao->PBotao(1)->isVisible());
    EXPECT_DOUBLE_EQ(ui::left(visto), 30);
    EXPECT_DOUBLE_EQ(ui::top(visto), 60);
    EXPECT_DOUBLE_EQ(ui::left(*botao->LCaption()), 510);
    EXPECT_DOUBLE_EQ(ui::width(*botao->LCaption()), 1020);
    EXPECT_DOUBLE_EQ(ui::width(*botao->SBotao()), 1500);
}

TEST_F(cmdBottonTest, StyleSwapsThePictureInPlace) {
    show();
    botao->Draw();
    botao->setBottonStyle(EnumBottonStyle::btCancel);
    EXPECT_FALSE(botao->PBotao(0)->isVisible());
    EXPECT_TRUE(botao->PBotao(1)->isVisible());
    EXPECT_EQ(botao->PBotao(1)->geometry(), botao->PBotao(0)->geometry());
    botao->setBottonStyle(7);  // no picture for it: refused
    EXPECT_EQ(botao->bottonStyle(), EnumBottonStyle::btCancel);
    EXPECT_TRUE(botao->PBotao(1)->isVisible());
}

TEST_F(cmdBottonTest, CaptionChangesAtOnce) {
    show();
    botao->setCaption(QStringLiteral("Sair"));
    EXPECT_EQ(botao->LCaption()->caption(), QStringLiteral("Sair"));
}

TEST_F(cmdBottonTest, ClicksOnlyWhenEnabled) {
    show();
    QSignalSpy clicks(botao, &cmdBotton::clicked);
    EXPECT_FALSE(botao->isEnabled());  // a new button waits for Enabled
    QTest::mouseClick(botao, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 0);

    botao->setEnabled(true);
    QTest::mouseClick(botao, Qt::LeftButton);
    QTest::mouseClick(botao->LCaption(), Qt::LeftButton);
    QTest::mouseClick(botao->PBotao(0), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 3);
}

TEST_F(cmdBottonTest, SpaceClicksOnceAndEnterNot) {
    botao->setEnabled(true);
    show();
    botao->setFocus(Qt::TabFocusReason);
    QSignalSpy clicks(botao, &cmdBotton::clicked);
    QTest::keyClick(botao, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 1);
    QTest::keyClick(botao, Qt::Key_Return);
    QTest::keyClick(botao, Qt::Key_A);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(cmdBottonTest, BorderShowsTheFocus) {
    const QColor cinza(0xC0, 0xC0, 0xC0), vermelho(0xFF, 0x80, 0x80);
    botao->setEnabled(true);
    botao->setBorderColor(cinza);
    botao->setBorderColorInFoco(vermelho);
    show();
    outro->editor()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(botao->SBotao()->borderColor(), cinza);
    botao->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(botao->SBotao()->borderColor(), vermelho);
    outro->editor()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(botao->SBotao()->borderColor(), cinza);
}

TEST_F(cmdBottonTest, PropertiesPersistWithTheirDefaults) {
    PropertyBag vazio;
    botao->writeProperties(vazio);
    EXPECT_TRUE(vazio.names().isEmpty());

    botao->setEnabled(true);
    botao->setCaption(QStringLiteral("OK"));
    botao->setBottonStyle(EnumBottonStyle::btCancel);
    botao->setBorderColor(Qt::blue);
    PropertyBag bag;
    botao->writeProperties(bag);
    EXPECT_EQ(bag.names(), (QStringList{"Enabled", "BottonStyle", "Caption", "BorderColor"}));

    cmdBotton lido(&form);
    lido.readProperties(bag);
    EXPECT_TRUE(lido.isEnabled());
    EXPECT_EQ(lido.bottonStyle(), EnumBottonStyle::btCancel);
    EXPECT_EQ(lido.caption(), QStringLiteral("OK"));
    EXPECT_EQ(lido.borderColor(), QColor(Qt::blue));
}

TEST_F(cmdBottonTest, EveryAssignmentTellsTheHost) {
    QSignalSpy notices(botao, &cmdBotton::propertyChanged);
    const QMetaObject* meta = botao->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        notices.clear();
        QVariant valor = p.read(botao);
        if (valor.typeId() == QMetaType::Bool) valor = !valor.toBool();  // Enabled tells a change
        p.write(botao, valor);
        EXPECT_TRUE(notices.contains(QVariantList{QString::fromLatin1(p.name())})) << p.name();
    }
}
