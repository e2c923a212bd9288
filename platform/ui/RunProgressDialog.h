#pragma once

#include <QProgressDialog>
#include <functional>

namespace platform::ui {

// The progress bar with Cancel that a form shows during a processing run: callback() is the
// run's progress callback. It answers false once the operator pressed Cancel (or closed the
// window), and lets the window repaint and take the click while the run goes on.
class RunProgressDialog : public QProgressDialog {
    Q_OBJECT
public:
    explicit RunProgressDialog(const QString& title, QWidget* parent = nullptr);

    bool report(qint64 done, qint64 total, const QString& step);
    std::function<bool(qint64, qint64, const QString&)> callback();
};

}  // namespace platform::ui
