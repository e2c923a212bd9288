#include "platform/ui/ScrollBar.h"

#include <QKeyEvent>
#include <QStyle>

#include "platform/ui/KeyEvents.h"

namespace platform::ui {

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
    setRange(0, 32767);
    setSingleStep(1);
    setPageStep(1);
    setFocusPolicy(Qt::StrongFocus);
    // A new bar has the desktop's thickness, as a control drawn on a form gets; a plain
    // widget's default 100x30 would eat a tenth of a form's width.
    const int espessura = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (orientation == Qt::Vertical)
        resize(espessura, height());
    else
        resize(width(), espessura);
    connect(this, &QAbstractSlider::valueChanged, this, [this] {
        if (isSliderDown())
            emit scrolled();
        else
            emit changed();
    });
    connect(this, &QAbstractSlider::sliderPressed, this, [this] { valueAtPress_ = value(); });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] {
        if (value() != valueAtPress_) emit changed();
    });
}

void ScrollBar::keyPressEvent(QKeyEvent* event) {
    if (previewKeyEvent(this, *event)) return event->accept();
    QScrollBar::keyPressEvent(event);
}

void ScrollBar::keyReleaseEvent(QKeyEvent* event) {
    if (previewKeyEvent(this, *event)) return event->accept();
    QScrollBar::keyReleaseEvent(event);
}

}  // namespace platform::ui
