#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "core/modIni.h"
#include "core/modLayout.h"
#include "platform/settings/Paths.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/TextBox.h"

namespace {

namespace ui = platform::ui;

// A maintenance form as the layout sees it: toolbar-less, with the viewport, the field panel,
// the bottom bar with confirm, cancel and exit, optional fixed buttons and both bars, whose
// handlers move the panel as the pattern forms' handlers do. Pixel-exact sizes (multiples of
// 15 twips) keep the client area's arithmetic exact.
class FormTeste {
public:
    explicit FormTeste(QMdiArea* area = nullptr) {
        form = new ui::Form;
        form->setObjectName("frmTeste");
        if (area) {
            ui::addToMdiArea(*area, *form);
        } else {
            dono.reset(form);
        }
        for (int i = 0; i < 3; ++i) {
            auto* painel = new ui::PictureBox(form);
            painel->setBorderStyle(0);
            picPaineis.add(i, painel);
        }
        picPaineis[1]->setParent(picPaineis[0]);
        for (int i : {13, 14, 17}) {
            auto* botao = new ui::CommandButton(picPaineis[2]);
            ui::setWidth(*botao, 1365);
            cmdBotoes.add(i, botao);
        }
        vscBarra = new ui::VScrollBar(form);
        ui::setWidth(*vscBarra, 255);
        hscBarra = new ui::HScrollBar(form);
        QObject::connect(vscBarra, &ui::ScrollBar::changed, form, [this] {
            const double v = vscBarra->value();
            ui::setTop(*picPaineis[1], Rolagem < 1 ? -v : -(Rolagem / double(vscBarra->max()) * v));
            valoresV.push_back(vscBarra->value());
        });
        QObject::connect(hscBarra, &ui::ScrollBar::changed, form, [this] {
            ui::setLeft(*picPaineis[1], -10.0 * hscBarra->value());
            valoresH.push_back(hscBarra->value());
        });
        layout = {form, &picPaineis, &cmdBotoes, &cmdBotoesFixos, vscBarra, hscBarra};

        // The bank registry's design: client 10890 x 5340, viewport at (20, 345), bar 525 high.
        ui::move(*picPaineis[0], 20, 345, 10605, 4780);
        ui::move(*picPaineis[1], 0, 0, 10590, 4425);
        ui::move(*picPaineis[2], 0, 4815, 10890, 525);
    }

    ~FormTeste() {
        if (!dono) delete form->subWindow();  // an MDI child goes with its subwindow
    }
    FormTeste(const FormTeste&) = delete;
    FormTeste& operator=(const FormTeste&) = delete;

    void cliente(double largura, double altura) {
        form->resize(ui::toPixelsX(largura), ui::toPixelsY(altura));
    }

    ui::TextBox* campo(QWidget* container, double esquerda, double topo, double largura,
                       double altura) {
        auto* t = new ui::TextBox(container);
        ui::move(*t, esquerda, topo, largura, altura);
        return t;
    }

    ui::PictureBox& p(int i) { return *picPaineis[i]; }

