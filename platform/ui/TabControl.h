#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

class QTabBar;

namespace platform::ui {

// A tab control: a row of tabs over pages that lie on top of each other, one page in front. The
// pages behind stand out of view but stay shown, so their controls can still take the focus
// from code (the form then brings their page forward). Changing the page, by a click or from
// code, raises clicked with the page that was in front, as the original control does; a key
// typed while the tabs have the focus raises keyPress (0 drops it).
class TabControl : public QWidget {
    Q_OBJECT
public:
    explicit TabControl(QWidget* parent = nullptr);

    // The page joins the control at its place (twips from the control's top-left corner, under
    // the tabs); returns its index.
    int addPage(const QString& caption, QWidget* page);
    int tabs() const { return int(pages_.size()); }
    int tab() const { return tab_; }
    void setTab(int tab);
    QString tabCaption(int tab) const;
    QWidget* page(int tab) const;
    // The page a control lies on (in it or in a frame of it); -1 when it is on none.
    int pageOf(const QWidget* control) const;
    QTabBar* tabBar() const { return bar_; }

    static constexpr double TabHeight = 345;  // twips

signals:
    void clicked(int previousTab);
    void keyPress(int& keyAscii);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    QTabBar* bar_;
    QList<QPointer<QWidget>> pages_;
    QList<double> lefts_;
    int tab_ = -1;
};

}  // namespace platform::ui
