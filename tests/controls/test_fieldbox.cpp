#include <gtest/gtest.h>

#include <QListWidget>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

#include "ControlsTestSupport.h"
#include "controls/Desenhos.h"
#include "controls/FieldBox.h"
#include "controls/FormList.h"
#include "controls/modGlobal.h"
#include "platform/ui/Form.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"

using namespace ferrant;
namespace ui = platform::ui;
using controlstest::brasil;
using controlstest::LocalidadeForcada;

namespace {

QFont tahoma(double pontos, bool negrito) {
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPointSizeF(pontos);
    fonte.setBold(negrito);
    return fonte;
}

// A host window with a FieldBox and a plain text box to move the focus to.
class FieldBoxTest : public testing::Test {
protected:
    void SetUp() override {
        form.resize(640, 480);
        outro = new ui::TextBox(&form);
        ui::move(*outro, 0, 4500, 1500, 300);
        box = new FieldBox(&form);
        ui::move(*box, 1500, 1500);
    }

    void show() { ASSERT_TRUE(testsupport::showActive(form)); }

    void typeAndLeave(const QString& text) {
        testsupport::type(*box->TField(), text);
        testsupport::tabOut(*box->TField());
    }

    LocalidadeForcada pt{brasil()};
    ui::Form form;
    FieldBox* box = nullptr;
    ui::TextBox* outro = nullptr;
};

}  // namespace

// The base library's login dialog places its two boxes like this.
TEST_F(FieldBoxTest, LoginSettingsGiveTheStatedSizes) {
    show();
    const std::pair<int, double> casos[] = {{2500, 2610}, {1200, 1305}};
    for (const auto& [campo, largura] : casos) {
        PropertyBag bag;
        bag.writeProperty(QStringLiteral("NotNull"), true, false);
        bag.writeProperty(QStringLiteral("Font"), tahoma(9.75, true), QFont());
        bag.writeProperty(QStringLiteral("LabelWidth"), 0, 1400);
        bag.writeProperty(QStringLiteral("FieldWidth"), campo, 1400);
        bag.writeProperty(QStringLiteral("BackColor"), QColor(0xE0, 0xE0, 0xE0), QColor());
        FieldBox login(&form);
        login.readProperties(bag);
        login.show();
        EXPECT_DOUBLE_EQ(ui::width(login), largura) << campo;
        EXPECT_EQ(login.height(), 20) << campo;  // 300 twips
        EXPECT_TRUE(login.iNotNull()->isVisible());
    }
}

TEST_F(FieldBoxTest, FontSetsTheHeightWhateverTheHostAsks) {
    show();
    box->setFont(tahoma(9.75, false));
    EXPECT_EQ(box->height(), 20);
    ui::setHeight(*box, 900);
    ui::setWidth(*box, 9000);
    EXPECT_EQ(box->height(), 20);
    EXPECT_DOUBLE_EQ(ui::width(*box), 1395 + 30 + 30 + 1395 + 30);  // 1400 snaps to 93 pixels
}

TEST_F(FieldBoxTest, TypingFillsFieldTextAndRaisesChange) {
    box->setPassWordChar(QStringLiteral("*"));
    show();
    QSignalSpy changes(box, &FieldBox::changed);
    QSignalSpy notices(box, &FieldBox::propertyChanged);
    testsupport::type(*box->TField(), QStringLiteral("segredo"));
    EXPECT_EQ(box->fieldText(), QStringLiteral("segredo"));
    EXPECT_EQ(changes.count(), 7);
    EXPECT_TRUE(notices.contains(QVariantList{QStringLiteral("FieldText")}));
}

TEST_F(FieldBoxTest, EnteringTheFieldSelectsItsText) {
    box->setFieldText(QStringLiteral("maria"));
    show();
    box->TField()->editor()->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(box->TField()->editor(), QStringLiteral("jo"));
    EXPECT_EQ(box->fieldText(), QStringLiteral("jo"));
}

