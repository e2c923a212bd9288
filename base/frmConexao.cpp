#include "base/frmConexao.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QStyle>

#include "controls/FieldBox.h"
#include "controls/modGlobal.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Label.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/TextBox.h"

namespace nelmara {

namespace ui = platform::ui;

namespace {

// The decorative picture: a key, faint and turned 45 degrees.
QPixmap figuraDecorativa(int lado) {
    QPixmap figura(lado, lado);
    figura.fill(Qt::transparent);
    QPainter p(&figura);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(0.3);
    p.translate(lado / 2.0, lado / 2.0);
    p.rotate(45);
    const double r = lado / 8.0;
    p.setPen(QPen(QColor(128, 128, 255), r / 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(-lado / 4.0, 0), r * 1.5, r * 1.5);
    p.drawLine(QPointF(-lado / 4.0 + r * 1.5, 0), QPointF(lado / 3.0, 0));
    p.drawLine(QPointF(lado / 4.0, 0), QPointF(lado / 4.0, r));
    p.drawLine(QPointF(lado / 3.0, 0), QPointF(lado / 3.0, r));
    return figura;
}

void preparaCampo(ferrant::FieldBox& campo, int larguraCampo) {
    campo.setNotNull(true);
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPointSizeF(9.75);
    fonte.setBold(true);
    campo.setFont(fonte);
    campo.setLabelWidth(0);
    campo.setFieldWidth(larguraCampo);
    campo.setBackColor(QColor(0xE0, 0xE0, 0xE0));
    campo.setBorderColor(QColor(0xC0, 0xC0, 0xC0));
    campo.setBorderColorInFoco(QColor(0x80, 0x80, 0xFF));
    campo.setDataType(ferrant::EnumDataType::Character);
}

void preparaRotulo(ui::Label& rotulo) {
    QFont fonte(QStringLiteral("Tahoma"));
    fonte.setPointSizeF(11.25);
    rotulo.setFont(fonte);
    rotulo.setStyleSheet(QStringLiteral("color: blue; background: transparent;"));
}

}  // namespace

frmConexao::frmConexao(QWidget* parent) : Form(parent) {
    // Fixed border, no title text, no control menu.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint);
    setObjectName(QStringLiteral("frmConexao"));
    setKeyPreview(true);
    setAutoFillBackground(true);
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, Qt::black);
    setPalette(fundo);
    ui::move(*this, 0, 0, 5040, 3585);
    setFixedSize(size());

    vkFrame1 = new ui::Frame(QStringLiteral("Logon"), this);
    vkFrame1->setFlat(true);
    vkFrame1->setStyleSheet(QStringLiteral("QGroupBox { border: none; }"));
    ui::move(*vkFrame1, 0, -30, 5055, 3615);

    Image = new ui::Image(vkFrame1);
    ui::move(*Image, -1110, -480, 3930, 3930);
    Image->setStretch(true);
    Image->setPicture(figuraDecorativa(ui::toPixelsX(3930)));

    vkLabel3 = new ui::Label(QStringLiteral("Usuário:"), vkFrame1);
    preparaRotulo(*vkLabel3);
    ui::move(*vkLabel3, 2160, 540, 2235, 345);
    vkLabel1 = new ui::Label(QStringLiteral("Senha:"), vkFrame1);
    preparaRotulo(*vkLabel1);
    ui::move(*vkLabel1, 2160, 1500, 2235, 345);

    FieldBox1 = new ferrant::FieldBox(vkFrame1);
    preparaCampo(*FieldBox1, 2500);
    ui::move(*FieldBox1, 2130, 840, 2610, 300);
    FieldBox2 = new ferrant::FieldBox(vkFrame1);
    preparaCampo(*FieldBox2, 1200);
    FieldBox2->setPassWordChar(QStringLiteral("*"));
    ui::move(*FieldBox2, 2130, 1800, 1305, 300);

    lvButtons_H1 = new ui::CommandButton(vkFrame1);
    ui::move(*lvButtons_H1, 1650, 2670, 1755, 435);
    lvButtons_H1->setPicture(
        QApplication::style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(48, 48));
    lvButtons_H1->setToolTip(QStringLiteral("Logon"));
    connect(lvButtons_H1, &QAbstractButton::clicked, this, &frmConexao::lvButtons_H1_Click);

    setTabOrder(FieldBox1, FieldBox2);
    setTabOrder(FieldBox2, lvButtons_H1);
    Image->lower();

    connect(this, &Form::loaded, this, [] { ui::setMousePointer(ui::Pointer::Default); });
    // Losing activation puts the dialog back on top of the other windows.
    connect(this, &Form::deactivated, this, [this] {
        if (isVisible()) raise();
    });
    connect(this, &Form::keyPress, this, &frmConexao::Form_KeyPress);
}

frmConexao::~frmConexao() = default;

void frmConexao::Exibir() {
    // In the centre of the screen.
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        const QRect area = tela->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    FieldBox1->TField()->editor()->setFocus();
    load();
    ui::runModal(*this, QStringLiteral("Logon"));
}

void frmConexao::lvButtons_H1_Click() {
    QString usuario = FieldBox1->fieldText();
    QString senha = FieldBox2->fieldText();
    emit LogOn(usuario, senha);
}

void frmConexao::ProximoControle() {
    QWidget* foco = QApplication::focusWidget();
    const auto dentro = [foco](QWidget* controle) {
        return foco && (foco == controle || controle->isAncestorOf(foco));
    };
    // A field box is one stop, however many parts it has.
    if (dentro(FieldBox1))
        FieldBox2->TField()->editor()->setFocus(Qt::TabFocusReason);
    else if (dentro(FieldBox2))
        lvButtons_H1->setFocus(Qt::TabFocusReason);
    else
        FieldBox1->TField()->editor()->setFocus(Qt::TabFocusReason);
}

void frmConexao::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii == 13) {
        // Enter moves on as Tab does between the form's controls: user, password, button.
        KeyAscii = 0;
        ProximoControle();
    } else if (KeyAscii == 27) {
        KeyAscii = 0;
        emit Cancela();
        hide();
    }
}

}  // namespace nelmara
