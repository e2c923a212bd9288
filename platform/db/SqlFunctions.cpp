#include "platform/db/SqlFunctions.h"

#include <sqlite3.h>

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace platform::db {
namespace {

QString argText(sqlite3_value* v) {
    auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v));
    return text ? QString::fromUtf8(text, sqlite3_value_bytes(v)) : QString();
}

void resultText(sqlite3_context* ctx, const QString& s) {
    const QByteArray utf8 = s.toUtf8();
    sqlite3_result_text64(ctx, utf8.constData(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Letters without their accents, case folded: what orders "Água" among the A's.
QString primaryKey(const QString& s) {
    const QString decomposed = s.normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing) out.append(c);
    return out.toCaseFolded();
}

// Case-insensitive, accent-sensitive order: by letters first, then by accents. ASCII text
// takes a byte path that gives exactly what the general path would.
int compareCaseInsensitive(void*, int lenA, const void* a, int lenB, const void* b) {
    auto* pa = static_cast<const unsigned char*>(a);
    auto* pb = static_cast<const unsigned char*>(b);
    bool ascii = true;
    for (int i = 0; i < lenA && ascii; ++i) ascii = pa[i] < 0x80;
    for (int i = 0; i < lenB && ascii; ++i) ascii = pb[i] < 0x80;
    if (ascii) {
        const int n = std::min(lenA, lenB);
        for (int i = 0; i < n; ++i) {
            unsigned char ca = pa[i], cb = pb[i];
            if (ca >= 'A' && ca <= 'Z') ca += 32;
            if (cb >= 'A' && cb <= 'Z') cb += 32;
            if (ca != cb) return ca < cb ? -1 : 1;
        }
        return lenA == lenB ? 0 : (lenA < lenB ? -1 : 1);
    }
    const QString sa = QString::fromUtf8(reinterpret_cast<const char*>(pa), lenA);
    const QString sb = QString::fromUtf8(reinterpret_cast<const char*>(pb), lenB);
    const int primary = primaryKey(sa).compare(primaryKey(sb));
    if (primary != 0) return primary < 0 ? -1 : 1;
    const int folded = sa.toCaseFolded().compare(sb.toCaseFolded());
    return folded == 0 ? 0 : (folded < 0 ? -1 : 1);
}

void likeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    // like(pattern, text[, escape]) is what SQLite calls for "text LIKE pattern".
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    QChar escape;
    if (argc == 3) {
        const QString e = argText(argv[2]);
        if (e.size() != 1) {
            sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = e.at(0);
    }
    sqlite3_result_int(ctx, likeMatch(argText(argv[0]), argText(argv[1]), escape) ? 1 : 0);
}

void upperFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    resultText(ctx, argText(argv[0]).toUpper());
}

void lowerFunction(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    resultText(ctx, argText(argv[0]).toLower());
}

void concatFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    QString out;
    for (int i = 0; i < argc; ++i) out += argText(argv[i]);  // null reads as empty text
    resultText(ctx, out);
}

bool likeAt(const QString& p, int pi, const QString& t, int ti, QChar escape) {
    while (pi < p.size()) {
        const QChar c = p.at(pi);
        if (!escape.isNull() && c == escape && pi + 1 < p.size()) {
            if (ti >= t.size() || p.at(pi + 1).toCaseFolded() != t.at(ti).toCaseFolded())
                return false;
            pi += 2;
            ++ti;
        } else if (c == QLatin1Char('%')) {
            while (pi < p.size() && p.at(pi) == QLatin1Char('%')) ++pi;
            if (pi == p.size()) return true;
            for (int k = ti; k <= t.size(); ++k)
                if (likeAt(p, pi, t, k, escape)) return true;
            return false;
        } else if (c == QLatin1Char('_')) {
            if (ti >= t.size()) return false;
            ++pi;
            ++ti;
        } else {
            if (ti >= t.size() || c.toCaseFolded() != t.at(ti).toCaseFolded()) return false;
            ++pi;
            ++ti;
        }
    }
    return ti == t.size();
}

}  // namespace

bool likeMatch(const QString& pattern, const QString& text, QChar escape) {
    return likeAt(pattern, 0, text, 0, escape);
}

QString storageText(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::QDate:
            return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
        case QMetaType::QDateTime:
            return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        case QMetaType::QTime:
            return value.toTime().toString(QStringLiteral("HH:mm:ss"));
        default:
            return value.toString();
    }
}

void registerFunctions(sqlite3* db) {
    sqlite3_create_collation_v2(db, kCaseInsensitiveCollation, SQLITE_UTF8, nullptr,
                                &compareCaseInsensitive, nullptr);
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function_v2(db, "like", 2, flags, nullptr, &likeFunction, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(db, "like", 3, flags, nullptr, &likeFunction, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(db, "upper", 1, flags, nullptr, &upperFunction, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(db, "lower", 1, flags, nullptr, &lowerFunction, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(db, "concat", -1, flags, nullptr, &concatFunction, nullptr, nullptr,
                               nullptr);
}

}  // namespace platform::db
