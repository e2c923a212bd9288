#include "platform/ui/ProgressBar.h"

namespace platform::ui {

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {
    setRange(0, 100);
    QProgressBar::setValue(0);
    setTextVisible(false);
}

void ProgressBar::setValue(int value) {
    QProgressBar::setValue(qBound(minimum(), value, maximum()));
}

}  // namespace platform::ui
