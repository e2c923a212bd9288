#include "platform/ui/Geometry.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QFrame>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QPointF>
#include <QResizeEvent>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {

constexpr double kTwipsPerInch = 1440.0;

FormFont& currentFormFont() {
    static FormFont current;
    return current;
}

double twipsPerPixel(bool horizontal) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi =
        screen ? (horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY())
               : 96.0;
    return (dpi > 0 ? kTwipsPerInch / dpi : 15.0) / currentFormFont().scale;
}

// The design font's metrics at 96 dpi.
constexpr double kDesignAverage = 5.5;
constexpr double kDesignLine = 13.0;
constexpr double kDesignPoints = 8.0;

// Families drawn to the widths of the design's font, in order of preference.
const char* const kNarrowFamilies[] = {"Liberation Sans", "Arimo",         "Arial",
                                       "Nimbus Sans",     "Nimbus Sans L", "Helvetica"};

double averageLetter(const QFont& font) {
    static const QString letters =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return QFontMetricsF(font).horizontalAdvance(letters) / letters.size();
}

double screenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->logicalDotsPerInchX() > 0 ? screen->logicalDotsPerInchX() : 96.0;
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

void write(QWidget& widget, Part part, double twips, int pixels) {
    QWidget* target = geometryTarget(widget);
    const QSize before = target->size();
    applyPixels(*target, part, pixels);
    sendHeldResize(*target, before);
    const int landed = currentPixels(*target, part);
    target->setProperty(propertyName(part), QPointF(twips, landed));
    if (landed != pixels) target->setProperty(propertyName(part), QVariant());
}

void write(QWidget& widget, Part part, double twips) {
    int pixels = horizontal(part) ? toPixelsX(twips) : toPixelsY(twips);
    if (part == Part::Width || part == Part::Height) pixels = qMax(0, pixels);
    write(widget, part, twips, pixels);
}

}  // namespace

FormFont chooseFormFont(const QFont& base) {
    for (const char* family : kNarrowFamilies) {
        const QString name = QString::fromLatin1(family);
        // Only a family that is really there: fontconfig would answer any name with a substitute.
        if (QFontInfo(QFont(name)).family().compare(name, Qt::CaseInsensitive) == 0)
            return formFontOf(QFont(name));
    }
    return formFontOf(base);
}

FormFont formFontOf(const QFont& family) {
    FormFont choice;
    choice.font = family;
    choice.font.setPointSizeF(kDesignPoints);
    const double dpiRatio = screenDpi() / 96.0;
    const double wider = averageLetter(choice.font) / (kDesignAverage * dpiRatio);
    const double taller = QFontMetricsF(choice.font).lineSpacing() / (kDesignLine * dpiRatio);
    choice.scale = std::max({1.0, wider, taller});
    return choice;
}

void setFormFont(const FormFont& choice) {
    currentFormFont() = choice;
    if (choice.scale <= 0) currentFormFont().scale = 1.0;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setFont(choice.font);
}

FormFont formFont() { return currentFormFont(); }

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
    if (widthTwips >= 0) {
        const int pixels = toPixelsX(leftTwips + widthTwips) - toPixelsX(leftTwips);
        write(widget, Part::Width, widthTwips, qMax(0, pixels));
    }
    if (heightTwips >= 0) {
        const int pixels = toPixelsY(topTwips + heightTwips) - toPixelsY(topTwips);
        write(widget, Part::Height, heightTwips, qMax(0, pixels));
    }
    setLeft(widget, leftTwips);
    setTop(widget, topTwips);
}

double scaleWidth(const QWidget& widget) { return toTwipsX(widget.contentsRect().width()); }
double scaleHeight(const QWidget& widget) { return toTwipsY(widget.contentsRect().height()); }

}  // namespace platform::ui