    std::unique_ptr<ui::Form> dono;
    ui::Form* form = nullptr;
    ui::ControlArray<ui::PictureBox> picPaineis;
    ui::ControlArray<ui::CommandButton> cmdBotoes;
    ui::ControlArray<ui::CommandButton> cmdBotoesFixos;
    ui::VScrollBar* vscBarra = nullptr;
    ui::HScrollBar* hscBarra = nullptr;
    qint32 Rolagem = 0;
    core::FormularioLayout layout;
    std::vector<int> valoresV;
    std::vector<int> valoresH;
};

TEST(AjustaBotoes, PlacesConfirmCancelAndExit) {
    FormTeste f;
    f.cliente(10005, 5340);
    ui::setWidth(f.p(2), 7000);  // the bar follows the form's width
    for (int i : {13, 14, 17}) ui::setWidth(*f.cmdBotoes[i], 1000);

    ASSERT_TRUE(core::AjustaBotoes(f.layout, f.Rolagem));
    EXPECT_DOUBLE_EQ(ui::width(f.p(2)), 10005);
    EXPECT_DOUBLE_EQ(ui::left(*f.cmdBotoes[13]), 3992.5);
    EXPECT_DOUBLE_EQ(ui::left(*f.cmdBotoes[14]), 5002.5);
    EXPECT_DOUBLE_EQ(ui::left(*f.cmdBotoes[17]), 8995);

    ASSERT_TRUE(core::AjustaBotoesH(f.layout, f.Rolagem));
    EXPECT_DOUBLE_EQ(ui::left(*f.cmdBotoes[13]), 0);
    EXPECT_DOUBLE_EQ(ui::left(*f.cmdBotoes[14]), 1010);
    EXPECT_DOUBLE_EQ(ui::left(*f.cmdBotoes[17]), 8995);
}

// A taller or shorter form keeps the bottom bar at its bottom, below the viewport and the bar;
// the form cannot be made smaller than its bars and buttons need side by side.
TEST(AjustaBotoes, BottomBarKeepsToTheBottomAndNothingOverlaps) {
    FormTeste f;
    ui::setHeight(f.p(1), 9000);  // the vertical bar shows
    for (auto [largura, altura] :
         {std::pair{10890.0, 5340.0}, {16000.0, 9000.0}, {10890.0, 3000.0}, {300.0, 300.0}}) {
        SCOPED_TRACE(QString("%1 x %2").arg(largura).arg(altura).toStdString());
        f.cliente(largura, altura);
        ASSERT_TRUE(core::AjustaBotoes(f.layout, f.Rolagem));
        const QRect barra = f.p(2).geometry();
        EXPECT_EQ(barra.bottom(), f.form->contentsRect().bottom());
        EXPECT_FALSE(barra.intersects(f.p(0).geometry()));
        EXPECT_FALSE(barra.intersects(f.vscBarra->geometry()));
        EXPECT_FALSE(f.p(0).geometry().intersects(f.vscBarra->geometry()));
        EXPECT_EQ(f.vscBarra->geometry().top(), f.p(0).geometry().top());
        EXPECT_LT(f.cmdBotoes[14]->geometry().right(), f.cmdBotoes[17]->geometry().left());
    }
    // The last size was below the minimum: the form took its minimum instead.
    EXPECT_EQ(f.form->size(), f.form->minimumSize());
    EXPECT_EQ(f.form->minimumWidth(), ui::toPixelsX(2 * (1365 + 10) + 2 * (1365 + 10)));
    EXPECT_EQ(f.form->minimumHeight(), ui::toPixelsY(345 + 525 + 50));
}

TEST(AjustaBotoes, MinimisedFormIsLeftAsItIs) {
    FormTeste f;
    f.cliente(10890, 5340);
    f.form->setFormState(ui::Form::Minimized);
    ASSERT_TRUE(core::AjustaBotoes(f.layout, f.Rolagem));
    ASSERT_TRUE(core::AjustaBotoesH(f.layout, f.Rolagem));
    EXPECT_DOUBLE_EQ(ui::left(*f.cmdBotoes[13]), 0);
    EXPECT_DOUBLE_EQ(ui::height(f.p(0)), 4780);
}

TEST(AjustaBotoes, RefusesAFormWithoutItsControls) {
    FormTeste f;
    f.cliente(10890, 5340);
    core::FormularioLayout semBarra = f.layout;
    semBarra.vscBarra = nullptr;
    EXPECT_FALSE(core::AjustaBotoes(semBarra, f.Rolagem));
    f.cmdBotoes.unload(17);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(core::AjustaBotoes(f.layout, f.Rolagem));
    EXPECT_FALSE(core::AjustaBotoesH(f.layout, f.Rolagem));
    EXPECT_DOUBLE_EQ(ui::height(f.p(0)), 4780);  // nothing was touched
}

TEST(AjustaBotoes, TallPanelScrollsBeyondTheBarsRange) {
    FormTeste f;
    f.cliente(10890, 5340);
    // Viewport: 5340 - 525 - 345 - 25 = 4445 high; the panel is 40000 taller.
    ui::setHeight(f.p(1), 44445);
    ui::setTop(f.p(1), 300);  // left over from centring

    ASSERT_TRUE(core::AjustaBotoes(f.layout, f.Rolagem));
    EXPECT_DOUBLE_EQ(ui::height(f.p(0)), 4445);
    EXPECT_TRUE(ui::visibleFlag(*f.vscBarra));
    EXPECT_DOUBLE_EQ(ui::height(*f.vscBarra), ui::height(f.p(0)));
    EXPECT_DOUBLE_EQ(ui::top(*f.vscBarra), 345);
    EXPECT_DOUBLE_EQ(ui::left(*f.vscBarra), 10890 - 255);
    EXPECT_DOUBLE_EQ(ui::width(f.p(0)), 10890 - 255 - 50);
    EXPECT_EQ(f.vscBarra->max(), 32767);
    EXPECT_EQ(f.Rolagem, 40000);
    EXPECT_DOUBLE_EQ(ui::top(f.p(1)), 0);

    f.vscBarra->setValue(16384);
    EXPECT_NEAR(ui::top(f.p(1)), -20000.6, 0.05);
    f.vscBarra->setValue(32767);
    EXPECT_DOUBLE_EQ(ui::top(f.p(1)), -40000);
}

TEST(AjustaBotoes, ShrinkingPanelKeepsBarAndPanelTogether) {
    FormTeste f;
    f.cliente(10890, 5340);
    ui::setHeight(f.p(1), 4445 + 2000);
    ASSERT_TRUE(core::AjustaBotoes(f.layout, f.Rolagem));
    f.vscBarra->setValue(1500);

    ui::setHeight(f.p(1), 4445 + 1000);
    ASSERT_TRUE(core::AjustaBotoes(f.layout, f.Rolagem));
    EXPECT_EQ(f.vscBarra->max(), 1000);
    EXPECT_EQ(f.vscBarra->value(), 1000);
    EXPECT_DOUBLE_EQ(ui::top(f.p(1)), -1000);

    // From a scaled bar at its end to an unscaled one: the panel follows the new scale.
    ui::setHeight(f.p(1), 4445 + 50000);
    ASSERT_TRUE(core::AjustaBotoes(f.layout, f.Rolagem));
    f.vscBarra->setValue(32767);
    EXPECT_DOUBLE_EQ(ui::top(f.p(1)), -50000);
    ui::setHeight(f.p(1), 4445 + 20000);
    ASSERT_TRUE(core::AjustaBotoes(f.layout, f.Rolagem));
    EXPECT_EQ(f.Rolagem, 0);
    EXPECT_EQ(f.vscBarra->value(), 20000);
    EXPECT_DOUBLE_EQ(ui::top(f.p(1)), -20000);

    // A scaled bar whose value stays while the hidden height grows: the panel follows too.
    ui::setHeight(f.p(1), 4445 + 40000);
    ASSERT_TRUE(core::AjustaBotoes(f.layout, f.Rolagem));
    f.vscBarra->setValue(16384);
    ui::setHeight(f.p(1), 4445 + 50000);
    ASSERT_TRUE(core::AjustaBotoes(f.layout, f.Rolagem));
    EXPECT_EQ(f.vscBarra->value(), 16384);
    EXPECT_NEAR(ui::top(f.p(1)), -25000.8, 0.05);
}

TEST(AjustaBotoes, PanelThatFitsIsCentred) {
    FormTeste f;
    f.cliente(10890, 5340);
    ui::setHeight(f.p(1), 3000);
    ui::setWidth(f.p(1), 9000);

    ASSERT_TRUE(core::AjustaBotoes(f.layout, f.Rolagem));
    EXPECT_FALSE(ui::visibleFlag(*f.vscBarra));
    EXPECT_DOUBLE_EQ(ui::width(f.p(0)), 10890 - 30);
    EXPECT_DOUBLE_EQ(ui::top(f.p(1)), (ui::scaleHeight(f.p(0)) - 3000) / 2);
    EXPECT_DOUBLE_EQ(ui::left(f.p(1)), (ui::scaleWidth(f.p(0)) - 9000) / 2);
    EXPECT_EQ(f.Rolagem, 0);
    EXPECT_TRUE(f.valoresV.empty());

    // With the bar away from 0, setting it back runs the handler: the panel ends at the top.
    ui::setHeight(f.p(1), 9000);
    ASSERT_TRUE(core::AjustaBotoes(f.layout, f.Rolagem));
    f.vscBarra->setValue(500);
    ui::setHeight(f.p(1), 3000);
    ASSERT_TRUE(core::AjustaBotoes(f.layout, f.Rolagem));
    EXPECT_EQ(f.vscBarra->value(), 0);
    EXPECT_DOUBLE_EQ(ui::top(f.p(1)), 0);
    EXPECT_DOUBLE_EQ(ui::left(f.p(1)), (ui::scaleWidth(f.p(0)) - 9000) / 2);
}

struct CasoGrade {
    double largura;
    int maximo;
    int pequena;
    int grande;
    bool habilitada;
};

TEST(AjustaBotoesH, FitsViewportAndHorizontalBar) {
    FormTeste f;
    f.cliente(10890, 5340);
    ASSERT_TRUE(core::AjustaBotoesH(f.layout, f.Rolagem));
    EXPECT_DOUBLE_EQ(ui::height(f.p(0)), 5340 - 525 - 345 - 265);
    EXPECT_DOUBLE_EQ(ui::width(f.p(0)), 10890 - 20 - 10);
    EXPECT_DOUBLE_EQ(ui::height(f.p(1)), ui::scaleHeight(f.p(0)));
    EXPECT_DOUBLE_EQ(ui::width(*f.hscBarra), 10890 - 20 - 10);
    EXPECT_DOUBLE_EQ(ui::top(*f.hscBarra), 345 + 4205 + 30);

    const CasoGrade casos[] = {
        {10860 + 500, 50, 1, 5, true},
        {10860 + 20000, 2000, 20, 200, true},
        {10860, 0, 1, 1, true},
        {5000, 0, 1, 1, false},
    };
    for (const auto& caso : casos) {
        ui::setWidth(f.p(1), caso.largura);
        ui::setLeft(f.p(1), 1234);
        ASSERT_TRUE(core::AjustaBotoesH(f.layout, f.Rolagem));
        EXPECT_EQ(f.hscBarra->max(), caso.maximo) << caso.largura;
        EXPECT_EQ(f.hscBarra->smallChange(), caso.pequena) << caso.largura;
        EXPECT_EQ(f.hscBarra->largeChange(), caso.grande) << caso.largura;
        EXPECT_EQ(ui::enabledFlag(*f.hscBarra), caso.habilitada) << caso.largura;
        EXPECT_DOUBLE_EQ(ui::left(f.p(1)), 0) << caso.largura;
    }

    ui::setWidth(f.p(1), 10860 + 20000);
    ASSERT_TRUE(core::AjustaBotoesH(f.layout, f.Rolagem));
    f.hscBarra->setValue(30);
    ui::setLeft(f.p(1), 0);
    ASSERT_TRUE(core::AjustaBotoesH(f.layout, f.Rolagem));
    EXPECT_DOUBLE_EQ(ui::left(f.p(1)), -300);
}

// The grid layout's form is never narrower than its three buttons side by side.
TEST(AjustaBotoesH, NarrowClientAreaKeepsTheButtonsApart) {
    FormTeste f;
    f.layout.vscBarra = nullptr;
    f.cliente(150, 5340);
    ASSERT_TRUE(core::AjustaBotoesH(f.layout, f.Rolagem));
    EXPECT_EQ(f.form->width(), ui::toPixelsX(3 * (1365 + 10)));
    EXPECT_LT(f.cmdBotoes[14]->geometry().right(), f.cmdBotoes[17]->geometry().left());
    EXPECT_GE(ui::width(f.p(0)), 0);
}

TEST(AjustaBotoesFilhos, CentresTheVisibleFixedButtons) {
    FormTeste f;
    f.cliente(10890, 5340);
    ui::setWidth(f.p(2), 9990);
    for (int i = 0; i < 3; ++i) {
        auto* botao = new ui::CommandButton(&f.p(2));
        ui::move(*botao, 0, 77, 1500, 525);
        f.cmdBotoesFixos.add(i, botao);
    }

    ASSERT_TRUE(core::AjustaBotoesFilhos(f.layout));
    EXPECT_DOUBLE_EQ(ui::left(*f.cmdBotoesFixos[0]), 2730);
    EXPECT_DOUBLE_EQ(ui::left(*f.cmdBotoesFixos[1]), 4240);
    EXPECT_DOUBLE_EQ(ui::left(*f.cmdBotoesFixos[2]), 5750);
    EXPECT_DOUBLE_EQ(ui::top(*f.cmdBotoesFixos[2]), 77);

    f.cmdBotoesFixos[1]->setVisible(false);
    ASSERT_TRUE(core::AjustaBotoesFilhos(f.layout));
    EXPECT_DOUBLE_EQ(ui::left(*f.cmdBotoesFixos[0]), 3485);
    EXPECT_DOUBLE_EQ(ui::left(*f.cmdBotoesFixos[2]), 4995);

    // Wider in sum than the bar: from 0, running off its right end.
    f.cmdBotoesFixos[1]->setVisible(true);
    for (int i = 0; i < 3; ++i) ui::setWidth(*f.cmdBotoesFixos[i], 4000);
    ASSERT_TRUE(core::AjustaBotoesFilhos(f.layout));
    EXPECT_DOUBLE_EQ(ui::left(*f.cmdBotoesFixos[0]), 0);
    EXPECT_DOUBLE_EQ(ui::left(*f.cmdBotoesFixos[1]), 4010);
    EXPECT_DOUBLE_EQ(ui::left(*f.cmdBotoesFixos[2]), 8020);
}

class AjustaPosicaoTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.cliente(10890, 5340);  // viewport 4445 high
        ui::setHeight(f.p(1), 4445 + 20000);
        ASSERT_TRUE(core::AjustaBotoes(f.layout, f.Rolagem));
    }

    std::vector<int> posiciona(QWidget& campo, int valorInicial) {
        f.vscBarra->setValue(valorInicial);
        f.valoresV.clear();
        EXPECT_TRUE(core::AjustaPosicao(f.layout, campo));
        return f.valoresV;
    }

    FormTeste f;
};

