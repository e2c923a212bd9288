#include "platform/ui/Label.h"

#include <QMouseEvent>

namespace platform::ui {

Label::Label(QWidget* parent) : QLabel(parent) { setAlignment(AlignLeft); }

Label::Label(const QString& caption, QWidget* parent) : Label(parent) { setCaption(caption); }

void Label::setCaption(const QString& caption) {
    setText(caption);
    if (autoSize_) adjustSize();
}

void Label::setAlignment(int alignment) {
    alignment_ = alignment;
    const Qt::Alignment horizontal = alignment == AlignRight    ? Qt::AlignRight
                                     : alignment == AlignCenter ? Qt::AlignHCenter
                                                                : Qt::AlignLeft;
    QLabel::setAlignment(horizontal | Qt::AlignTop);
}

void Label::setAutoSize(bool on) {
    autoSize_ = on;
    if (on) adjustSize();
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void Label::mouseDoubleClickEvent(QMouseEvent* event) {
    QLabel::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) emit doubleClicked();
}

Image::Image(QWidget* parent) : QLabel(parent) {
    QLabel::setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Image::setPicture(const QPixmap& picture) {
    picture_ = picture;
    setPixmap(picture);
}

void Image::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace platform::ui
