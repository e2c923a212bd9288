#include "platform/db/SqlFunctions.h"

#include <sqlite3.h>

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QVarLengthArray>
#include <functional>
#include <memory>
#include <vector>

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

// A LIKE pattern cut at its runs of '%': pieces of fixed length, each a run of letters (case
// folded as the text is) and '_'. Matching places the first piece at the start, the last at the
// end and each one between at its leftmost fit, which never needs to be taken back: the steps
// are bounded by the pattern's length times the text's, with no recursion.
class LikePattern {
public:
    LikePattern(const QString& p, QChar escape) : escape_(escape) {
        starts_.push_back(0);
        int pi = 0;
        while (pi < p.size()) {
            const QChar c = p.at(pi);
            if (!escape.isNull() && c == escape && pi + 1 < p.size()) {
                units_.push_back({p.at(pi + 1).toCaseFolded().unicode(), false});
                pi += 2;
            } else if (c == QLatin1Char('%')) {
                while (pi < p.size() && p.at(pi) == QLatin1Char('%')) ++pi;
                starts_.push_back(units_.size());
            } else {
                units_.push_back({c.toCaseFolded().unicode(), c == QLatin1Char('_')});
                ++pi;
            }
        }
        starts_.push_back(units_.size());
    }

    QChar escape() const { return escape_; }

    // 1 when the text matches, 0 when not, -1 when stop() asked to give up.
    int match(const QString& t, const std::function<bool()>& stop) const {
        QVarLengthArray<char16_t, 256> text(t.size());
        for (int i = 0; i < t.size(); ++i) text[i] = t.at(i).toCaseFolded().unicode();
        const qsizetype n = text.size();
        const size_t pieces = starts_.size() - 1;
        const qsizetype firstLen = length(0), lastLen = length(pieces - 1);
        if (pieces == 1) return firstLen == n && fits(0, text, 0) ? 1 : 0;
        if (firstLen + lastLen > n) return 0;
        if (!fits(0, text, 0) || !fits(pieces - 1, text, n - lastLen)) return 0;
        qsizetype from = firstLen;
        const qsizetype end = n - lastLen;
        qint64 budget = kStepsBetweenChecks;
        for (size_t k = 1; k + 1 < pieces; ++k) {
            const qsizetype len = length(k);
            qsizetype at = from;
            for (; at + len <= end; ++at) {
                budget -= len;
                if (budget < 0) {
                    if (stop && stop()) return -1;
                    budget = kStepsBetweenChecks;
                }
                if (fits(k, text, at)) break;
            }
            if (at + len > end) return 0;
            from = at + len;
        }
        return 1;
    }

private:
    struct Unit {
        char16_t folded;
        bool any;  // '_'
    };
    static constexpr qint64 kStepsBetweenChecks = 1 << 16;

    qsizetype length(size_t piece) const { return qsizetype(starts_[piece + 1] - starts_[piece]); }
    bool fits(size_t piece, const QVarLengthArray<char16_t, 256>& text, qsizetype at) const {
        const Unit* unit = units_.data() + starts_[piece];
        const qsizetype len = length(piece);
        for (qsizetype i = 0; i < len; ++i)
            if (!unit[i].any && unit[i].folded != text[at + i]) return false;
        return true;
    }

    QChar escape_;
    std::vector<Unit> units_;
    std::vector<size_t> starts_;  // piece k is units_[starts_[k], starts_[k + 1])
};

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
    // A filter's pattern is the same for every row: it is cut into pieces once per statement.
    auto* pattern = static_cast<LikePattern*>(sqlite3_get_auxdata(ctx, 0));
    std::unique_ptr<LikePattern> made;
    if (!pattern || pattern->escape() != escape) {
        made = std::make_unique<LikePattern>(argText(argv[0]), escape);
        pattern = made.get();
    }
    const auto* stop = static_cast<const std::function<bool()>*>(sqlite3_user_data(ctx));
    const int result = pattern->match(argText(argv[1]), stop ? *stop : nullptr);
    if (made)
        sqlite3_set_auxdata(ctx, 0, made.release(),
                            [](void* p) { delete static_cast<LikePattern*>(p); });
    if (result < 0) {
        sqlite3_result_error(ctx, "interrupted", -1);
        sqlite3_result_error_code(ctx, SQLITE_INTERRUPT);
        return;
    }
    sqlite3_result_int(ctx, result);
}

}  // namespace

bool likeMatch(const QString& pattern, const QString& text, QChar escape,
               const std::function<bool()>& stop, bool* stopped) {
    const int result = LikePattern(pattern, escape).match(text, stop);
    if (stopped) *stopped = result < 0;
    return result > 0;
}

StoredAs storedAs(const QVariant& value) {
    if (value.isNull() || !value.isValid()) return StoredAs::Null;
    switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
            return StoredAs::Integer;
        case QMetaType::Double:
        case QMetaType::Float:
            return StoredAs::Real;
        case QMetaType::QByteArray:
            return StoredAs::Blob;
        default:
            return StoredAs::Text;
    }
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

void registerFunctions(sqlite3* db, const std::function<bool()>& stop) {
    sqlite3_create_collation_v2(db, kCaseInsensitiveCollation, SQLITE_UTF8, nullptr,
                                &compareCaseInsensitive, nullptr);
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    for (int argc : {2, 3}) {
        auto* check = stop ? new std::function<bool()>(stop) : nullptr;
        sqlite3_create_function_v2(db, "like", argc, flags, check, &likeFunction, nullptr, nullptr,
                                   [](void* p) { delete static_cast<std::function<bool()>*>(p); });
    }
    sqlite3_create_function_v2(db, "upper", 1, flags, nullptr, &upperFunction, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(db, "lower", 1, flags, nullptr, &lowerFunction, nullptr, nullptr,
                               nullptr);
    sqlite3_create_function_v2(db, "concat", -1, flags, nullptr, &concatFunction, nullptr, nullptr,
                               nullptr);
}

}  // namespace platform::db
