#include "platform/db/SqlLiterals.h"

#include <QLocale>
#include <cmath>

namespace platform::db {

QString sqlText(const QString& value) {
    QString text = value;
    text.remove(QChar(0));
    text.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

QString sqlNumber(double value) {
    if (!std::isfinite(value)) return QStringLiteral("NULL");
    if (value == 0) return QStringLiteral("0");  // also -0
    // Shortest text that reads back as the same double, always in fixed notation.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString sqlInteger(qint64 value) { return QString::number(value); }

namespace {
// Four-digit years only: anything else could not be read back as an ODBC escape.
bool inRange(const QDate& date) {
    return date.isValid() && date.year() >= 1 && date.year() <= 9999;
}
}  // namespace

QString sqlDate(const QDate& value) {
    if (!inRange(value)) return QStringLiteral("NULL");
    return QStringLiteral("{d '%1'}").arg(value.toString(QStringLiteral("yyyy-MM-dd")));
}

QString sqlDateTime(const QDateTime& value) {
    if (!value.isValid() || !inRange(value.date())) return QStringLiteral("NULL");
    return QStringLiteral("{ts '%1'}").arg(value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

}  // namespace platform::db
