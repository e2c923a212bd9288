#include "platform/ui/TabControl.h"

#include <QKeyEvent>
#include <QTabBar>

#include "platform/ui/Geometry.h"
#include "platform/ui/KeyEvents.h"

namespace platform::ui {

namespace {

// Pages behind stand this far to the left: out of view, still shown.
constexpr double kOutOfView = 75000;

}  // namespace

TabControl::TabControl(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)) {
    bar_->setObjectName(QStringLiteral("tabs"));
    bar_->setFocusPolicy(Qt::ClickFocus);
    bar_->setExpanding(false);
    bar_->installEventFilter(this);
    connect(bar_, &QTabBar::currentChanged, this, [this](int i) {
        if (i < 0 || i == tab_) return;
        const int previous = tab_;
        tab_ = i;
        place();
        emit clicked(previous);
    });
}

int TabControl::addPage(const QString& caption, QWidget* page) {
    const double at = platform::ui::left(*page);
    page->setParent(this);
    page->show();
    pages_ << page;
    lefts_ << at;
    const QSignalBlocker quiet(bar_);  // the first page comes forward without a click
    bar_->addTab(caption);
    if (tab_ < 0) tab_ = 0;
    bar_->setCurrentIndex(tab_);
    place();
    bar_->raise();
    return int(pages_.size()) - 1;
}

void TabControl::setTab(int tab) {
    if (tab < 0 || tab >= tabs()) return;
    bar_->setCurrentIndex(tab);
}

QString TabControl::tabCaption(int tab) const { return bar_->tabText(tab); }

QWidget* TabControl::page(int tab) const {
    return tab >= 0 && tab < tabs() ? pages_[tab].data() : nullptr;
}

int TabControl::pageOf(const QWidget* control) const {
    for (int i = 0; i < tabs(); ++i)
        if (pages_[i] && (pages_[i] == control || pages_[i]->isAncestorOf(control))) return i;
    return -1;
}

void TabControl::place() {
    for (int i = 0; i < tabs(); ++i)
        if (pages_[i]) platform::ui::setLeft(*pages_[i], lefts_[i] - (i == tab_ ? 0 : kOutOfView));
}

void TabControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    platform::ui::move(*bar_, 0, 0, platform::ui::width(*this), TabHeight);
}

bool TabControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == bar_ && event->type() == QEvent::KeyPress) {
        int ascii = keyAsciiOf(*static_cast<QKeyEvent*>(event));
        if (ascii != 0) {
            emit keyPress(ascii);
            if (ascii == 0) return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace platform::ui
