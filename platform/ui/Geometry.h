#pragma once

#include <QFont>
#include <QtGlobal>

class QWidget;

namespace platform::ui {

// Lengths in twips: 1/1440 inch, 15 twips a pixel at 96 dpi. Positions and sizes are doubles
// because the layouts compute halves; they land on whole pixels when applied.
double twipsPerPixelX();
double twipsPerPixelY();

// The forms were drawn in twips for an 8-point font whose letters average 5.5 pixels in a
// 13-pixel line at 96 dpi; today's fonts are wider, and their captions would be cut. The forms'
// font is an 8-point sans font (one of the same widths as the design's when installed, else
// the desktop's family), and the twips are enlarged by the ratio of its metrics to the design's
// (never shrunk), so that every caption keeps the room it was drawn with.
struct FormFont {
    QFont font;
    double scale = 1.0;  // pixels of this font per pixel of the design
};
// Chooses the font and its scale from the metrics of the fonts installed; base gives the
// desktop's family.
FormFont chooseFormFont(const QFont& base);
// The 8-point font of a family and its scale.
FormFont formFontOf(const QFont& family);
// Puts a choice in force: the application's font, and twips scaled by it. Until it is called
// the scale is 1 and the application's font is left alone.
void setFormFont(const FormFont& choice);
FormFont formFont();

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
// Move with optional size; a negative width or height keeps the current one. The edges are
// rounded to pixels, not the sizes, so controls that touch in twips never overlap in pixels.
void move(QWidget& widget, double left, double top, double width = -1, double height = -1);

// The inner area (client area of a form, inside the border of a picture box), in twips.
double scaleWidth(const QWidget& widget);
double scaleHeight(const QWidget& widget);

}  // namespace platform::ui
