#include "core/modLayout.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRectF>
#include <QScreen>
#include <QSizeF>
#include <cmath>
#include <limits>

#include "core/PerfilRotinas.h"
#include "core/modConversao.h"
#include "core/modIni.h"
#include "platform/ui/Control.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/MousePointer.h"

namespace core {

namespace ui = platform::ui;

namespace {

// Confirm, cancel and exit on the bottom bar.
constexpr int BotaoConfirmar = 13;
constexpr int BotaoCancelar = 14;
constexpr int BotaoSair = 17;

// The vertical bar's range; Rolagem carries the panel's hidden height beyond it.
constexpr int MaximoBarra = 32767;

struct Paineis {
    ui::PictureBox* p0 = nullptr;
    ui::PictureBox* p1 = nullptr;
    ui::PictureBox* p2 = nullptr;
    bool completos() const { return p0 && p1 && p2; }
};

Paineis PegaPaineis(const FormularioLayout& f) {
    if (!f.picPaineis) return {};
    return {f.picPaineis->at(0), f.picPaineis->at(1), f.picPaineis->at(2)};
}

struct BotoesBarra {
    ui::CommandButton* confirmar = nullptr;
    ui::CommandButton* cancelar = nullptr;
    ui::CommandButton* sair = nullptr;
    bool completos() const { return confirmar && cancelar && sair; }
};

BotoesBarra PegaBotoes(const FormularioLayout& f) {
    if (!f.cmdBotoes) return {};
    return {f.cmdBotoes->at(BotaoConfirmar), f.cmdBotoes->at(BotaoCancelar),
            f.cmdBotoes->at(BotaoSair)};
}

int ParaInt(qint64 valor) {
    const qint64 menor = std::numeric_limits<int>::min();
    const qint64 maior = std::numeric_limits<int>::max();
    return static_cast<int>(qBound(menor, valor, maior));
}

// The place of a control in the field panel's inner area, whatever containers lie between:
// each container adds its own place and, for a bordered one, its border.
bool PosicaoNoPainel(const QWidget& controle, const QWidget& painel, double& esquerda,
                     double& topo) {
    esquerda = ui::left(controle);
    topo = ui::top(controle);
    for (const QWidget* c = controle.parentWidget(); c; c = c->parentWidget()) {
        if (c == &painel) return true;
        if (c->isWindow()) return false;
        if (auto* quadro = qobject_cast<const QFrame*>(c)) {
            esquerda += ui::toTwipsX(quadro->contentsRect().left());
            topo += ui::toTwipsY(quadro->contentsRect().top());
        }
        esquerda += ui::left(*c);
        topo += ui::top(*c);
    }
    return false;
}

// One step of the scrolling loops: the bar moves by `passo` (sentido -1 or +1), at least one
// unit, so the loop always progresses (a field narrower than a step would otherwise never move
// the panel); past an end it goes to that end. False when the loop must stop: the end was
// reached, or the bar did not move.
bool Rola(ui::ScrollBar& barra, double passo, int sentido) {
    const int antes = barra.value();
    const double alvo = antes + sentido * passo;
    if (alvo < barra.min()) {
        barra.setValue(barra.min());
        return false;
    }
    if (alvo > barra.max()) {
        barra.setValue(barra.max());
        return false;
    }
    qint64 novo = layout::Arredonda(alvo);
    if (novo == antes) novo += sentido;
    barra.setValue(qBound(barra.min(), ParaInt(novo), barra.max()));
    return barra.value() != antes;
}

qint32 LeGeometria(const ui::Form& formulario, const QString& sufixo) {
    const double valor = std::round(ParaDbl(LeIni(layout::ChaveGeometria(formulario, sufixo))));
    // An unreadable key counts as 0.
    if (!std::isfinite(valor) || valor < std::numeric_limits<qint32>::min() ||
        valor > std::numeric_limits<qint32>::max())
        return 0;
    return static_cast<qint32>(valor);
}

}  // namespace

namespace layout {

QRectF AreaCliente(const ui::Form& formulario) {
    if (QMdiSubWindow* sub = formulario.subWindow()) {
        if (QMdiArea* area = sub->mdiArea()) {
            const QSize tamanho = area->viewport()->size();
            return {0, 0, ui::toTwipsX(tamanho.width()), ui::toTwipsY(tamanho.height())};
        }
    }
    if (!formulario.isWindow() && formulario.parentWidget()) {
        const QRect interna = formulario.parentWidget()->contentsRect();
        return {0, 0, ui::toTwipsX(interna.width()), ui::toTwipsY(interna.height())};
    }
    const QScreen* tela =
        formulario.screen() ? formulario.screen() : QGuiApplication::primaryScreen();
    if (!tela) return {};
    const QRect disponivel = tela->availableGeometry();
    return {ui::toTwipsX(disponivel.x()), ui::toTwipsY(disponivel.y()),
            ui::toTwipsX(disponivel.width()), ui::toTwipsY(disponivel.height())};
}

qint64 Arredonda(double Valor) {
    if (!std::isfinite(Valor)) return 0;
    return static_cast<qint64>(std::nearbyint(Valor));  // default mode: halves to even
}

QString NomeFormulario(const ui::Form& Formulario) {
    const QString nome = Formulario.objectName();
    return nome.isEmpty() ? QString::fromLatin1(Formulario.metaObject()->className()) : nome;
}

QString ChaveGeometria(const ui::Form& Formulario, const QString& Sufixo) {
    return QStringLiteral("Form ") + NomeFormulario(Formulario) + u' ' + Sufixo + u' ';
}

QString FormataGeometria(double Valor) {
    const qint64 valor = Arredonda(Valor);
    const QString digitos =
        QStringLiteral("%1").arg(valor < 0 ? -valor : valor, 6, 10, QChar(u'0'));
    return valor < 0 ? u'-' + digitos : digitos;
}

qint32 AjustaAltura(const FormularioLayout& ObjForm, qint32 Alt, double H) {
    if (H - 100 < Alt) return ParaInt(Arredonda(H - 100));
    const Paineis p = PegaPaineis(ObjForm);
    if (!p.p0 || !p.p1) return Alt;
    const double oculto = ui::height(*p.p1) - ui::height(*p.p0);
    if (oculto <= 0) return Alt;
    const double espaco = H - Alt - 100;
    return ParaInt(Alt + (espaco > oculto ? Arredonda(oculto) : Arredonda(espaco)));
}

void CentraBotoes(ui::ControlArray<ui::CommandButton>& Botoes, double LarguraInterna) {
    double soma = 0;
    Botoes.forEach([&](int, ui::CommandButton* botao) {
        if (ui::visibleFlag(*botao)) soma += ui::width(*botao) + 10;
    });
    // The trailing 10 of the sum leaves the row 5 twips left of the exact centre.
    double posicao = qMax(0.0, (LarguraInterna - soma) / 2);
    Botoes.forEach([&](int, ui::CommandButton* botao) {
        if (!ui::visibleFlag(*botao)) return;
        ui::setLeft(*botao, posicao);
        posicao += ui::width(*botao) + 10;
    });
}

void AjustaPaineisV(const FormularioLayout& ObjForm, qint32& Rolagem) {
    const Paineis p = PegaPaineis(ObjForm);
    ui::Form& form = *ObjForm.Formulario;
    ui::VScrollBar& barra = *ObjForm.vscBarra;
    const double larguraCliente = ui::scaleWidth(form);
    const double alturaCliente = ui::scaleHeight(form);
    const double alturaBarraInferior = ui::height(*p.p2);

    ui::setHeight(*p.p0, qMax(0.0, alturaCliente - alturaBarraInferior - ui::top(*p.p0) - 25));
    // The bar stands beside the viewport, between the toolbar and the bottom bar.
    ui::move(barra, larguraCliente - ui::width(barra), ui::top(*p.p0), -1, ui::height(*p.p0));

    if (ui::height(*p.p1) > ui::height(*p.p0)) {
        if (ui::top(*p.p1) > 0) ui::setTop(*p.p1, 0);  // left over from centring
        barra.setVisible(true);
        ui::setWidth(*p.p0, ui::width(*p.p2) - ui::width(barra) - 50);
        const auto guardado = static_cast<qint16>(barra.value());
        const double oculto = ui::height(*p.p1) - ui::height(*p.p0);
        // Rolagem first: a maximum below the bar's value moves the bar at once, and the scroll
        // handler must then already scale by the new hidden height.
        int maximo;
        if (oculto > MaximoBarra) {
            Rolagem = ParaInt(Arredonda(oculto));
            maximo = MaximoBarra;
        } else {
            Rolagem = 0;
            maximo = ParaInt(Arredonda(oculto));
        }
        barra.setMax(maximo);
        barra.setValue(guardado > maximo ? maximo : guardado);
        // When the value stayed while the scale changed, the handler did not run: put the
        // panel where it would have put it.
        const double v = barra.value();
        ui::setTop(*p.p1, Rolagem < 1 ? -v : -(static_cast<double>(Rolagem) / maximo * v));
    } else {
        barra.setVisible(false);
        ui::setWidth(*p.p0, ui::width(*p.p2) - 30);
        ui::setTop(*p.p1, qMax(0.0, (ui::scaleHeight(*p.p0) - ui::height(*p.p1)) / 2));
        // After centring: a bar that was not at 0 runs the handler, which puts the panel back
        // at top 0.
        barra.setValue(0);
        Rolagem = 0;
    }
    ui::setLeft(*p.p1, qMax(0.0, (ui::scaleWidth(*p.p0) - ui::width(*p.p1)) / 2));
}

void AjustaPaineisH(const FormularioLayout& ObjForm) {
    const Paineis p = PegaPaineis(ObjForm);
    ui::Form& form = *ObjForm.Formulario;
    ui::HScrollBar& barra = *ObjForm.hscBarra;
    const double larguraCliente = ui::scaleWidth(form);
    const double alturaCliente = ui::scaleHeight(form);
    const double esquerdaP0 = ui::left(*p.p0);

    // The 265 leaves room for the horizontal bar.
    ui::setHeight(*p.p0, qMax(0.0, alturaCliente - ui::height(*p.p2) - ui::top(*p.p0) - 265));
    // A client area narrower than the viewport's left gives it no width at all.
    ui::setWidth(*p.p0, qMax(0.0, larguraCliente - esquerdaP0 - 10));
    ui::setHeight(*p.p1, ui::scaleHeight(*p.p0));

    ui::setWidth(barra,
                 larguraCliente - esquerdaP0 - 200 < 0 ? 0.0 : larguraCliente - esquerdaP0 - 10);
    ui::setTop(barra, ui::top(*p.p0) + ui::height(*p.p0) + 30);
    // A style whose bars are thicker than the room left above the bottom bar gets a thinner one.
    const double espacoBarra = ui::top(*p.p2) - ui::top(barra);
    if (ui::height(barra) > espacoBarra) ui::setHeight(barra, qMax(0.0, espacoBarra));

    // Steps of 10 twips. Unlike the vertical bar this one has no 32767 cap: the platform's bar
    // takes any range, so a panel of any width stays reachable.
    const qint64 maximo = Arredonda((ui::width(*p.p1) - ui::width(*p.p0)) / 10);
    const qint64 pequena = Arredonda(maximo / 100.0);
    const qint64 grande = Arredonda(maximo / 10.0);
    barra.setSmallChange(pequena >= 1 ? ParaInt(pequena) : 1);
    barra.setLargeChange(grande >= 1 ? ParaInt(grande) : 1);
    if (maximo < 0) {
        barra.setMax(0);
        barra.setEnabled(false);
        ui::setLeft(*p.p1, 0);
    } else {
        barra.setMax(ParaInt(maximo));
        ui::setLeft(*p.p1, -10.0 * barra.value());
        barra.setEnabled(true);
    }
}

QSizeF TamanhoMinimo(const PerfilRotinas& Perfil, const FormularioLayout& ObjForm) {
    const Paineis p = PegaPaineis(ObjForm);
    if (!p.completos()) return {};
    const bool grade = ObjForm.hscBarra && !ObjForm.vscBarra;
    double largura = 0;
    if (Perfil.Botoes == LinhaBotoes::ConfirmaCancelaSair) {
        const BotoesBarra b = PegaBotoes(ObjForm);
        if (!b.completos()) return {};
        const double par = ui::width(*b.confirmar) + 10 + ui::width(*b.cancelar) + 10;
        // Record layout: the pair centred must end left of the exit at the right end; grid
        // layout: the three side by side.
        largura = grade ? par + ui::width(*b.sair) + 10 : par + 2 * (ui::width(*b.sair) + 10);
    } else if (ObjForm.cmdBotoes) {
        ObjForm.cmdBotoes->forEach([&](int, ui::CommandButton* botao) {
            if (ui::visibleFlag(*botao)) largura += ui::width(*botao) + 10;
        });
    }
    if (ObjForm.vscBarra) largura = qMax(largura, ui::width(*ObjForm.vscBarra) + 100);
    // Below the toolbar, the bottom bar and the room the viewport leaves around itself (the
    // grid layout's horizontal bar).
    const double altura = ui::top(*p.p0) + ui::height(*p.p2) + (grade ? 300 : 50);
    return {largura, altura};
}

}  // namespace layout

namespace {

// The form cannot be made smaller than its bars and buttons need side by side; its MDI
// subwindow follows, so that neither the operator nor "Cascata" can squeeze them over each
// other.
void ImpoeTamanhoMinimo(const PerfilRotinas& Perfil, const FormularioLayout& ObjForm) {
    const QSizeF minimo = layout::TamanhoMinimo(Perfil, ObjForm);
    if (minimo.isEmpty()) return;
    ui::Form& form = *ObjForm.Formulario;
    const QSize pixels(ui::toPixelsX(minimo.width()), ui::toPixelsY(minimo.height()));
    if (form.minimumSize() != pixels) form.setMinimumSize(pixels);
    if (QMdiSubWindow* sub = form.subWindow()) {
        if (sub->layout()) sub->layout()->invalidate();
        const QSize daJanela = sub->minimumSizeHint().expandedTo(pixels);
        if (sub->minimumSize() != daJanela) sub->setMinimumSize(daJanela);
    }
}

}  // namespace

bool AjustaBotoes(const FormularioLayout& ObjForm, qint32& Rolagem) {
    return AjustaBotoes(PerfilPrincipal(), ObjForm, Rolagem);
}

bool AjustaBotoesH(const FormularioLayout& ObjForm, qint32& Rolagem) {
    return AjustaBotoesH(PerfilPrincipal(), ObjForm, Rolagem);
}

bool AjustaBotoes(const PerfilRotinas& Perfil, const FormularioLayout& ObjForm, qint32& Rolagem) {
    const Paineis p = PegaPaineis(ObjForm);
    const BotoesBarra b = PegaBotoes(ObjForm);
    const bool tresBotoes = Perfil.Botoes == LinhaBotoes::ConfirmaCancelaSair;
    if (!ObjForm.Formulario || !p.completos() || !ObjForm.cmdBotoes || !ObjForm.vscBarra ||
        (tresBotoes && !b.completos()))
        return false;
    if (ObjForm.Formulario->formState() == ui::Form::Minimized) return true;
    ImpoeTamanhoMinimo(Perfil, ObjForm);

    // The bottom bar keeps to the bottom of the form; the main program's bar, whose exit button
    // stands at its right end, also spans the form's width.
    ui::Form& form = *ObjForm.Formulario;
    ui::setTop(*p.p2, qMax(ui::top(*p.p0), ui::scaleHeight(form) - ui::height(*p.p2)));
    if (tresBotoes) ui::move(*p.p2, 0, ui::top(*p.p2), ui::scaleWidth(form));

    if (tresBotoes) {
        // Confirm and cancel centred as a pair, exit at the right end.
        const double larguraBarra = ui::width(*p.p2);
        const double larguraConfirmar = ui::width(*b.confirmar);
        const double esquerdaConfirmar =
            (larguraBarra - (larguraConfirmar + 10 + ui::width(*b.cancelar) + 10)) / 2;
        ui::setLeft(*b.confirmar, esquerdaConfirmar);
        ui::setLeft(*b.cancelar, esquerdaConfirmar + larguraConfirmar + 10);
        ui::setLeft(*b.sair, larguraBarra - (ui::width(*b.sair) + 10));
    } else {
        layout::CentraBotoes(*ObjForm.cmdBotoes, ui::scaleWidth(*p.p2));
    }

    layout::AjustaPaineisV(ObjForm, Rolagem);
    return true;
}

bool AjustaBotoesH(const PerfilRotinas& Perfil, const FormularioLayout& ObjForm, qint32& Rolagem) {
    Q_UNUSED(Rolagem);
    const Paineis p = PegaPaineis(ObjForm);
    const BotoesBarra b = PegaBotoes(ObjForm);
    const bool tresBotoes = Perfil.Botoes == LinhaBotoes::ConfirmaCancelaSair;
    if (!ObjForm.Formulario || !p.completos() || !ObjForm.cmdBotoes || !ObjForm.hscBarra ||
        (tresBotoes && !b.completos()))
        return false;
    if (ObjForm.Formulario->formState() == ui::Form::Minimized) return true;
    ImpoeTamanhoMinimo(Perfil, ObjForm);

    if (tresBotoes) {
        ui::setLeft(*b.confirmar, 0);
        ui::setLeft(*b.cancelar, ui::width(*b.confirmar) + 10);
        ui::setLeft(*b.sair, ui::width(*p.p2) - (ui::width(*b.sair) + 10));
    } else {
        layout::CentraBotoes(*ObjForm.cmdBotoes, ui::scaleWidth(*p.p2));
    }

    layout::AjustaPaineisH(ObjForm);
    return true;
}

bool AjustaBotoesFilhos(const FormularioLayout& ObjForm) {
    const Paineis p = PegaPaineis(ObjForm);
    if (!p.p2 || !ObjForm.cmdBotoesFixos) return false;
    layout::CentraBotoes(*ObjForm.cmdBotoesFixos, ui::scaleWidth(*p.p2));
    return true;
}

bool AjustaPosicao(const FormularioLayout& ObjForm, const QWidget& objCtrl) {
    const Paineis p = PegaPaineis(ObjForm);
    if (!p.p0 || !p.p1 || !ObjForm.vscBarra) return false;
    ui::VScrollBar& barra = *ObjForm.vscBarra;
    double esquerda = 0;
    double topo = 0;
    if (!PosicaoNoPainel(objCtrl, *p.p1, esquerda, topo)) return false;
    if (ui::top(*p.p1) > 0) return true;  // a centred panel needs no scrolling

    const double altura = ui::height(objCtrl);
    // Every test reads the panel's place afresh: each new value of the bar has moved it.
    const auto acima = [&] { return topo < std::abs(ui::top(*p.p1)); };
    const auto abaixo = [&] {
        return topo + altura > std::abs(ui::top(*p.p1)) + ui::height(*p.p0);
    };

    if (acima()) {
        while (acima() && Rola(barra, altura, -1)) {
        }
    } else if (abaixo()) {
        while (abaixo() && Rola(barra, altura, +1)) {
        }
    }
    return true;
}

bool AjustaPosicaoH(const FormularioLayout& ObjForm, const QWidget& objCtrl) {
    const Paineis p = PegaPaineis(ObjForm);
    if (!p.p0 || !p.p1 || !ObjForm.hscBarra) return false;
    ui::HScrollBar& barra = *ObjForm.hscBarra;
    double esquerda = 0;
    double topo = 0;
    if (!PosicaoNoPainel(objCtrl, *p.p1, esquerda, topo)) return false;

    const double largura = ui::width(objCtrl);
    const double passo = largura / 10;
    const auto esquerdaFora = [&] { return esquerda / 10 < std::abs(ui::left(*p.p1)) / 10; };
    const auto direitaFora = [&] {
        return (esquerda + largura) / 10 > (std::abs(ui::left(*p.p1)) + ui::width(*p.p0)) / 10;
    };
    const auto rolaEsquerda = [&] {
        while (esquerdaFora() && Rola(barra, passo, -1)) {
        }
    };

    if (esquerdaFora()) {
        rolaEsquerda();
    } else if (direitaFora()) {
        while (direitaFora() && Rola(barra, passo, +1)) {
        }
        // A field wider than the viewport: its left edge wins.
        rolaEsquerda();
    }
    return true;
}

void AjustaFormulario(const FormularioLayout& ObjForm, qint32 Alt, qint32 Larg) {
    if (!ObjForm.Formulario) return;
    ui::Form& form = *ObjForm.Formulario;
    const qint32 larguraGravada = LeGeometria(form, QStringLiteral("Largura"));
    const qint32 alturaGravada = LeGeometria(form, QStringLiteral("Altura"));
    const qint32 esquerdaGravada = LeGeometria(form, QStringLiteral("Esquerda"));
    const qint32 topoGravado = LeGeometria(form, QStringLiteral("Topo"));

    ui::setMousePointer(ui::Pointer::Hourglass);

    const QRectF area = layout::AreaCliente(form);
    const qint32 altura = layout::AjustaAltura(ObjForm, Alt, area.height());
    const double esquerdaCentro = std::trunc((area.width() - Larg) / 2);
    const double topoCentro = std::trunc((area.height() - altura) / 2);

    // A maximised or minimised form cannot be moved or sized: it keeps its state.
    if (form.formState() != ui::Form::Normal) return;
    // A saved geometry is honoured only when the form's bars and buttons fit in it and its title
    // bar lies in the main window's client area; otherwise it would bring back a broken or
    // unreachable window at every start.
    const QSizeF minimo = layout::TamanhoMinimo(PerfilPrincipal(), ObjForm);
    const double molduraX = ui::width(form) - ui::scaleWidth(form);
    const double molduraY = ui::height(form) - ui::scaleHeight(form);
    const bool gravada = larguraGravada > 0 && larguraGravada >= minimo.width() + molduraX &&
                         topoGravado >= area.y() && topoGravado < area.y() + area.height() &&
                         esquerdaGravada < area.x() + area.width() &&
                         esquerdaGravada + larguraGravada > area.x();
    const bool alturaGravadaCabe = alturaGravada > 0 && alturaGravada >= minimo.height() + molduraY;
    ui::move(form, gravada ? esquerdaGravada : area.x() + esquerdaCentro,
             gravada ? topoGravado : area.y() + topoCentro, gravada ? larguraGravada : Larg,
             alturaGravadaCabe ? alturaGravada : altura);
}

void GravaFormulario(const ui::Form& ObjForm) {
    GravaIni(layout::ChaveGeometria(ObjForm, QStringLiteral("Largura")),
             layout::FormataGeometria(ui::width(ObjForm)));
    GravaIni(layout::ChaveGeometria(ObjForm, QStringLiteral("Altura")),
             layout::FormataGeometria(ui::height(ObjForm)));
    GravaIni(layout::ChaveGeometria(ObjForm, QStringLiteral("Esquerda")),
             layout::FormataGeometria(ui::left(ObjForm)));
    GravaIni(layout::ChaveGeometria(ObjForm, QStringLiteral("Topo")),
             layout::FormataGeometria(ui::top(ObjForm)));
}

}  // namespace core
