#pragma once

#include <QtGlobal>

class QWidget;

namespace platform::ui {

// Lengths in twips: 1/1440 inch, 15 twips a pixel at 96 dpi. Positions and sizes are doubles
// because the layouts compute halves; they land on whole pixels when applied.
double twipsPerPixelX();
double twipsPerPixelY();

int toPixelsX(double twips);
int toPixelsY(double twips);
double toTwipsX(int pixels);
double toTwipsY(int pixels);

// A control's place in its container, in twips. For a window (or an MDI child's subwindow) it is
// the outer frame; for a control it is relative to the container's inner area (inside a picture
// box's border). A value set here reads back exactly while the widget stays on the pixel it was
// put on, so layout arithmetic done in twips does not drift by rounding. A size set here reaches
// the widget's resize handling at once, also while it is hidden (Qt would wait for the show).
double left(const QWidget& widget);
double top(const QWidget& widget);
double width(const QWidget& widget);
double height(const QWidget& widget);
void setLeft(QWidget& widget, double twips);
void setTop(QWidget& widget, double twips);
void setWidth(QWidget& widget, double twips);
void setHeight(QWidget& widget, double twips);
// Move with optional size; a negative width or height keeps the current one.
void move(QWidget& widget, double left, double top, double width = -1, double height = -1);

// The inner area (client area of a form, inside the border of a picture box), in twips.
double scaleWidth(const QWidget& widget);
double scaleHeight(const QWidget& widget);

}  // namespace platform::ui
