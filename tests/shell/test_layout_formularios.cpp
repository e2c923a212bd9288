// Every form the program registers, as the operator sees it in the main window: each caption
// fits its box and no two controls lie over each other, at the design size, larger, at its
// smallest, and after "Cascata" then "Tamanho Original"; a saved geometry the form cannot take
// is ignored. Checked with the forms' own font and with a wide fallback font.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

#include "core/modDireitos.h"
#include "core/modIni.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Form.h"
#include "platform/ui/Geometry.h"
#include "shell/IFormularioMDI.h"
#include "shell/frmPrincipal.h"
#include "shell/modMenu.h"
#include "support/CoreFixture.h"
#include "support/PastasPrograma.h"

namespace {

namespace ui = platform::ui;

QString Nome(const QWidget* w) {
    QString texto;
    if (auto* l = qobject_cast<const QLabel*>(w)) texto = l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) texto = b->text();
    return QStringLiteral("%1 %2 \"%3\" %4")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), texto)
        .arg(QStringLiteral("(%1,%2 %3x%4)")
                 .arg(w->x())
                 .arg(w->y())
                 .arg(w->width())
                 .arg(w->height()));
}

// The faults of a form as it stands: captions cut, controls laid over each other.
QStringList Falhas(QWidget& form) {
    QStringList falhas;
    for (QLabel* rotulo : form.findChildren<QLabel*>()) {
        if (!rotulo->isVisibleTo(&form) || rotulo->text().isEmpty() || !rotulo->pixmap().isNull())
            continue;
        const QFontMetrics fm(rotulo->font());
        const QRect caixa = rotulo->contentsRect();
        // A label that breaks its lines needs the height of all of them.
        const QRect preciso = rotulo->wordWrap()
                                  ? fm.boundingRect(QRect(0, 0, caixa.width(), 100000),
                                                    Qt::TextWordWrap, rotulo->text())
                                  : QRect(0, 0, fm.horizontalAdvance(rotulo->text()), fm.height());
        if (preciso.width() > caixa.width() || preciso.height() > caixa.height())
            falhas << QStringLiteral("cortado: ") + Nome(rotulo) +
                          QStringLiteral(" precisa %1x%2")
                              .arg(fm.horizontalAdvance(rotulo->text()))
                              .arg(fm.height());
    }
    QList<QWidget*> recipientes{&form};
    for (auto* p : form.findChildren<ui::PictureBox*>()) recipientes << p;
    for (auto* f : form.findChildren<ui::Frame*>()) recipientes << f;
    for (QWidget* recipiente : recipientes) {
        if (recipiente != &form && !recipiente->isVisibleTo(&form)) continue;
        // What shows of each control: a control parked outside its container is not seen.
        QList<QWidget*> filhos;
        QList<QRect> vistos;
        for (QWidget* w : recipiente->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect visto = w->geometry() & recipiente->rect();
            if (w->isWindow() || !w->isVisibleTo(&form) || visto.isEmpty()) continue;
            filhos << w;
            vistos << visto;
        }
        for (int i = 0; i < filhos.size(); ++i)
            for (int j = i + 1; j < filhos.size(); ++j)
                if (vistos[i].intersects(vistos[j]))
                    falhas << QStringLiteral("sobrepostos: ") + Nome(filhos[i]) +
                                  QStringLiteral(" e ") + Nome(filhos[j]);
    }
    return falhas;
}

