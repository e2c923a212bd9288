#pragma once

#include <QFrame>
#include <QGroupBox>

namespace platform::ui {

// A frame: a captioned group of controls. Its controls are placed from its outer top-left
// corner, caption included, as on the original platform.
class Frame : public QGroupBox {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent = nullptr);
    explicit Frame(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return title(); }
    void setCaption(const QString& caption) { setTitle(caption); }
    int borderStyle() const { return isFlat() ? 0 : 1; }
    void setBorderStyle(int style) { setFlat(style == 0); }
};

// A picture box: a container with an optional picture drawn at its top-left corner and a border
// (borderStyle 0 none, 1 fixed single). Its controls are placed inside the border, and
// scaleWidth/scaleHeight (Geometry.h) give that inner area. Raises resized on every size change.
class PictureBox : public QFrame {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    QPixmap picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    int borderStyle() const { return frameShape() == QFrame::NoFrame ? 0 : 1; }
    void setBorderStyle(int style);

signals:
    void resized();
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
};

}  // namespace platform::ui
