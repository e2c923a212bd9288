#pragma once

#include <QDateEdit>

namespace platform::ui {

// A date picker: the date typed by its parts or chosen in the calendar that drops down. It
// always holds a date (no empty value); setting a different one raises changed.
class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);

    QDate value() const { return date(); }
    void setValue(const QDate& value) { setDate(value); }

signals:
    void changed();
};

}  // namespace platform::ui
