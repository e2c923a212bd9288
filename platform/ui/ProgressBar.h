#pragma once

#include <QProgressBar>

namespace platform::ui {

// A progress bar with Min, Max and Value. A value outside the range is held at its nearest end
// (Qt would ignore it and leave the bar where it was).
class ProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);

    int min() const { return minimum(); }
    void setMin(int value) { setMinimum(value); }
    int max() const { return maximum(); }
    void setMax(int value) { setMaximum(value); }
    void setValue(int value);
};

}  // namespace platform::ui