TEST_F(AjustaPosicaoTest, ScrollsUpInStepsOfTheFieldsHeight) {
    auto* campo = f.campo(&f.p(1), 1810, 700, 540, 285);
    EXPECT_EQ(posiciona(*campo, 1000), (std::vector<int>{715, 430}));
    EXPECT_DOUBLE_EQ(ui::top(f.p(1)), -430);

    auto* primeiro = f.campo(&f.p(1), 1810, 0, 540, 285);
    EXPECT_EQ(posiciona(*primeiro, 250), (std::vector<int>{0}));
}

TEST_F(AjustaPosicaoTest, ScrollsDownUntilTheFieldsBottomShows) {
    auto* campo = f.campo(&f.p(1), 1810, 6000, 540, 300);
    EXPECT_EQ(posiciona(*campo, 0), (std::vector<int>{300, 600, 900, 1200, 1500, 1800, 2100}));

    // A field in a frame is placed by the frame's top and its own.
    auto* quadro = new ui::Frame(&f.p(1));
    quadro->setObjectName("fmeFrames");
    ui::move(*quadro, 60, 5000, 10435, 2265);
    auto* noQuadro = f.campo(quadro, 1750, 195, 1080, 315);
    EXPECT_EQ(posiciona(*noQuadro, 0), (std::vector<int>{315, 630, 945, 1260}));

    // Near the end the bar goes to its maximum at once.
    auto* ultimo = f.campo(&f.p(1), 1810, 24445 - 300, 540, 300);
    EXPECT_EQ(posiciona(*ultimo, 19900), (std::vector<int>{20000}));
}

