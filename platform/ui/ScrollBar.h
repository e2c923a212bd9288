#pragma once

#include <QScrollBar>

namespace platform::ui {

// A scroll bar with the original Min, Max, Value, SmallChange and LargeChange. changed is raised
// at once, inside the assignment, when the value changes by code, by the arrows or the track,
// and once when a dragged thumb is let go; scrolled while the thumb is being dragged. Setting the
// value it already has raises nothing. (Qt keeps Min <= Max.)
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

    int min() const { return minimum(); }
    void setMin(int value) { setMinimum(value); }
    int max() const { return maximum(); }
    void setMax(int value) { setMaximum(value); }
    int smallChange() const { return singleStep(); }
    void setSmallChange(int value) { setSingleStep(value); }
    int largeChange() const { return pageStep(); }
    void setLargeChange(int value) { setPageStep(value); }

signals:
    void changed();
    void scrolled();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    int valueAtPress_ = 0;
};

class HScrollBar : public ScrollBar {
    Q_OBJECT
public:
    explicit HScrollBar(QWidget* parent = nullptr) : ScrollBar(Qt::Horizontal, parent) {}
};

class VScrollBar : public ScrollBar {
    Q_OBJECT
public:
    explicit VScrollBar(QWidget* parent = nullptr) : ScrollBar(Qt::Vertical, parent) {}
};

}  // namespace platform::ui
