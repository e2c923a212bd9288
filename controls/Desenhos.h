#pragma once

// The control library's drawn parts: the rectangle shape and the small pictures (marker bar,
// chevrons, tick and cross), drawn here rather than shipped as image files.
#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace ferrant {

// A rectangle shape: a one-pixel border and, when opaque, a fill. It lets the mouse through to
// what lies under it.
class Retangulo : public QWidget {
    Q_OBJECT
public:
    explicit Retangulo(QWidget* parent = nullptr);

    QColor borderColor() const { return borda_; }
    void setBorderColor(const QColor& cor);
    QColor fillColor() const { return preenchimento_; }
    void setFillColor(const QColor& cor);
    void setOpaque(bool opaco);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor borda_ = Qt::black;
    QColor preenchimento_ = Qt::white;
    bool opaco_ = false;
};

namespace desenhos {
QPixmap marcaObrigatorio();  // 2 x 16, red
QPixmap setaBaixo();         // 13 x 14
QPixmap setaCima();          // 13 x 14
QPixmap visto();             // 32 x 32, green tick
QPixmap cruz();              // 32 x 32, red cross
}  // namespace desenhos

}  // namespace ferrant