TEST_F(AjustaPosicaoTest, FieldInViewOrCentredPanelMovesNothing) {
    auto* campo = f.campo(&f.p(1), 1810, 1200, 540, 315);
    EXPECT_TRUE(posiciona(*campo, 1000).empty());

    ui::setTop(f.p(1), 100);
    f.valoresV.clear();
    auto* abaixo = f.campo(&f.p(1), 1810, 9000, 540, 315);
    ASSERT_TRUE(core::AjustaPosicao(f.layout, *abaixo));
    EXPECT_TRUE(f.valoresV.empty());
}

TEST_F(AjustaPosicaoTest, EndsForFlatFieldsAndScaledBars) {
    // A field of no height still moves the bar, one unit at a time.
    auto* plano = f.campo(&f.p(1), 1810, 10, 540, 0);
    EXPECT_EQ(posiciona(*plano, 50).size(), 40u);
    EXPECT_DOUBLE_EQ(ui::top(f.p(1)), -10);

    // With Rolagem one bar unit moves the panel by more than a twip; the field still ends in
    // view.
    ui::setHeight(f.p(1), 4445 + 40000);
    ASSERT_TRUE(core::AjustaBotoes(f.layout, f.Rolagem));
    ASSERT_EQ(f.Rolagem, 40000);
    auto* campo = f.campo(&f.p(1), 1810, 30000, 540, 315);
    posiciona(*campo, 0);
    const double visivel = -ui::top(f.p(1));
    EXPECT_LE(visivel, 30000);
    EXPECT_GE(visivel + ui::height(f.p(0)), 30315);
}

class AjustaPosicaoHTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.cliente(10890, 5340);  // viewport 10860 wide
        ui::setWidth(f.p(1), 10860 + 20000);
        ASSERT_TRUE(core::AjustaBotoesH(f.layout, f.Rolagem));
        ASSERT_EQ(f.hscBarra->max(), 2000);
    }

    std::vector<int> posiciona(double esquerda, double largura, int valorInicial) {
        auto* campo = f.campo(&f.p(1), esquerda, 0, largura, 315);
        f.hscBarra->setValue(valorInicial);
        f.valoresH.clear();
        EXPECT_TRUE(core::AjustaPosicaoH(f.layout, *campo));
        return f.valoresH;
    }

    FormTeste f;
};

TEST_F(AjustaPosicaoHTest, ScrollsUntilTheFieldShows) {
    // Right of the band: steps of a tenth of its width until its right edge shows.
    EXPECT_EQ(posiciona(15000, 2000, 0), (std::vector<int>{200, 400, 600, 800}));
    EXPECT_DOUBLE_EQ(ui::left(f.p(1)), -8000);
    // Left of the band.
    EXPECT_EQ(posiciona(5000, 1000, 1000), (std::vector<int>{900, 800, 700, 600, 500}));
    // In view.
    EXPECT_TRUE(posiciona(3000, 1000, 0).empty());
    // Past the end: the maximum at once.
    EXPECT_EQ(posiciona(30000, 800, 1950), (std::vector<int>{2000}));
}

