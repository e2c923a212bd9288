#include "platform/ui/StatusBar.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>
#include <QTimer>

#include "platform/ui/Geometry.h"

namespace platform::ui {

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) { setSizeGripEnabled(false); }

int StatusBar::addPanel(const QString& key, const QString& text, int style, double widthTwips) {
    auto* label = new QLabel(text, this);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (widthTwips > 0) label->setFixedWidth(toPixelsX(widthTwips));
    addWidget(label, style == Text && widthTwips <= 0 ? 1 : 0);
    panels_.append({key, style, label});
    if (style == Date || style == Time) {
        if (!clock_) {
            clock_ = new QTimer(this);
            connect(clock_, &QTimer::timeout, this, &StatusBar::refreshClock);
            clock_->start(1000);
        }
        refreshClock();
    }
    return static_cast<int>(panels_.size());
}

int StatusBar::indexOf(const QString& key) const {
    for (qsizetype i = 0; i < panels_.size(); ++i)
        if (!key.isEmpty() && panels_[i].key.compare(key, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i + 1);
    return 0;
}

QString StatusBar::panelText(int index) const {
    return index >= 1 && index <= panels_.size() ? panels_[index - 1].label->text() : QString();
}

void StatusBar::setPanelText(int index, const QString& text) {
    if (index >= 1 && index <= panels_.size()) panels_[index - 1].label->setText(text);
}

void StatusBar::refreshClock() {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    for (const Panel& panel : panels_) {
        if (panel.style == Date)
            panel.label->setText(locale.toString(now.date(), QLocale::ShortFormat));
        else if (panel.style == Time)
            panel.label->setText(locale.toString(now.time(), QStringLiteral("HH:mm")));
    }
}

}  // namespace platform::ui
