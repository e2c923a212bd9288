#pragma once

#include <QLabel>

namespace platform::ui {

// A label: a caption that does not take the focus. alignment: 0 left, 1 right, 2 centre;
// backStyle: 0 transparent, 1 opaque; autoSize fits the label to its caption.
class Label : public QLabel {
    Q_OBJECT
public:
    enum Alignment : int { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

    explicit Label(QWidget* parent = nullptr);
    explicit Label(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption);
    int alignment() const { return alignment_; }
    void setAlignment(int alignment);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    int backStyle() const { return autoFillBackground() ? 1 : 0; }
    void setBackStyle(int style) { setAutoFillBackground(style == 1); }

signals:
    void clicked();
    void doubleClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int alignment_ = AlignLeft;
    bool autoSize_ = false;
};

// An image: a picture at its top-left corner, or stretched to the control's size.
class Image : public QLabel {
    Q_OBJECT
public:
    explicit Image(QWidget* parent = nullptr);

    QPixmap picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    bool stretch() const { return hasScaledContents(); }
    void setStretch(bool on) { setScaledContents(on); }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
};

}  // namespace platform::ui
