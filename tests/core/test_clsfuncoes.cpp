#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

#include "core/clsCaixaMensagem.h"
#include "core/clsFuncoes.h"
#include "core/modIni.h"
#include "core/modRegional.h"
#include "platform/settings/Paths.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/MousePointer.h"
#include "support/CoreFixture.h"

namespace {

namespace ui = platform::ui;
namespace MsgAnswer = platform::ui::MsgAnswer;
namespace MsgIcon = platform::ui::MsgIcon;

TEST(clsFuncoes, OwnDateLiteralsAreEmptyForWhatIsNoDate) {
    core::RegionalForcado brasil(QLocale(QLocale::Portuguese, QLocale::Brazil));
    core::clsFuncoes f;
    EXPECT_EQ(f.ParaSQLFmtData(QDate(2024, 3, 5)), "{d '2024-03-05'}");
    EXPECT_EQ(f.ParaSQLFmtData("05/03/2024"), "{d '2024-03-05'}");
    EXPECT_EQ(f.ParaSQLFmtData("abc"), "");
    EXPECT_EQ(f.ParaSQLFmtData(QVariant()), "");

    EXPECT_EQ(f.ParaSQLFmtDataHora(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))),
              "{ts '2024-03-05 14:07:09'}");
    EXPECT_EQ(f.ParaSQLFmtDataHora(QDate(2024, 3, 5)), "{ts '2024-03-05 00:00:00'}");
    EXPECT_EQ(f.ParaSQLFmtDataHora("abc"), "");

    EXPECT_EQ(f.ParaFmtData("-", true), "-");
    EXPECT_EQ(f.ParaFmtData("-", false), "");
    EXPECT_EQ(f.ParaFmtData(QDate(2024, 3, 5), false), "05/03/2024");
    EXPECT_EQ(f.ParaFmtData("xyz", true), "");
}

TEST(clsFuncoes, FmtWritesNumbersAndDatesAfterAPicture) {
    core::RegionalForcado brasil(QLocale(QLocale::Portuguese, QLocale::Brazil));
    core::clsFuncoes f;
    EXPECT_EQ(f.fmt(1234.5, "###,##0.00"), "1.234,50");
    EXPECT_EQ(f.fmt("1234,5", "0.0"), "1234,5");
    EXPECT_EQ(f.fmt(QDate(2024, 3, 5), "yyyy-mm-dd"), "2024-03-05");
    EXPECT_EQ(f.fmt("05/03/2024", "dd.mm.yyyy"), "05.03.2024");
    EXPECT_EQ(f.fmt("abc", "0.00"), "");
    EXPECT_EQ(f.fmt(QVariant(), "0.00"), "");
}

TEST(clsFuncoes, ComboSearchesTheWholeListWithoutCase) {
    ui::ComboBox combo;
    for (const char* item : {"Xyz", "ABC", "abd"}) combo.addItem(item);
    combo.setListIndex(2);  // the search does not start from the selection
    core::clsFuncoes f;
    EXPECT_EQ(f.PesqComboAprox(combo, "ab"), 1);
    EXPECT_EQ(f.PesqComboAprox(combo, "x"), 0);
    EXPECT_EQ(f.PesqComboAprox(combo, "zz"), -1);
    EXPECT_EQ(f.PesqComboExato(combo, "abd"), 2);
    EXPECT_EQ(f.PesqComboExato(combo, "ABD"), 2);
    EXPECT_EQ(f.PesqComboExato(combo, "ab"), -1);
}

TEST(clsFuncoes, CliRazSocIsSharedByEveryInstance) {
    core::clsFuncoes um;
    core::clsFuncoes outro;
    um.setCliRazSoc("Cooperativa Central");
    EXPECT_EQ(outro.CliRazSoc(), "Cooperativa Central");
    um.setCliRazSoc(QString());
}

class clsFuncoesBanco : public testsupport::CoreTest {};

TEST_F(clsFuncoesBanco, AbreRSHandsBackTheResultSet) {
    exec("DELETE FROM Parametro");  // the new database's own parameters give way to the cases
    exec("INSERT INTO Parametro VALUES (1, 5, 1, 'C', 'x')");
    core::clsFuncoes f;
    auto rs = f.AbreRS("Select * From Parametro Where CodParametro = ?", {5});
    ASSERT_TRUE(rs);
    EXPECT_TRUE(rs->updatable());
    EXPECT_FALSE(rs->isEof());

    dialogs.answerMessage(MsgAnswer::Ok, "NaoExiste");
    EXPECT_FALSE(f.AbreRS("Select * From NaoExiste"));
    EXPECT_EQ(dialogs.last().icon, MsgIcon::Exclamation);
}

TEST_F(clsFuncoesBanco, FechaRSEmptiesTheVariableAndKeepsTheErrors) {
    core::clsFuncoes f;
    auto rs = f.AbreRS("Select * From Parametro");
    ASSERT_TRUE(rs);
    core::objCon().addError({1, "erro anterior"});
    EXPECT_TRUE(f.FechaRS(rs));
    EXPECT_FALSE(rs);
    EXPECT_EQ(core::objCon().errors().size(), 1);
    EXPECT_TRUE(f.FechaRS(rs));  // already empty
}

TEST_F(clsFuncoesBanco, PropertiesReadTheProgramWideValues) {
    core::clsFuncoes f;
    core::IDUsuario = 42;
    EXPECT_EQ(f.IDUsuario(), 42);
    EXPECT_EQ(f.gTitulo(), core::gTitulo);
    EXPECT_TRUE(f.objCon().isOpen());
    EXPECT_EQ(&f.Msg(), &core::Msg());
}

