#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// The one way code writes values into SQL text. Values typed by an operator go through these
// (or are bound as parameters), so a quote in the value can never end the literal.
namespace platform::db {

// 'text' with embedded quotes doubled; NUL characters are dropped.
QString sqlText(const QString& value);
// Point as decimal separator, no grouping, no exponent; NULL for NaN and infinity.
QString sqlNumber(double value);
QString sqlInteger(qint64 value);
// {d 'yyyy-mm-dd'}, or NULL for an invalid date (or one outside years 1-9999).
QString sqlDate(const QDate& value);
// {ts 'yyyy-mm-dd hh:mm:ss'}, or NULL for an invalid date and time.
QString sqlDateTime(const QDateTime& value);

}  // namespace platform::db
