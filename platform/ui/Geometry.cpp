#include "platform/ui/Geometry.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QPointF>
#include <QResizeEvent>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <cmath>

namespace platform::ui {

namespace {

constexpr double kTwipsPerInch = 1440.0;

double twipsPerPixel(bool horizontal) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi =
        screen ? (horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY())
               : 96.0;
    return dpi > 0 ? kTwipsPerInch / dpi : 15.0;
}

// The widget whose geometry stands for the control: an MDI child is moved by its subwindow.
QWidget* geometryTarget(const QWidget& widget) {
    auto* self = const_cast<QWidget*>(&widget);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(self->parentWidget());
        sub && sub->widget() == self)
        return sub;
    return self;
}

// Children of a picture box are placed inside its border, as the inner area's origin.
QPoint containerOrigin(const QWidget& target) {
    if (target.isWindow()) return {};
    if (auto* frame = qobject_cast<const QFrame*>(target.parentWidget())) {
        const QRect inner = frame->contentsRect();
        return inner.topLeft();
    }
    return {};
}

enum class Part { Left, Top, Width, Height };

const char* propertyName(Part part) {
    switch (part) {
        case Part::Left:
            return "_quendraTwipsLeft";
        case Part::Top:
            return "_quendraTwipsTop";
        case Part::Width:
            return "_quendraTwipsWidth";
        case Part::Height:
            return "_quendraTwipsHeight";
    }
    return "";
}

bool horizontal(Part part) { return part == Part::Left || part == Part::Width; }

int currentPixels(const QWidget& target, Part part) {
    const QPoint origin = containerOrigin(target);
    const bool window = target.isWindow();
    switch (part) {
        case Part::Left:
            return target.pos().x() - origin.x();
        case Part::Top:
            return target.pos().y() - origin.y();
        case Part::Width:
            return window ? target.frameGeometry().width() : target.width();
        case Part::Height:
            return window ? target.frameGeometry().height() : target.height();
    }
    return 0;
}

void applyPixels(QWidget& target, Part part, int pixels) {
    const QPoint origin = containerOrigin(target);
    const bool window = target.isWindow();
    switch (part) {
        case Part::Left:
            target.move(pixels + origin.x(), target.pos().y());
            break;
        case Part::Top:
            target.move(target.pos().x(), pixels + origin.y());
            break;
        case Part::Width: {
            const int frame = window ? target.frameGeometry().width() - target.width() : 0;
            target.resize(qMax(0, pixels - frame), target.height());
            break;
        }
        case Part::Height: {
            const int frame = window ? target.frameGeometry().height() - target.height() : 0;
            target.resize(target.width(), qMax(0, pixels - frame));
            break;
        }
    }
}

double read(const QWidget& widget, Part part) {
    const QWidget* target = geometryTarget(widget);
    const int pixels = currentPixels(*target, part);
    const QVariant stored = target->property(propertyName(part));
    if (stored.isValid()) {
        const QPointF value = stored.toPointF();  // (twips, pixels at the time they were set)
        if (qRound(value.y()) == pixels) return value.x();
    }
    return horizontal(part) ? toTwipsX(pixels) : toTwipsY(pixels);
}

// Qt holds back the resize event of a hidden widget until it is shown; the forms lay out their
// panels from the resize of each one at once, visible or not, as the original platform does.
void sendHeldResize(QWidget& target, const QSize& before) {
    if (target.isVisible() || target.size() == before) return;
    QResizeEvent event(target.size(), before);
    QCoreApplication::sendEvent(&target, &event);
    target.setAttribute(Qt::WA_PendingResizeEvent, false);
}

void write(QWidget& widget, Part part, double twips) {
    QWidget* target = geometryTarget(widget);
    int pixels = horizontal(part) ? toPixelsX(twips) : toPixelsY(twips);
    if (part == Part::Width || part == Part::Height) pixels = qMax(0, pixels);
    const QSize before = target->size();
    applyPixels(*target, part, pixels);
    sendHeldResize(*target, before);
    const int landed = currentPixels(*target, part);
    target->setProperty(propertyName(part), QPointF(twips, landed));
    if (landed != pixels) target->setProperty(propertyName(part), QVariant());
}

}  // namespace

double twipsPerPixelX() { return twipsPerPixel(true); }
double twipsPerPixelY() { return twipsPerPixel(false); }

int toPixelsX(double twips) { return static_cast<int>(std::lround(twips / twipsPerPixelX())); }
int toPixelsY(double twips) { return static_cast<int>(std::lround(twips / twipsPerPixelY())); }
double toTwipsX(int pixels) { return pixels * twipsPerPixelX(); }
double toTwipsY(int pixels) { return pixels * twipsPerPixelY(); }

double left(const QWidget& widget) { return read(widget, Part::Left); }
double top(const QWidget& widget) { return read(widget, Part::Top); }
double width(const QWidget& widget) { return read(widget, Part::Width); }
double height(const QWidget& widget) { return read(widget, Part::Height); }
void setLeft(QWidget& widget, double twips) { write(widget, Part::Left, twips); }
void setTop(QWidget& widget, double twips) { write(widget, Part::Top, twips); }
void setWidth(QWidget& widget, double twips) { write(widget, Part::Width, twips); }
void setHeight(QWidget& widget, double twips) { write(widget, Part::Height, twips); }

void move(QWidget& widget, double leftTwips, double topTwips, double widthTwips,
          double heightTwips) {
    if (widthTwips >= 0) setWidth(widget, widthTwips);
    if (heightTwips >= 0) setHeight(widget, heightTwips);
    setLeft(widget, leftTwips);
    setTop(widget, topTwips);
}

double scaleWidth(const QWidget& widget) { return toTwipsX(widget.contentsRect().width()); }
double scaleHeight(const QWidget& widget) { return toTwipsY(widget.contentsRect().height()); }

}  // namespace platform::ui