TEST_F(AjustaPosicaoHTest, WideFieldShowsItsLeftEdge) {
    EXPECT_EQ(posiciona(15000, 12000, 0), (std::vector<int>{1200, 2000, 800}));
    EXPECT_DOUBLE_EQ(ui::left(f.p(1)), -8000);
    // Narrower than one step: still moves one unit at a time.
    EXPECT_EQ(posiciona(10862, 3, 0), (std::vector<int>{1}));
}

class GeometriaTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        platform::settings::setProgramFolder(pasta.path());
        area.setFrameShape(QFrame::NoFrame);
        area.show();
    }
    void TearDown() override {
        ui::setMousePointer(ui::Pointer::Default);
        platform::settings::setProgramFolder(QString());
    }

    // The main window's client area in twips.
    void areaCliente(double largura, double altura) {
        area.resize(ui::toPixelsX(largura), ui::toPixelsY(altura));
        QCoreApplication::processEvents();
        ASSERT_DOUBLE_EQ(core::layout::AreaCliente(*f->form).width(), largura);
        ASSERT_DOUBLE_EQ(core::layout::AreaCliente(*f->form).height(), altura);
    }

    struct Geometria {
        double esquerda, topo, largura, altura;
    };
    Geometria geometria() const {
        return {ui::left(*f->form), ui::top(*f->form), ui::width(*f->form), ui::height(*f->form)};
    }

    QTemporaryDir pasta;
    QMdiArea area;
    std::unique_ptr<FormTeste> f = std::make_unique<FormTeste>(&area);
};

TEST_F(GeometriaTest, DesignSizeIsFittedAndCentred) {
    areaCliente(12000, 5010);
    core::AjustaFormulario(f->layout, 5845, 11010);
    const auto g = geometria();
    EXPECT_DOUBLE_EQ(g.altura, 4910);
    EXPECT_DOUBLE_EQ(g.largura, 11010);
    EXPECT_DOUBLE_EQ(g.esquerda, 495);
    EXPECT_DOUBLE_EQ(g.topo, 50);
    EXPECT_EQ(ui::mousePointer(), ui::Pointer::Hourglass);
}

TEST_F(GeometriaTest, DesignHeightGrowsByTheHiddenPanel) {
    ui::setHeight(f->p(1), ui::height(f->p(0)) + 2000);
    areaCliente(12000, 9990);  // room of 4045
    core::AjustaFormulario(f->layout, 5845, 11010);
    EXPECT_DOUBLE_EQ(geometria().altura, 5845 + 2000);

    areaCliente(12000, 7440);  // room of 1495
    core::AjustaFormulario(f->layout, 5845, 11010);
    EXPECT_DOUBLE_EQ(geometria().altura, 5845 + 1495);
    EXPECT_DOUBLE_EQ(geometria().topo, 50);
}

