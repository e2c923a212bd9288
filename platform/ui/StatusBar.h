#pragma once

#include <QList>
#include <QStatusBar>

class QLabel;
class QTimer;

namespace platform::ui {

// A status bar of panels numbered from 1, each with an optional key (found without regard to
// letter case). A panel shows its text, or keeps itself to the date or the time.
class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    enum PanelStyle : int { Text = 0, Date = 6, Time = 5 };

    explicit StatusBar(QWidget* parent = nullptr);

    // widthTwips 0 lets the panel take what it needs; the last text panel stretches.
    int addPanel(const QString& key, const QString& text = {}, int style = Text,
                 double widthTwips = 0);
    int panelCount() const { return static_cast<int>(panels_.size()); }
    int indexOf(const QString& key) const;  // 0 when no panel has the key
    QString panelText(int index) const;
    void setPanelText(int index, const QString& text);
    QString panelText(const QString& key) const { return panelText(indexOf(key)); }
    void setPanelText(const QString& key, const QString& text) { setPanelText(indexOf(key), text); }

private:
    void refreshClock();

    struct Panel {
        QString key;
        int style;
        QLabel* label;
    };
    QList<Panel> panels_;
    QTimer* clock_ = nullptr;
};

}  // namespace platform::ui