class LayoutFormulariosTest : public testsupport::CoreTest,
                              public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        pastas = std::make_unique<testsupport::PastasPrograma>();
        ASSERT_TRUE(pastas->valida());
        exec("INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto) VALUES (7, 'adm', 'Adm')");
        exec("INSERT INTO GrupoxUsuario VALUES (1, 7, '2099-12-31')");
        ASSERT_TRUE(core::LoadDireitos(7, 30));
        fonteAnterior = QApplication::font();
        // The program's own choice, and the widest case: a machine with none of the narrow
        // families gets the desktop's (here a wide one).
        ui::setFormFont(GetParam() ? ui::chooseFormFont(QApplication::font())
                                   : ui::formFontOf(QFont(QStringLiteral("DejaVu Sans"))));
        janela = std::make_unique<shell::frmPrincipal>();
        janela->resize(1400, 1000);
        janela->show();
    }
    void TearDown() override {
        janela.reset();
        ui::setFormFont({});
        QApplication::setFont(fonteAnterior);
        pastas.reset();
        CoreTest::TearDown();
    }

    // Opens a registered form through the dispatcher, as its menu entry does; one that no menu
    // entry opens, by its own name.
    ui::Form* abre(const QString& nomeFormulario) {
        bool aberto = false;
        bool listado = false;
        for (const shell::EntradaDespacho& e : shell::ListaDespacho()) {
            if (e.formulario.compare(nomeFormulario, Qt::CaseInsensitive) != 0) continue;
            listado = true;
            aberto = janela->Formularios().AbreFormulario(e.nome);
            break;
        }
        if (!listado) aberto = janela->Formularios().AbreRegistrado(nomeFormulario);
        return aberto ? qobject_cast<ui::Form*>(janela->Formularios().Instancia(nomeFormulario))
                      : nullptr;
    }

    void verifica(ui::Form& form, const char* momento) {
        QCoreApplication::processEvents();
        const QStringList falhas = Falhas(form);
        EXPECT_TRUE(falhas.isEmpty()) << form.caption().toStdString() << ", " << momento << ":\n"
                                      << falhas.join('\n').toStdString();
    }

    std::unique_ptr<testsupport::PastasPrograma> pastas;
    QFont fonteAnterior;
    std::unique_ptr<shell::frmPrincipal> janela;
};

TEST_P(LayoutFormulariosTest, EveryRegisteredFormFitsItsCaptionsAndOverlapsNothing) {
    const QStringList nomes = shell::FormulariosRegistrados();
    ASSERT_FALSE(nomes.isEmpty());
    for (const QString& nome : nomes) {
        SCOPED_TRACE(nome.toStdString());
        // A modal window is checked while it is up: it has no place in the MDI area.
        bool modal = false;
        dialogs.answerModal([&](QWidget& janelaModal) {
            modal = true;
            if (auto* f = qobject_cast<ui::Form*>(&janelaModal)) verifica(*f, "modal");
            return 0;
        });
        ui::Form* form = abre(nome);
        ASSERT_NE(form, nullptr) << "cannot be opened: " << nome.toStdString();
        if (modal) continue;
        dialogs.clear();
        QMdiSubWindow* sub = form->subWindow();
        ASSERT_NE(sub, nullptr);
        shell::ChamaMembro(form, shell::MembroMDI::MostraIndicadores);
        verifica(*form, "design size");
        const QSize desenho = sub->size();

        sub->resize(desenho * 3 / 2);
        verifica(*form, "larger");
        sub->resize(40, 40);
        EXPECT_GT(sub->width(), 40);
        verifica(*form, "smallest");

        janela->mnuJanelaCascata_Click();
        verifica(*form, "cascaded");
        janela->mnuTamanhoOriginal_Click();
        verifica(*form, "original size");
        // The design size; taller only by the panel's hidden part, when there is room.
        EXPECT_EQ(sub->width(), desenho.width());
        EXPECT_GE(sub->height(), desenho.height());
        shell::ChamaMembro(form, shell::MembroMDI::Esconder);
    }
}

// A geometry saved at a size the form cannot take brings back the design size, not a broken
// layout; one it can take is honoured.
TEST_P(LayoutFormulariosTest, SavedGeometryThatCannotBeHonouredIsIgnored) {
    ui::Form* form = abre(QStringLiteral("frmCADBanco"));
    ASSERT_NE(form, nullptr);
    const QSize desenho = form->subWindow()->size();
    const auto grava = [](const char* largura, const char* altura) {
        core::GravaIni("Form frmCADBanco Largura ", largura);
        core::GravaIni("Form frmCADBanco Altura ", altura);
        core::GravaIni("Form frmCADBanco Esquerda ", "000000");
        core::GravaIni("Form frmCADBanco Topo ", "000000");
    };
    grava("001500", "000900");
    janela->mnuTamanhoOriginal_Click();
    EXPECT_EQ(form->subWindow()->size(), desenho);
    verifica(*form, "after a saved geometry too small");

    grava("013000", "007000");
    janela->mnuTamanhoOriginal_Click();
    EXPECT_DOUBLE_EQ(ui::width(*form), 13000);
    EXPECT_DOUBLE_EQ(ui::height(*form), 7000);
    verifica(*form, "after a saved larger geometry");
}

INSTANTIATE_TEST_SUITE_P(Fontes, LayoutFormulariosTest, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "FormsFont" : "WideFallback");
});

}  // namespace
