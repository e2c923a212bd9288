#include "shell/frmSplash.h"

#include <QDir>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "core/Globals.h"
#include "core/modIni.h"
#include "platform/settings/Paths.h"
#include "platform/ui/Dialogs.h"

namespace shell {

Versao VersaoPrograma() { return Versao{0, 1, 0}; }

QString TextoVersao(const Versao& v) {
    return QStringLiteral("%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revisao);
}

QString TextoVersaoAbertura(const Versao& v) {
    return QStringLiteral("Versão: %1.%2.%3")
        .arg(v.major, 2, 10, QLatin1Char('0'))
        .arg(v.minor, 2, 10, QLatin1Char('0'))
        .arg(v.revisao, 3, 10, QLatin1Char('0'));
}

frmAberturaEspecifico::frmAberturaEspecifico(QWidget* parent) : Form(parent) {
    // A plain frameless window: the login window it owns must be able to stand above it.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(448, 240);  // 6720 x 3600 twips
    imgEmpresa = new platform::ui::Label(this);
    imgEmpresa->setGeometry(8, 4, 388, 179);
    imgEmpresa->setScaledContents(true);
    imgEmpresa->hide();  // until a customer picture is loaded
    lblAbertura = new platform::ui::Label(QStringLiteral("Versão XX.XX.XX XXX"), this);
    lblAbertura->setGeometry(6, 214, 220, 22);
    lblAbertura->setStyleSheet(QStringLiteral("color: white"));
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPointSize(12);
    lblAbertura->setFont(fonte);
    // Start-up shows it without enabling it; the About command enables it.
    setEnabled(false);
    connect(this, &Form::loaded, this, [this] { Carrega(); });
}

void frmAberturaEspecifico::Carrega() {
    const QString figura = core::LeIni(QStringLiteral("SUB SPLASH"));
    lblAbertura->setCaption(TextoVersaoAbertura(VersaoPrograma()));
    if (figura.isEmpty()) return;
    const QString pasta =
        QDir(platform::settings::programFolder()).filePath(QStringLiteral("images"));
    const QString caminho = platform::settings::findFileNoCase(pasta, figura);
    // A missing or unreadable picture shows none, as an empty key does.
    const QPixmap p = caminho.isEmpty() ? QPixmap() : QPixmap(caminho);
    if (!p.isNull()) {
        imgEmpresa->setPixmap(p);
        imgEmpresa->show();
    }
}

void frmAberturaEspecifico::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    QLinearGradient fundo(0, 0, 0, height());
    fundo.setColorAt(0, QColor(0x1f, 0x3b, 0x5c));
    fundo.setColorAt(1, QColor(0x0c, 0x18, 0x26));
    pintor.fillRect(rect(), fundo);
    pintor.setPen(QColor(0xf2, 0xc1, 0x4e));
    QFont fonte = font();
    fonte.setPointSize(26);
    fonte.setBold(true);
    pintor.setFont(fonte);
    const QString titulo = core::gTitulo.isEmpty() ? QStringLiteral("Quendra") : core::gTitulo;
    pintor.drawText(QRect(0, 150, width() - 16, 50), Qt::AlignRight | Qt::AlignVCenter, titulo);
}

void frmAberturaEspecifico::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    hideForm();
}

void frmAberturaEspecifico::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) hideForm();
}

void frmAberturaEspecifico::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) return Form::keyPressEvent(event);
    event->accept();
    hideForm();
}

void MostraSobre(QWidget* dono) {
    frmAberturaEspecifico sobre(dono);
    if (dono) sobre.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    sobre.load();
    sobre.setEnabled(true);
    // It has no control of its own: the window itself takes the keys.
    sobre.setFocusPolicy(Qt::StrongFocus);
    platform::ui::runModal(sobre, QStringLiteral("Sobre o Sistema"));
}

}  // namespace shell