namespace {

struct LeaveCase {
    const char* name;
    int dataType;
    QString formato;
    QString typed;
    QString expect;
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class FieldBoxLeaving : public FieldBoxTest, public testing::WithParamInterface<LeaveCase> {};

}  // namespace

TEST_P(FieldBoxLeaving, ReformatsByDataType) {
    const LeaveCase& c = GetParam();
    box->setDataType(c.dataType);
    box->setFormato(c.formato);
    show();
    typeAndLeave(c.typed);
    EXPECT_EQ(box->fieldText(), c.expect);
    EXPECT_EQ(box->TField()->text(), c.expect);
}

INSTANTIATE_TEST_SUITE_P(
    Leaving, FieldBoxLeaving,
    testing::Values(
        LeaveCase{"numeric_with_format", EnumDataType::Numeric, "0.00", "12", "12,00"},
        LeaveCase{"numeric_reads_leading_number", EnumDataType::Numeric, "#,##0.00", "1234x",
                  "1.234,00"},
        LeaveCase{"numeric_blank_format_keeps_text", EnumDataType::Numeric, " ", "12", "12"},
        LeaveCase{"numeric_blank_field_stays_blank", EnumDataType::Numeric, "0.00", "", ""},
        LeaveCase{"date_six_digits", EnumDataType::Date, "", "311224", "31/12/2024 00:00"},
        LeaveCase{"date_unreadable", EnumDataType::Date, "", "99", ""},
        LeaveCase{"character_untouched", EnumDataType::Character, "0.00", "12", "12"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FieldBoxTest, NotNullOnlyShowsTheMarker) {
    box->setNotNull(true);
    show();
    EXPECT_TRUE(box->iNotNull()->isVisible());
    testsupport::tabOut(*box->TField());
    EXPECT_EQ(box->fieldText(), QString());
    box->setNotNull(false);
    EXPECT_FALSE(box->iNotNull()->isVisible());
}

TEST_F(FieldBoxTest, ViewerFollowsComboSelect) {
    show();
    box->setViewer(EnumViewer::Combo);  // no drop-down: stays a field
    EXPECT_EQ(box->viewer(), EnumViewer::Field);
    box->setComboSelect(QStringLiteral("   "));
    box->setViewer(EnumViewer::Combo);
    EXPECT_EQ(box->viewer(), EnumViewer::Field);
    EXPECT_TRUE(box->comboAtivo());  // blanks still switch the drop-down on

    box->setComboSelect(QStringLiteral("Bancos"));
    EXPECT_TRUE(box->TField()->isVisible());
    EXPECT_TRUE(box->CText()->isVisible());
    EXPECT_TRUE(box->iDown()->isVisible());
    const double comCampo = ui::width(*box);

    box->setViewer(EnumViewer::Combo);
    EXPECT_FALSE(box->TField()->isVisible());
    EXPECT_TRUE(box->CText()->isVisible());
    EXPECT_DOUBLE_EQ(comCampo - ui::width(*box), ui::width(*box->TField()));

    box->setComboSelect(QString());
    EXPECT_FALSE(box->comboAtivo());
    // The arrow lies beyond the visible area.
    EXPECT_GE(box->iDown()->mapTo(box, QPoint(0, 0)).x(), box->width());
}

TEST_F(FieldBoxTest, EnabledActsOnTheTextBoxesOnly) {
    EXPECT_FALSE(box->controlEnabled());  // a new instance says False...
    show();
    EXPECT_TRUE(box->TField()->isEnabled());  // ...but is not applied
    box->setControlEnabled(false);
    EXPECT_FALSE(box->TField()->isEnabled());
    EXPECT_FALSE(box->CText()->isEnabled());
    box->setComboSelect(QStringLiteral("x"));  // the layout enables the field again
    EXPECT_TRUE(box->TField()->isEnabled());
}

TEST_F(FieldBoxTest, DownKeyOpensTheListOnlyWithTheDropDown) {
    show();
    QList<int> teclas;
    QObject::connect(box, &FieldBox::keyDown, [&](int& tecla, int) { teclas << tecla; });
    box->TField()->editor()->setFocus();
    QTest::keyClick(box->TField()->editor(), Qt::Key_Down);
    EXPECT_FALSE(box->listaAberta());
    EXPECT_EQ(teclas, QList<int>{40});

    box->setComboSelect(QStringLiteral("x"));
    box->TField()->editor()->setFocus();
    QTest::keyClick(box->TField()->editor(), Qt::Key_Down);
    EXPECT_TRUE(box->listaAberta());
    EXPECT_TRUE(box->m_List()->isVisible());
    EXPECT_TRUE(box->iUp()->isVisible());
    EXPECT_FALSE(box->iDown()->isVisible());
    EXPECT_EQ(teclas, (QList<int>{40, 40}));
}

TEST_F(FieldBoxTest, ListAddsItsEntriesAtEveryOpeningAndDoubleClickChooses) {
    box->setComboSelect(QStringLiteral("x"));
    show();
    QTest::mouseClick(box->iDown(), Qt::LeftButton);
    ASSERT_TRUE(box->m_List()->isVisible());
    QTest::mouseClick(box->iUp(), Qt::LeftButton);
    EXPECT_FALSE(box->m_List()->isVisible());
    EXPECT_FALSE(box->listaAberta());
    QTest::mouseClick(box->iDown(), Qt::LeftButton);

    QListWidget* lista = box->m_List()->List();
    QStringList entradas;
    for (int i = 0; i < lista->count(); ++i) entradas << lista->item(i)->text();
    EXPECT_EQ(entradas, (QStringList{"teste 1", "teste 2", "teste 1", "teste 2"}));

    QSignalSpy changes(box, &FieldBox::changed);
    const QRect item = lista->visualItemRect(lista->item(0));
    QTest::mousePress(lista->viewport(), Qt::LeftButton, {}, item.center());
    QTest::mouseRelease(lista->viewport(), Qt::LeftButton, {}, item.center());
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_EQ(box->fieldText(), QStringLiteral("Teste"));
    EXPECT_EQ(box->comboText(), QStringLiteral("teste"));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_FALSE(box->m_List()->isVisible());
    EXPECT_FALSE(box->listaAberta());
    EXPECT_TRUE(box->iDown()->isVisible());
}

TEST_F(FieldBoxTest, EnterInTheListChoosesToo) {
    box->setComboSelect(QStringLiteral("x"));
    show();
    QTest::mouseClick(box->iDown(), Qt::LeftButton);
    QTest::keyClick(box->m_List()->List(), Qt::Key_Return);
    EXPECT_EQ(box->fieldText(), QStringLiteral("Teste"));
    EXPECT_EQ(box->comboText(), QStringLiteral("Teste"));
    EXPECT_FALSE(box->listaAberta());
}

TEST_F(FieldBoxTest, ListLosingTheFocusCloses) {
    box->setComboSelect(QStringLiteral("x"));
    show();
    QTest::mouseClick(box->iDown(), Qt::LeftButton);
    ASSERT_TRUE(box->m_List()->List()->hasFocus());
    outro->editor()->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(box->m_List()->isVisible());
    EXPECT_FALSE(box->listaAberta());
}

TEST_F(FieldBoxTest, BorderShowsTheFocus) {
    const QColor cinza(0xC0, 0xC0, 0xC0), azul(0xFF, 0x80, 0x80);
    box->setBorderColor(cinza);
    box->setBorderColorInFoco(azul);
    show();
    outro->editor()->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(box->MField()->isVisible());  // BorderStyle None
    box->TField()->editor()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box->MField()->borderColor(), azul);
    EXPECT_TRUE(box->MField()->isVisible());
    outro->editor()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box->MField()->borderColor(), cinza);
    EXPECT_FALSE(box->MField()->isVisible());

    box->setBorderStyle(EnumBorderStyle::Line);
    EXPECT_TRUE(box->MField()->isVisible());
}

// Destroying the control while its field has the focus: the field's focus-out runs while the
// control is half gone, and must reach none of its handlers (which would format and report it).
TEST_F(FieldBoxTest, DestroyedWithTheFocusRunsNoHandler) {
    box->setFormato(QStringLiteral("0.00"));
    box->setFieldText(QStringLiteral("12"));
    show();
    box->TField()->editor()->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(box->TField()->editor()->hasFocus());
    int notices = 0;
    QObject contexto;
    QObject::connect(box, &FieldBox::propertyChanged, &contexto, [&] { ++notices; });
    QObject::connect(box->TField(), &ui::TextBox::lostFocus, &contexto, [&] { ++notices; });
    delete box;
    box = nullptr;
    EXPECT_EQ(notices, 0);
}

TEST_F(FieldBoxTest, CaptionClickRaisesClick) {
    box->setLabelText(QStringLiteral("Usuário"));
    show();
    QSignalSpy clicks(box, &FieldBox::clicked);
    QTest::mouseClick(box->lLabel(), Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(box->lLabel()->caption(), QStringLiteral("Usuário"));
}

TEST_F(FieldBoxTest, NewInstanceAndStoredDefaultsDiffer) {
    EXPECT_FALSE(box->controlEnabled());
    EXPECT_EQ(box->borderStyle(), EnumBorderStyle::None);
    EXPECT_EQ(box->dataType(), EnumDataType::Numeric);
    EXPECT_EQ(box->labelForeColor(), QColor(Qt::black));
    EXPECT_EQ(box->fieldWidth(), 1400);

    FieldBox lido(&form);
    lido.readProperties(PropertyBag());
    EXPECT_TRUE(lido.controlEnabled());
    EXPECT_EQ(lido.borderStyle(), EnumBorderStyle::Line);
    EXPECT_EQ(lido.dataType(), EnumDataType::Character);
    EXPECT_EQ(lido.labelForeColor(), form.palette().color(QPalette::WindowText));

    PropertyBag escrito;
    lido.writeProperties(escrito);
    EXPECT_TRUE(escrito.names().isEmpty());  // nothing differs from the defaults
}

TEST_F(FieldBoxTest, PropertiesRoundTripInTheStoredOrder) {
    box->setControlEnabled(true);
    box->setBorderStyle(EnumBorderStyle::Line);
    box->setFieldWidth(2500);
    box->setLabelText(QStringLiteral("Senha"));
    box->setComboSelect(QStringLiteral("x"));
    box->setBackColor(QColor(0xE0, 0xE0, 0xE0));
    box->setMask(QStringLiteral("000"));
    box->setPassWordChar(QStringLiteral("*"));
    PropertyBag bag;
    box->writeProperties(bag);
    // DataType keeps its new-instance value, Numeric, which differs from the read default.
    EXPECT_EQ(bag.names(), (QStringList{"FieldWidth", "LabelText", "ComboSelect", "BackColor",
                                        "Mask", "DataType", "PassWordChar"}));

    FieldBox lido(&form);
    lido.readProperties(bag);
    for (const char* nome : {"Enabled", "BorderStyle", "FieldWidth", "LabelText", "ComboSelect",
                             "BackColor", "Mask", "DataType", "PassWordChar", "LabelForeColor"})
        EXPECT_EQ(lido.property(nome), box->property(nome)) << nome;
}

TEST_F(FieldBoxTest, EveryAssignmentTellsTheHost) {
    QSignalSpy notices(box, &FieldBox::propertyChanged);
    const QMetaObject* meta = box->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        notices.clear();
        p.write(box, p.read(box));
        EXPECT_TRUE(notices.contains(QVariantList{QString::fromLatin1(p.name())})) << p.name();
    }
}

TEST_F(FieldBoxTest, ListOpensAtTheControlsRightEdgeAndItsStripMaximises) {
    box->setComboSelect(QStringLiteral("x"));
    box->setComboWidth(1400);
    show();
    QTest::mouseClick(box->iDown(), Qt::LeftButton);
    FormList* lista = box->m_List();
    ASSERT_EQ(lista->parentWidget(), &form);  // laid into the window that holds the control
    const QRect controle = box->geometry();
    EXPECT_EQ(lista->geometry(),
              QRect(controle.right() + 1 - 100 - 4, controle.top() - 12, 100, 93));

    QTest::mouseClick(lista->Image1(), Qt::LeftButton, {}, QPoint(10, 4));
    EXPECT_TRUE(lista->maximizado());
    EXPECT_EQ(lista->geometry(), form.rect());
    QTest::mouseClick(lista->Image1(), Qt::LeftButton, {}, QPoint(10, 4));
    EXPECT_FALSE(lista->maximizado());
    EXPECT_EQ(lista->width(), 100);
}
