#include "platform/ui/DatePicker.h"

namespace platform::ui {

DatePicker::DatePicker(QWidget* parent) : QDateEdit(QDate::currentDate(), parent) {
    setCalendarPopup(true);
    // Four-digit years, day first, whatever the desktop's locale writes.
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    connect(this, &QDateEdit::dateChanged, this, &DatePicker::changed);
}

}  // namespace platform::ui
