#include "platform/ui/RunProgressDialog.h"

#include <QCoreApplication>

namespace platform::ui {

RunProgressDialog::RunProgressDialog(const QString& title, QWidget* parent)
    : QProgressDialog(parent) {
    setWindowTitle(title);
    setCancelButtonText(QStringLiteral("Cancelar"));
    setWindowModality(Qt::WindowModal);
    setAutoClose(false);
    setAutoReset(false);
    setMinimumDuration(0);
}

bool RunProgressDialog::report(qint64 done, qint64 total, const QString& step) {
    if (wasCanceled()) return false;
    // The bar counts in int: large totals are scaled to per mille.
    if (total > 0) {
        setMaximum(1000);
        setValue(int(qBound(qint64(0), done * 1000 / total, qint64(1000))));
    } else {
        setMaximum(0);  // no total: a busy bar
    }
    if (!step.isEmpty()) setLabelText(step);
    QCoreApplication::processEvents();
    return !wasCanceled();
}

std::function<bool(qint64, qint64, const QString&)> RunProgressDialog::callback() {
    return [this](qint64 done, qint64 total, const QString& step) {
        return report(done, total, step);
    };
}

}  // namespace platform::ui