TEST_F(GeometriaTest, SavedGeometryIsUsedAsItIs) {
    areaCliente(12000, 5010);
    core::GravaIni("Form frmTeste Largura ", "009000");
    core::GravaIni("Form frmTeste Altura ", "007000");
    core::GravaIni("Form frmTeste Esquerda ", "-000300");
    core::GravaIni("Form frmTeste Topo ", "000120");
    core::AjustaFormulario(f->layout, 5845, 11010);
    const auto g = geometria();
    EXPECT_DOUBLE_EQ(g.largura, 9000);
    EXPECT_DOUBLE_EQ(g.altura, 7000);
    EXPECT_DOUBLE_EQ(g.esquerda, -300);
    EXPECT_DOUBLE_EQ(g.topo, 120);

    // Without a saved width: design width, centred place, saved height.
    core::GravaIni("Form frmTeste Largura ", "000000");
    areaCliente(12000, 9990);
    core::AjustaFormulario(f->layout, 5845, 11010);
    const auto h = geometria();
    EXPECT_DOUBLE_EQ(h.largura, 11010);
    EXPECT_DOUBLE_EQ(h.altura, 7000);
    EXPECT_DOUBLE_EQ(h.esquerda, 495);
    EXPECT_DOUBLE_EQ(h.topo, 2072);  // (9990 - 5845) halved, truncated

    // Unreadable values count as 0.
    core::GravaIni("Form frmTeste Altura ", "muito");
    core::GravaIni("Form frmTeste Largura ", "99999999999999");
    core::AjustaFormulario(f->layout, 5845, 11010);
    EXPECT_DOUBLE_EQ(geometria().altura, 5845);
    EXPECT_DOUBLE_EQ(geometria().largura, 11010);
}

TEST_F(GeometriaTest, SavedGeometryComesBack) {
    areaCliente(12000, 9990);
    ui::move(*f->form, -300, 120, 9000, 7005);
    core::GravaFormulario(*f->form);
    EXPECT_EQ(core::LeIni("Form frmTeste Largura "), "009000");
    EXPECT_EQ(core::LeIni("Form frmTeste Esquerda "), "-000300");

    FormTeste outro(&area);  // the same form loaded afresh
    core::AjustaFormulario(outro.layout, 5845, 11010);
    EXPECT_DOUBLE_EQ(ui::left(*outro.form), -300);
    EXPECT_DOUBLE_EQ(ui::top(*outro.form), 120);
    EXPECT_DOUBLE_EQ(ui::width(*outro.form), 9000);
    EXPECT_DOUBLE_EQ(ui::height(*outro.form), 7005);
}

TEST_F(GeometriaTest, MaximisedFormSavesItsMaximisedSize) {
    areaCliente(12000, 9990);
    f->form->showForm();
    f->form->setFormState(ui::Form::Maximized);
    const auto maximizada = geometria();
    core::GravaFormulario(*f->form);

    core::AjustaFormulario(f->layout, 5845, 11010);  // stays maximised
    EXPECT_EQ(f->form->formState(), ui::Form::Maximized);

    f->form->setFormState(ui::Form::Normal);
    core::AjustaFormulario(f->layout, 5845, 11010);
    const auto g = geometria();
    EXPECT_DOUBLE_EQ(g.largura, maximizada.largura);
    EXPECT_DOUBLE_EQ(g.altura, maximizada.altura);
    EXPECT_DOUBLE_EQ(g.esquerda, maximizada.esquerda);
    EXPECT_DOUBLE_EQ(g.topo, maximizada.topo);
}

TEST_F(GeometriaTest, KeysAndValuesOfTheGeometryRecord) {
    f->form->setObjectName("frmCADBanco");
    EXPECT_EQ(core::layout::ChaveGeometria(*f->form, "Largura"), "Form frmCADBanco Largura ");
    ui::setWidth(*f->form, 11010);
    core::GravaFormulario(*f->form);
    QFile arquivo(core::ArquivoIni());
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(arquivo.readAll().contains("FORM FRMCADBANCO LARGURA=\"011010\""));

    const std::pair<double, const char*> valores[] = {{11010, "011010"},
                                                      {-300, "-000300"},
                                                      {0, "000000"},
                                                      {1234567, "1234567"},
                                                      {12.5, "000012"}};
    for (const auto& [valor, texto] : valores)
        EXPECT_EQ(core::layout::FormataGeometria(valor), texto) << valor;
}

}  // namespace
