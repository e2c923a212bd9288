#include "controls/cmdBotton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShowEvent>
#include <cmath>

#include "controls/Desenhos.h"
#include "platform/ui/Control.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Label.h"

namespace ferrant {

namespace ui = platform::ui;

namespace {

double tamanhoEmPontos(const QFont& fonte) {
    if (fonte.pointSizeF() > 0) return fonte.pointSizeF();
    return fonte.pixelSize() * 0.75;
}

}  // namespace

cmdBotton::cmdBotton(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    sBotao_ = new Retangulo(this);
    const QPixmap figuras[2] = {desenhos::visto(), desenhos::cruz()};
    for (int i = 0; i < 2; ++i) {
        pBotao_[i] = new ui::Image(this);
        pBotao_[i]->setPicture(figuras[i]);
        ui::setWidth(*pBotao_[i], 480);
        ui::setHeight(*pBotao_[i], 480);
        pBotao_[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    lCaption_ = new ui::Label(QStringLiteral("OK"), this);
    lCaption_->setAlignment(ui::Label::AlignCenter);
    lCaption_->setBackStyle(0);
    ui::setWidth(*lCaption_, 285);
    // A click on the caption or the picture is a click on the button.
    lCaption_->setAttribute(Qt::WA_TransparentForMouseEvents);
    image2_ = new ui::Image(this);
    image2_->hide();

    backColor_ = corDeFundoDoHost();
    foreColor_ = corDeTextoDoHost();
    borderColor_ = backColor_;
    borderColorInFoco_ = backColor_;
    setEnabled(false);
}

QColor cmdBotton::corDeFundoDoHost() const {
    const QWidget* host = parentWidget() ? parentWidget() : this;
    return host->palette().color(QPalette::Window);
}

QColor cmdBotton::corDeTextoDoHost() const {
    const QWidget* host = parentWidget() ? parentWidget() : this;
    return host->palette().color(QPalette::WindowText);
}

QFont cmdBotton::fonteDoHost() const {
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

void cmdBotton::readProperties(const PropertyBag& bag) {
    const QColor fundo = corDeFundoDoHost();
    backColor_ = bag.readProperty(QStringLiteral("BackColor"), fundo).value<QColor>();
    foreColor_ = bag.readProperty(QStringLiteral("ForeColor"), corDeTextoDoHost()).value<QColor>();
    setEnabled(bag.readProperty(QStringLiteral("Enabled"), false).toBool());
    setFont(bag.readProperty(QStringLiteral("Font"), fonteDoHost()).value<QFont>());
    const int estilo = bag.readProperty(QStringLiteral("BottonStyle"), 0).toInt();
    if (estilo == EnumBottonStyle::btOK || estilo == EnumBottonStyle::btCancel)
        bottonStyle_ = estilo;
    caption_ = bag.readProperty(QStringLiteral("Caption"), QString()).toString();
    borderColor_ = bag.readProperty(QStringLiteral("BorderColor"), fundo).value<QColor>();
    borderColorInFoco_ =
        bag.readProperty(QStringLiteral("BorderColorInFoco"), fundo).value<QColor>();
}

void cmdBotton::writeProperties(PropertyBag& bag) const {
    const QColor fundo = corDeFundoDoHost();
    bag.writeProperty(QStringLiteral("BackColor"), backColor_, fundo);
    bag.writeProperty(QStringLiteral("ForeColor"), foreColor_, corDeTextoDoHost());
    bag.writeProperty(QStringLiteral("Enabled"), isEnabled(), false);
    bag.writeProperty(QStringLiteral("Font"), font(), fonteDoHost());
    bag.writeProperty(QStringLiteral("BottonStyle"), bottonStyle_, int(EnumBottonStyle::btOK));
    bag.writeProperty(QStringLiteral("Caption"), caption_, QString());
    bag.writeProperty(QStringLiteral("BorderColor"), borderColor_, fundo);
    bag.writeProperty(QStringLiteral("BorderColorInFoco"), borderColorInFoco_, fundo);
}

void cmdBotton::setBackColor(const QColor& value) {
    backColor_ = value;
    ui::setBackColor(*this, value);
    emit propertyChanged(QStringLiteral("BackColor"));
}

void cmdBotton::setForeColor(const QColor& value) {
    foreColor_ = value;
    ui::setForeColor(*lCaption_, value);
    emit propertyChanged(QStringLiteral("ForeColor"));
}

void cmdBotton::setBottonStyle(int value) {
    if (value != EnumBottonStyle::btOK && value != EnumBottonStyle::btCancel) return;
    bottonStyle_ = value;
    Draw();
    emit propertyChanged(QStringLiteral("BottonStyle"));
}

void cmdBotton::setCaption(const QString& value) {
    caption_ = value;
    lCaption_->setCaption(value);
    emit propertyChanged(QStringLiteral("Caption"));
}

void cmdBotton::setBorderColor(const QColor& value) {
    borderColor_ = value;
    sBotao_->setBorderColor(value);
    emit propertyChanged(QStringLiteral("BorderColor"));
}

void cmdBotton::setBorderColorInFoco(const QColor& value) {
    borderColorInFoco_ = value;
    emit propertyChanged(QStringLiteral("BorderColorInFoco"));
}

void cmdBotton::Draw() {
    ui::Image& p = *pBotao_[bottonStyle_];
    pBotao_[0]->hide();
    pBotao_[1]->hide();
    p.show();
    const double w = ui::width(*this);
    const double h = ui::height(*this);
    ui::setTop(p, (h - ui::height(p)) / 2);
    // The caption's width is the one the previous drawing left.
    ui::setLeft(p, (w - ui::width(*lCaption_) - ui::width(p)) / 2 + 30);
    ui::setLeft(*lCaption_, ui::left(p) + ui::width(p));
    ui::setWidth(*sBotao_, w);
    ui::setHeight(*sBotao_, h);
    ui::setHeight(*lCaption_, std::floor(tamanhoEmPontos(lCaption_->font()) * 30.9));
    ui::setTop(*lCaption_, (h - ui::height(*lCaption_)) / 2);
    ui::setWidth(*lCaption_, w - ui::width(p));
}

void cmdBotton::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous()) return;
    ui::setTop(*pBotao_[bottonStyle_], 90);
    ui::move(*sBotao_, 0, 0);
    lCaption_->setCaption(caption_);
    ui::setBackColor(*this, backColor_);
    ui::setForeColor(*lCaption_, foreColor_);
    sBotao_->setBorderColor(hasFocus() ? borderColorInFoco_ : borderColor_);
    lCaption_->setFont(font());
    Draw();
}

void cmdBotton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Draw();
}

void cmdBotton::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        emit propertyChanged(QStringLiteral("Enabled"));
    else if (event->type() == QEvent::FontChange) {
        lCaption_->setFont(font());
        emit propertyChanged(QStringLiteral("Font"));
    }
}

void cmdBotton::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    sBotao_->setBorderColor(borderColorInFoco_);
}

void cmdBotton::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    sBotao_->setBorderColor(borderColor_);
}

// One press of Space clicks once, when the key goes down.
void cmdBotton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

void cmdBotton::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (rect().contains(event->position().toPoint())) emit clicked();
}

}  // namespace ferrant