// A form with toolbar buttons on picFerramenta and confirm, cancel and exit on the bottom bar.
class FormFacade : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        platform::settings::setProgramFolder(pasta.path());
        area.setFrameShape(QFrame::NoFrame);
        area.resize(ui::toPixelsX(12000), ui::toPixelsY(9990));
        area.show();
        QCoreApplication::processEvents();

        form = new ui::Form;
        form->setObjectName("frmFacade");
        ui::addToMdiArea(area, *form);
        form->resize(ui::toPixelsX(10890), ui::toPixelsY(5340));
        ferramenta = new ui::PictureBox(form);
        ui::move(*ferramenta, 0, 0, 10890, 345);
        for (int i = 0; i < 3; ++i) {
            auto* painel = new ui::PictureBox(form);
            painel->setBorderStyle(0);
            picPaineis.add(i, painel);
        }
        picPaineis[1]->setParent(picPaineis[0]);
        ui::move(*picPaineis[0], 20, 345, 10605, 4780);
        ui::move(*picPaineis[1], 0, 0, 10590, 4425);
        ui::move(*picPaineis[2], 0, 4815, 9990, 525);
        for (int i : {0, 2, 3}) botao(i, ferramenta, 450, 0);
        for (int i : {13, 14, 17}) botao(i, picPaineis[2], 1365, 7);
        cmdBotoes[2]->setVisible(false);
        vscBarra = new ui::VScrollBar(form);
        ui::setWidth(*vscBarra, 255);
        hscBarra = new ui::HScrollBar(form);
        layout = {form, &picPaineis, &cmdBotoes, nullptr, vscBarra, hscBarra};
    }

    void TearDown() override {
        ui::setMousePointer(ui::Pointer::Default);
        platform::settings::setProgramFolder(QString());
    }

    void botao(int indice, QWidget* container, double largura, double topo) {
        auto* b = new ui::CommandButton(container);
        ui::move(*b, 0, topo, largura, 315);
        cmdBotoes.add(indice, b);
    }

    QTemporaryDir pasta;
    QMdiArea area;
    ui::Form* form = nullptr;
    ui::PictureBox* ferramenta = nullptr;
    ui::ControlArray<ui::PictureBox> picPaineis;
    ui::ControlArray<ui::CommandButton> cmdBotoes;
    ui::VScrollBar* vscBarra = nullptr;
    ui::HScrollBar* hscBarra = nullptr;
    core::FormularioLayout layout;
    qint32 Rolagem = 0;
    core::clsFuncoes f;
};

TEST_F(FormFacade, AjustaBotoesCentresEveryVisibleButtonInOneRow) {
    ui::setHeight(*picPaineis[1], 4445 + 40000);
    ASSERT_TRUE(f.AjustaBotoes(layout, Rolagem));

    // Visible: 0 and 3 (450 wide), 13, 14 and 17 (1365): sum of width + 10 is 5045.
    const double inicio = (9990 - 5045) / 2.0;
    EXPECT_DOUBLE_EQ(ui::left(*cmdBotoes[0]), inicio);
    EXPECT_DOUBLE_EQ(ui::left(*cmdBotoes[3]), inicio + 460);
    EXPECT_DOUBLE_EQ(ui::left(*cmdBotoes[13]), inicio + 920);
    EXPECT_DOUBLE_EQ(ui::left(*cmdBotoes[14]), inicio + 2295);
    EXPECT_DOUBLE_EQ(ui::left(*cmdBotoes[17]), inicio + 3670);
    EXPECT_DOUBLE_EQ(ui::left(*cmdBotoes[2]), 0);  // hidden: untouched
    EXPECT_EQ(cmdBotoes[0]->parentWidget(), ferramenta);
    EXPECT_DOUBLE_EQ(ui::top(*cmdBotoes[0]), 0);
    EXPECT_DOUBLE_EQ(ui::top(*cmdBotoes[13]), 7);

    // The panels as the record layout lays them out.
    EXPECT_EQ(vscBarra->max(), 32767);
    EXPECT_EQ(Rolagem, 40000);
}

TEST_F(FormFacade, AjustaBotoesHCentresTheButtonsToo) {
    ui::setWidth(*picPaineis[1], 10860 + 500);
    ASSERT_TRUE(f.AjustaBotoesH(layout, Rolagem));
    EXPECT_DOUBLE_EQ(ui::left(*cmdBotoes[13]), (9990 - 5045) / 2.0 + 920);
    EXPECT_EQ(hscBarra->max(), 50);
}

TEST_F(FormFacade, AjustaFormularioCentresTheDesignSizeWithoutSavedGeometry) {
    core::GravaIni("Form frmFacade Largura ", "009000");
    core::GravaIni("Form frmFacade Altura ", "007000");
    ui::setHeight(*picPaineis[1], 4780 + 2000);
    ASSERT_TRUE(f.AjustaFormulario(layout, 5845, 11010));
    EXPECT_DOUBLE_EQ(ui::width(*form), 11010);
    EXPECT_DOUBLE_EQ(ui::height(*form), 7845);  // grown by the hidden panel
    EXPECT_DOUBLE_EQ(ui::left(*form), 495);
    EXPECT_DOUBLE_EQ(ui::top(*form), 1072);  // (9990 - 7845) halved, truncated
    EXPECT_EQ(ui::mousePointer(), ui::Pointer::Hourglass);

    form->showForm();
    form->setFormState(ui::Form::Maximized);
    EXPECT_FALSE(f.AjustaFormulario(layout, 5845, 11010));
    EXPECT_EQ(form->formState(), ui::Form::Maximized);
}

}  // namespace
