#include "platform/db/SqlDialect.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <QTime>
#include <cctype>
#include <optional>
#include <vector>

// The statements arrive in the original server's dialect. They are cut into tokens, grouped by
// parentheses and ODBC braces into a tree, rewritten node by node and written out again, so
// nothing inside a literal, a quoted name or a comment is ever touched. The structural rules
// (TOP, UPDATE ... FROM, ODBC escapes) are shared; what a target engine writes for a function,
// a literal or a row limit comes from its TargetRules.

namespace platform::db {
namespace {

constexpr size_t npos = static_cast<size_t>(-1);

QString unsupported(const QString& construct) {
    return QStringLiteral("Construção SQL não suportada: %1").arg(construct);
}

QString invalidSql(const QString& detail) { return QStringLiteral("SQL inválido: %1").arg(detail); }

QString invalidEscape(const QString& escape) {
    return QStringLiteral("Sequência de escape ODBC inválida: %1").arg(escape);
}

QString wrongArgumentCount(const QString& function) {
    return invalidSql(QStringLiteral("número de argumentos errado em %1").arg(function));
}

// ------------------------------------------------------------------------------------------
// Tokens and tree

enum class Kind {
    Space,
    Comment,
    Word,  // keyword or plain name
    Number,
    String,      // '...' with its quotes (an N prefix is dropped)
    Identifier,  // a quoted name; text holds the bare name
    Variable,    // @name or @@name
    Punct,
    Group,  // ( ... )
    Brace,  // { ... }
    Raw,    // SQL already written for the target
};

struct Node {
    Kind kind = Kind::Raw;
    QString text;
    std::vector<Node> children;
};
using Nodes = std::vector<Node>;

Node rawNode(const QString& text) { return Node{Kind::Raw, text, {}}; }

bool isWordStart(QChar c) { return c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char('#'); }

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('#') ||
           c == QLatin1Char('$');
}

class Parser {
public:
    explicit Parser(const QString& sql) : s_(sql) {}

    bool parse(Nodes* out, QString* error) { return parseLevel(*out, QChar(), error); }

private:
    QChar at(qsizetype k) const { return k < s_.size() ? s_.at(k) : QChar(); }

    bool parseLevel(Nodes& out, QChar close, QString* error) {
        while (i_ < s_.size()) {
            const QChar c = s_.at(i_);
            if (c == QLatin1Char('(') || c == QLatin1Char('{')) {
                ++i_;
                Node group;
                group.kind = c == QLatin1Char('(') ? Kind::Group : Kind::Brace;
                if (!parseLevel(group.children,
                                c == QLatin1Char('(') ? QLatin1Char(')') : QLatin1Char('}'), error))
                    return false;
                out.push_back(std::move(group));
                continue;
            }
            if (c == QLatin1Char(')') || c == QLatin1Char('}')) {
                if (c != close) {
                    *error =
                        close.isNull()
                            ? invalidSql(QStringLiteral("'%1' sem abertura correspondente").arg(c))
                            : unclosed(close);
                    return false;
                }
                ++i_;
                return true;
            }
            Node node;
            if (!readToken(node, error)) return false;
            out.push_back(std::move(node));
        }
        if (!close.isNull()) {
            *error = unclosed(close);
            return false;
        }
        return true;
    }

    static QString unclosed(QChar close) {
        return invalidSql(
            QStringLiteral("'%1' sem fechamento")
                .arg(close == QLatin1Char(')') ? QLatin1Char('(') : QLatin1Char('{')));
    }

    bool readQuoted(QChar closeQuote, QString* value) {
        // At the opening quote; a doubled closing quote stands for one.
        ++i_;
        while (i_ < s_.size()) {
            const QChar c = s_.at(i_++);
            if (c == closeQuote) {
                if (at(i_) == closeQuote) {
                    value->append(c);
                    ++i_;
                    continue;
                }
                return true;
            }
            value->append(c);
        }
        return false;
    }

    bool readToken(Node& n, QString* error) {
        const qsizetype start = i_;
        const QChar c = s_.at(i_);
        if (c.isSpace()) {
            while (i_ < s_.size() && s_.at(i_).isSpace()) ++i_;
            n.kind = Kind::Space;
            n.text = s_.mid(start, i_ - start);
        } else if (c == QLatin1Char('-') && at(i_ + 1) == QLatin1Char('-')) {
            while (i_ < s_.size() && s_.at(i_) != QLatin1Char('\n')) ++i_;
            n.kind = Kind::Comment;
            n.text = s_.mid(start, i_ - start);
        } else if (c == QLatin1Char('/') && at(i_ + 1) == QLatin1Char('*')) {
            // The original server nests block comments; the target does not, so inner
            // markers are defused.
            int depth = 0;
            bool nested = false;
            do {
                if (at(i_) == QLatin1Char('/') && at(i_ + 1) == QLatin1Char('*')) {
                    ++depth;
                    nested = nested || depth > 1;
                    i_ += 2;
                } else if (at(i_) == QLatin1Char('*') && at(i_ + 1) == QLatin1Char('/')) {
                    --depth;
                    i_ += 2;
                } else if (i_ < s_.size()) {
                    ++i_;
                } else {
                    *error = invalidSql(QStringLiteral("comentário sem fechamento"));
                    return false;
                }
            } while (depth > 0);
            n.kind = Kind::Comment;
            n.text = s_.mid(start, i_ - start);
            if (nested) {
                QString body = n.text.mid(2, n.text.size() - 4);
                body.replace(QLatin1String("/*"), QLatin1String("/ *"))
                    .replace(QLatin1String("*/"), QLatin1String("* /"));
                n.text = QLatin1String("/*") + body + QLatin1String("*/");
            }
        } else if (c == QLatin1Char('\'') || ((c == QLatin1Char('N') || c == QLatin1Char('n')) &&
                                              at(i_ + 1) == QLatin1Char('\''))) {
            if (c != QLatin1Char('\'')) ++i_;  // N'...' is plain text here
            const qsizetype quote = i_;
            QString value;
            if (!readQuoted(QLatin1Char('\''), &value)) {
                *error = invalidSql(QStringLiteral("texto entre aspas sem fechamento"));
                return false;
            }
            n.kind = Kind::String;
            n.text = s_.mid(quote, i_ - quote);
        } else if (c == QLatin1Char('"') || c == QLatin1Char('[')) {
            QString name;
            if (!readQuoted(c == QLatin1Char('"') ? QLatin1Char('"') : QLatin1Char(']'), &name)) {
                *error = invalidSql(QStringLiteral("nome entre %1 sem fechamento")
                                        .arg(c == QLatin1Char('"') ? QStringLiteral("aspas")
                                                                   : QStringLiteral("colchetes")));
                return false;
            }
            n.kind = Kind::Identifier;
            n.text = name;
        } else if (c == QLatin1Char('@')) {
            ++i_;
            if (at(i_) == QLatin1Char('@')) ++i_;
            while (i_ < s_.size() && isWordChar(s_.at(i_))) ++i_;
            n.kind = Kind::Variable;
            n.text = s_.mid(start, i_ - start);
        } else if (c.isDigit() || (c == QLatin1Char('.') && at(i_ + 1).isDigit())) {
            if (c == QLatin1Char('0') &&
                (at(i_ + 1) == QLatin1Char('x') || at(i_ + 1) == QLatin1Char('X'))) {
                i_ += 2;
                while (i_ < s_.size() && isxdigit(s_.at(i_).toLatin1())) ++i_;
            } else {
                while (i_ < s_.size() && s_.at(i_).isDigit()) ++i_;
                if (at(i_) == QLatin1Char('.')) {
                    ++i_;
                    while (i_ < s_.size() && s_.at(i_).isDigit()) ++i_;
                }
                if ((at(i_) == QLatin1Char('e') || at(i_) == QLatin1Char('E')) &&
                    (at(i_ + 1).isDigit() ||
                     ((at(i_ + 1) == QLatin1Char('+') || at(i_ + 1) == QLatin1Char('-')) &&
                      at(i_ + 2).isDigit()))) {
                    i_ += 2;
                    while (i_ < s_.size() && s_.at(i_).isDigit()) ++i_;
                }
            }
            n.kind = Kind::Number;
            n.text = s_.mid(start, i_ - start);
        } else if (isWordStart(c)) {
            while (i_ < s_.size() && isWordChar(s_.at(i_))) ++i_;
            n.kind = Kind::Word;
            n.text = s_.mid(start, i_ - start);
        } else {
            static const QStringList pairs = {QStringLiteral("<="), QStringLiteral(">="),
                                              QStringLiteral("<>"), QStringLiteral("!="),
                                              QStringLiteral("!<"), QStringLiteral("!>"),
                                              QStringLiteral("||")};
            const QString two = s_.mid(i_, 2);
            i_ += pairs.contains(two) ? 2 : 1;
            n.kind = Kind::Punct;
            n.text = s_.mid(start, i_ - start);
        }
        return true;
    }

    const QString& s_;
    qsizetype i_ = 0;
};

QString quoteIdentifierText(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void renderTo(const Node& n, QString& out);

void renderTo(const Nodes& nodes, size_t from, size_t to, QString& out) {
    for (size_t i = from; i < to && i < nodes.size(); ++i) renderTo(nodes[i], out);
}

void renderTo(const Node& n, QString& out) {
    switch (n.kind) {
        case Kind::Group:
            out += QLatin1Char('(');
            renderTo(n.children, 0, n.children.size(), out);
            out += QLatin1Char(')');
            break;
        case Kind::Brace:
            out += QLatin1Char('{');
            renderTo(n.children, 0, n.children.size(), out);
            out += QLatin1Char('}');
            break;
        case Kind::Identifier:
            out += quoteIdentifierText(n.text);
            break;
        default:
            out += n.text;
    }
}

QString render(const Nodes& nodes, size_t from = 0, size_t to = npos) {
    QString out;
    renderTo(nodes, from, to, out);
    return out;
}

QString render(const Node& node) {
    QString out;
    renderTo(node, out);
    return out;
}

bool isSig(const Node& n) { return n.kind != Kind::Space && n.kind != Kind::Comment; }

size_t nextSig(const Nodes& v, size_t i) {
    while (i < v.size() && !isSig(v[i])) ++i;
    return i;
}

size_t prevSig(const Nodes& v, size_t i) {
    while (i > 0) {
        --i;
        if (isSig(v[i])) return i;
    }
    return npos;
}

bool isWord(const Node& n, const char* word) {
    return n.kind == Kind::Word && n.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool isPunct(const Node& n, char c) {
    return n.kind == Kind::Punct && n.text.size() == 1 && n.text.at(0) == QLatin1Char(c);
}

bool isName(const Node& n) { return n.kind == Kind::Word || n.kind == Kind::Identifier; }

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The arguments of a call: the nodes between top-level commas.
std::vector<Nodes> splitArguments(const Nodes& inside) {
    std::vector<Nodes> args;
    if (nextSig(inside, 0) >= inside.size()) return args;
    args.emplace_back();
    for (const Node& n : inside) {
        if (isPunct(n, ',')) {
            args.emplace_back();
        } else {
            args.back().push_back(n);
        }
    }
    return args;
}

QStringList argumentTexts(const std::vector<Nodes>& args) {
    QStringList texts;
    for (const Nodes& a : args) texts << render(a).trimmed();
    return texts;
}

QString stringValue(const Node& literal) {
    QString value = literal.text.mid(1, literal.text.size() - 2);
    value.replace(QLatin1String("''"), QLatin1String("'"));
    return value;
}

QString stringLiteral(const QString& value) {
    QString quoted = value;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

bool isIntegerText(const QString& s) {
    static const QRegularExpression re(QStringLiteral("^[+-]?\\d+$"));
    return re.match(s).hasMatch();
}

// ------------------------------------------------------------------------------------------
// ODBC date and time escapes: {d 'yyyy-mm-dd'}, {ts 'yyyy-mm-dd hh:mm:ss[.fff]'}, {t 'hh:mm:ss'}

struct DateEscape {
    enum Type { Date, Timestamp, Time } type = Date;
    QDate date;
    QTime time;
};

// nullopt with *error empty when the brace is no date escape at all.
std::optional<DateEscape> readDateEscape(const Node& brace, QString* error) {
    std::vector<const Node*> sig;
    for (const Node& n : brace.children)
        if (isSig(n)) sig.push_back(&n);
    if (sig.empty() || !(isWord(*sig[0], "d") || isWord(*sig[0], "ts") || isWord(*sig[0], "t")))
        return std::nullopt;
    if (sig.size() != 2 || sig[1]->kind != Kind::String) {
        *error = invalidEscape(render(brace));
        return std::nullopt;
    }
    const QString value = stringValue(*sig[1]);
    DateEscape escape;
    bool valid = false;
    if (isWord(*sig[0], "d")) {
        static const QRegularExpression re(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
        const auto m = re.match(value);
        escape.type = DateEscape::Date;
        if (m.hasMatch())
            escape.date =
                QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        valid = escape.date.isValid();
    } else if (isWord(*sig[0], "ts")) {
        static const QRegularExpression re(QStringLiteral(
            "^(\\d{4})-(\\d{2})-(\\d{2}) (\\d{2}):(\\d{2}):(\\d{2})(?:\\.(\\d{1,9}))?$"));
        const auto m = re.match(value);
        escape.type = DateEscape::Timestamp;
        if (m.hasMatch()) {
            escape.date =
                QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
            const int ms =
                m.captured(7).isEmpty() ? 0 : (m.captured(7) + QLatin1String("00")).left(3).toInt();
            escape.time =
                QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), ms);
        }
        valid = escape.date.isValid() && escape.time.isValid();
    } else {
        static const QRegularExpression re(QStringLiteral("^(\\d{2}):(\\d{2}):(\\d{2})$"));
        const auto m = re.match(value);
        escape.type = DateEscape::Time;
        if (m.hasMatch())
            escape.time =
                QTime(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        valid = escape.time.isValid();
    }
    if (!valid) {
        *error = invalidEscape(render(brace));
        return std::nullopt;
    }
    return escape;
}

// ------------------------------------------------------------------------------------------
// What a target engine writes

struct Rewrite {
    enum Action { Keep, Replace, Fail } action = Keep;
    QString text;  // Replace: the new SQL; Fail: the error

    static Rewrite keep() { return {}; }
    static Rewrite replace(const QString& sql) { return {Replace, sql}; }
    static Rewrite fail(const QString& error) { return {Fail, error}; }
};

class TargetRules {
public:
    virtual ~TargetRules() = default;
    virtual QString limitClause(qint64 rows) const = 0;
    virtual QString dateLiteral(const DateEscape& escape) const = 0;
    // A call of one of the original server's functions, arguments already translated; Keep for
    // functions the engine has under the same name (and for the database's own functions).
    // CAST arrives as ("CAST", {expression, type}).
    virtual Rewrite function(const QString& name, const QStringList& args) const = 0;
    // {fn name(args)}: every name must be known.
    virtual Rewrite odbcFunction(const QString& name, const QStringList& args) const = 0;
    // OBJECTPROPERTY(id, 'property') against systemObjects().
    virtual QString systemObjects() const = 0;
};

// ------------------------------------------------------------------------------------------
// SQLite

namespace sqlite {

enum class Part { Year, Quarter, Month, DayOfYear, Day, Week, Weekday, Hour, Minute, Second };

std::optional<Part> datePart(const QString& text) {
    static const QHash<QString, Part> parts = {
        {QStringLiteral("year"), Part::Year},
        {QStringLiteral("yy"), Part::Year},
        {QStringLiteral("yyyy"), Part::Year},
        {QStringLiteral("quarter"), Part::Quarter},
        {QStringLiteral("qq"), Part::Quarter},
        {QStringLiteral("q"), Part::Quarter},
        {QStringLiteral("month"), Part::Month},
        {QStringLiteral("mm"), Part::Month},
        {QStringLiteral("m"), Part::Month},
        {QStringLiteral("dayofyear"), Part::DayOfYear},
        {QStringLiteral("dy"), Part::DayOfYear},
        {QStringLiteral("y"), Part::DayOfYear},
        {QStringLiteral("day"), Part::Day},
        {QStringLiteral("dd"), Part::Day},
        {QStringLiteral("d"), Part::Day},
        {QStringLiteral("week"), Part::Week},
        {QStringLiteral("wk"), Part::Week},
        {QStringLiteral("ww"), Part::Week},
        {QStringLiteral("weekday"), Part::Weekday},
        {QStringLiteral("dw"), Part::Weekday},
        {QStringLiteral("hour"), Part::Hour},
        {QStringLiteral("hh"), Part::Hour},
        {QStringLiteral("minute"), Part::Minute},
        {QStringLiteral("mi"), Part::Minute},
        {QStringLiteral("n"), Part::Minute},
        {QStringLiteral("second"), Part::Second},
        {QStringLiteral("ss"), Part::Second},
        {QStringLiteral("s"), Part::Second},
        // the ODBC interval names of TIMESTAMPADD / TIMESTAMPDIFF
        {QStringLiteral("sql_tsi_year"), Part::Year},
        {QStringLiteral("sql_tsi_quarter"), Part::Quarter},
        {QStringLiteral("sql_tsi_month"), Part::Month},
        {QStringLiteral("sql_tsi_week"), Part::Week},
        {QStringLiteral("sql_tsi_day"), Part::Day},
        {QStringLiteral("sql_tsi_hour"), Part::Hour},
        {QStringLiteral("sql_tsi_minute"), Part::Minute},
        {QStringLiteral("sql_tsi_second"), Part::Second},
    };
    const auto it = parts.constFind(text.trimmed().toLower());
    if (it == parts.constEnd()) return std::nullopt;
    return *it;
}

QString field(const char* format, const QString& x) {
    return QStringLiteral("CAST(strftime('%1', %2) AS INTEGER)").arg(QLatin1String(format), x);
}

QString datePartExpr(Part part, const QString& x) {
    switch (part) {
        case Part::Year:
            return field("%Y", x);
        case Part::Quarter:
            return QStringLiteral("((%1 + 2) / 3)").arg(field("%m", x));
        case Part::Month:
            return field("%m", x);
        case Part::DayOfYear:
            return field("%j", x);
        case Part::Day:
            return field("%d", x);
        case Part::Week:
            // Week 1 holds 1 January; weeks begin on Sunday.
            return QStringLiteral(
                       "((%1 + CAST(strftime('%w', %2, 'start of year') AS INTEGER) - 1) / 7 + 1)")
                .arg(field("%j", x), x);
        case Part::Weekday:
            return QStringLiteral("(%1 + 1)").arg(field("%w", x));  // Sunday = 1
        case Part::Hour:
            return field("%H", x);
        case Part::Minute:
            return field("%M", x);
        case Part::Second:
            return field("%S", x);
    }
    return {};
}

// A whole count for a date modifier: literal numbers are folded, expressions truncated as the
// original server truncates them.
QString modifier(const QString& count, qint64 factor, const char* unit) {
    if (isIntegerText(count)) {
        const qint64 n = count.toLongLong() * factor;
        return QStringLiteral("'%1%2 %3'")
            .arg(n < 0 ? QString() : QStringLiteral("+"))
            .arg(n)
            .arg(QLatin1String(unit));
    }
    QString n = QStringLiteral("CAST((%1) AS INTEGER)").arg(count);
    if (factor != 1) n = QStringLiteral("(%1 * %2)").arg(n, QString::number(factor));
    return QStringLiteral("%1 || ' %2'").arg(n, QLatin1String(unit));
}

QString dateAddExpr(Part part, const QString& n, const QString& x) {
    qint64 months = 0;
    switch (part) {
        case Part::Year:
            months = 12;
            break;
        case Part::Quarter:
            months = 3;
            break;
        case Part::Month:
            months = 1;
            break;
        case Part::DayOfYear:
        case Part::Day:
        case Part::Weekday:
            return QStringLiteral("datetime(%1, %2)").arg(x, modifier(n, 1, "days"));
        case Part::Week:
            return QStringLiteral("datetime(%1, %2)").arg(x, modifier(n, 7, "days"));
        case Part::Hour:
            return QStringLiteral("datetime(%1, %2)").arg(x, modifier(n, 1, "hours"));
        case Part::Minute:
            return QStringLiteral("datetime(%1, %2)").arg(x, modifier(n, 1, "minutes"));
        case Part::Second:
            return QStringLiteral("datetime(%1, %2)").arg(x, modifier(n, 1, "seconds"));
    }
    // Months keep the day but never run past the target month's end (31 January + 1 month is
    // the last day of February), and keep the time of day.
    const QString m = modifier(n, months, "months");
    const QString lastDay =
        QStringLiteral(
            "CAST(strftime('%d', %1, 'start of month', %2, '+1 months', '-1 days') "
            "AS INTEGER)")
            .arg(x, m);
    return QStringLiteral(
               "(date(%1, 'start of month', %2, (min(%3, %4) - 1) || ' days') || ' ' || time(%1))")
        .arg(x, m, field("%d", x), lastDay);
}

QString dateDiffExpr(Part part, const QString& a, const QString& b) {
    // Counts the boundaries crossed between a and b, as the original server does.
    switch (part) {
        case Part::Year:
            return QStringLiteral("(%1 - %2)").arg(field("%Y", b), field("%Y", a));
        case Part::Quarter:
            return QStringLiteral("((%1 * 4 + (%2 - 1) / 3) - (%3 * 4 + (%4 - 1) / 3))")
                .arg(field("%Y", b), field("%m", b), field("%Y", a), field("%m", a));
        case Part::Month:
            return QStringLiteral("((%1 * 12 + %2) - (%3 * 12 + %4))")
                .arg(field("%Y", b), field("%m", b), field("%Y", a), field("%m", a));
        case Part::DayOfYear:
        case Part::Day:
        case Part::Weekday:
            return QStringLiteral("CAST(julianday(date(%1)) - julianday(date(%2)) AS INTEGER)")
                .arg(b, a);
        case Part::Week:
            return QStringLiteral(
                       "CAST(((julianday(date(%1)) - %2) - (julianday(date(%3)) - %4)) / 7 AS "
                       "INTEGER)")
                .arg(b, field("%w", b), a, field("%w", a));
        case Part::Hour:
            return QStringLiteral(
                       "((strftime('%s', strftime('%Y-%m-%d %H:00:00', %1)) - strftime('%s', "
                       "strftime('%Y-%m-%d %H:00:00', %2))) / 3600)")
                .arg(b, a);
        case Part::Minute:
            return QStringLiteral(
                       "((strftime('%s', strftime('%Y-%m-%d %H:%M:00', %1)) - strftime('%s', "
                       "strftime('%Y-%m-%d %H:%M:00', %2))) / 60)")
                .arg(b, a);
        case Part::Second:
            return QStringLiteral("(strftime('%s', %1) - strftime('%s', %2))").arg(b, a);
    }
    return {};
}

// The text styles of Convert for dates, as strftime formats ("%y" is a two-digit year, which
// this engine's strftime lacks).
std::optional<QString> dateStyleFormat(int style) {
    static const QHash<int, QString> styles = {
        {1, QStringLiteral("%m/%d/%y")},
        {101, QStringLiteral("%m/%d/%Y")},
        {2, QStringLiteral("%y.%m.%d")},
        {102, QStringLiteral("%Y.%m.%d")},
        {3, QStringLiteral("%d/%m/%y")},
        {103, QStringLiteral("%d/%m/%Y")},
        {4, QStringLiteral("%d.%m.%y")},
        {104, QStringLiteral("%d.%m.%Y")},
        {5, QStringLiteral("%d-%m-%y")},
        {105, QStringLiteral("%d-%m-%Y")},
        {8, QStringLiteral("%H:%M:%S")},
        {108, QStringLiteral("%H:%M:%S")},
        {10, QStringLiteral("%m-%d-%y")},
        {110, QStringLiteral("%m-%d-%Y")},
        {11, QStringLiteral("%y/%m/%d")},
        {111, QStringLiteral("%Y/%m/%d")},
        {12, QStringLiteral("%y%m%d")},
        {112, QStringLiteral("%Y%m%d")},
        {20, QStringLiteral("%Y-%m-%d %H:%M:%S")},
        {120, QStringLiteral("%Y-%m-%d %H:%M:%S")},
        {21, QStringLiteral("%Y-%m-%d %H:%M:%f")},
        {121, QStringLiteral("%Y-%m-%d %H:%M:%f")},
        {23, QStringLiteral("%Y-%m-%d")},
        {126, QStringLiteral("%Y-%m-%dT%H:%M:%f")},
    };
    const auto it = styles.constFind(style);
    if (it == styles.constEnd()) return std::nullopt;
    return *it;
}

QString formatDate(const QString& format, const QString& x) {
    QStringList pieces;
    const QStringList parts = format.split(QStringLiteral("%y"));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) pieces << QStringLiteral("substr(strftime('%Y', %1), 3, 2)").arg(x);
        if (!parts[i].isEmpty())
            pieces << QStringLiteral("strftime(%1, %2)").arg(stringLiteral(parts[i]), x);
    }
    return pieces.size() == 1
               ? pieces.first()
               : QLatin1Char('(') + pieces.join(QLatin1String(" || ")) + QLatin1Char(')');
}

enum class Family { Integer, Bit, Decimal, Money, Float, Text, FixedText, DateTime, Date, Time };

struct SqlType {
    Family family = Family::Text;
    int length = -1;  // -1: none given (or max)
    int scale = 0;
};

std::optional<SqlType> parseType(const QString& text) {
    static const QRegularExpression re(
        QStringLiteral("^\\s*(\\w+)\\s*(?:\\(\\s*(\\d+|max)\\s*(?:,\\s*(\\d+)\\s*)?\\))?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QHash<QString, Family> families = {
        {QStringLiteral("int"), Family::Integer},
        {QStringLiteral("integer"), Family::Integer},
        {QStringLiteral("bigint"), Family::Integer},
        {QStringLiteral("smallint"), Family::Integer},
        {QStringLiteral("tinyint"), Family::Integer},
        {QStringLiteral("bit"), Family::Bit},
        {QStringLiteral("decimal"), Family::Decimal},
        {QStringLiteral("numeric"), Family::Decimal},
        {QStringLiteral("dec"), Family::Decimal},
        {QStringLiteral("money"), Family::Money},
        {QStringLiteral("smallmoney"), Family::Money},
        {QStringLiteral("float"), Family::Float},
        {QStringLiteral("real"), Family::Float},
        {QStringLiteral("varchar"), Family::Text},
        {QStringLiteral("nvarchar"), Family::Text},
        {QStringLiteral("text"), Family::Text},
        {QStringLiteral("ntext"), Family::Text},
        {QStringLiteral("sysname"), Family::Text},
        {QStringLiteral("char"), Family::FixedText},
        {QStringLiteral("nchar"), Family::FixedText},
        {QStringLiteral("datetime"), Family::DateTime},
        {QStringLiteral("smalldatetime"), Family::DateTime},
        {QStringLiteral("datetime2"), Family::DateTime},
        {QStringLiteral("date"), Family::Date},
        {QStringLiteral("time"), Family::Time},
    };
    const auto m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const auto it = families.constFind(m.captured(1).toLower());
    if (it == families.constEnd()) return std::nullopt;
    SqlType type;
    type.family = *it;
    if (!m.captured(2).isEmpty() &&
        m.captured(2).compare(QLatin1String("max"), Qt::CaseInsensitive))
        type.length = m.captured(2).toInt();
    if (!m.captured(3).isEmpty()) type.scale = m.captured(3).toInt();
    return type;
}

// A text in the given style read as a date, in the ISO form the engine's date functions take.
std::optional<QString> isoFromStyle(int style, const QString& x) {
    switch (style) {
        case 103:  // dd/mm/yyyy[ hh:mm:ss]
            return QStringLiteral(
                       "(substr(%1, 7, 4) || '-' || substr(%1, 4, 2) || '-' || substr(%1, 1, 2) || "
                       "substr(%1, 11))")
                .arg(x);
        case 112:  // yyyymmdd
            return QStringLiteral(
                       "(substr(%1, 1, 4) || '-' || substr(%1, 5, 2) || '-' || substr(%1, 7, 2))")
                .arg(x);
        case 20:
        case 21:
        case 23:
        case 120:
        case 121:
        case 126:
            return x;
    }
    return std::nullopt;
}

Rewrite convert(const QString& typeText, const QString& x, const QString& styleText,
                const QString& construct) {
    const auto type = parseType(typeText);
    if (!type) return Rewrite::fail(unsupported(construct));
    std::optional<int> style;
    if (!styleText.isEmpty()) {
        if (!isIntegerText(styleText)) return Rewrite::fail(unsupported(construct));
        style = styleText.toInt();
    }
    switch (type->family) {
        case Family::Integer:
            return Rewrite::replace(QStringLiteral("CAST(%1 AS INTEGER)").arg(x));
        case Family::Bit:
            return Rewrite::replace(QStringLiteral("(CAST(%1 AS INTEGER) <> 0)").arg(x));
        case Family::Decimal:
            if (type->scale == 0)
                return Rewrite::replace(
                    QStringLiteral("CAST(round(CAST(%1 AS REAL)) AS INTEGER)").arg(x));
            return Rewrite::replace(
                QStringLiteral("round(CAST(%1 AS REAL), %2)").arg(x, QString::number(type->scale)));
        case Family::Money:
            return Rewrite::replace(QStringLiteral("round(CAST(%1 AS REAL), 4)").arg(x));
        case Family::Float:
            return Rewrite::replace(QStringLiteral("CAST(%1 AS REAL)").arg(x));
        case Family::Text:
        case Family::FixedText: {
            QString text;
            if (style) {
                const auto format = dateStyleFormat(*style);
                if (!format) return Rewrite::fail(unsupported(construct));
                text = formatDate(*format, x);
            } else {
                text = QStringLiteral("CAST(%1 AS TEXT)").arg(x);
            }
            if (type->length < 0) return Rewrite::replace(text);
            if (type->family == Family::FixedText)  // char(n) is padded with blanks
                return Rewrite::replace(QStringLiteral("substr(%1 || printf('%*s', %2, ''), 1, %2)")
                                            .arg(text, QString::number(type->length)));
            return Rewrite::replace(
                QStringLiteral("substr(%1, 1, %2)").arg(text, QString::number(type->length)));
        }
        case Family::DateTime:
        case Family::Date:
        case Family::Time: {
            QString iso = x;
            if (style) {
                const auto read = isoFromStyle(*style, x);
                if (!read) return Rewrite::fail(unsupported(construct));
                iso = *read;
            }
            const char* fn = type->family == Family::DateTime ? "datetime"
                             : type->family == Family::Date   ? "date"
                                                              : "time";
            return Rewrite::replace(QStringLiteral("%1(%2)").arg(QLatin1String(fn), iso));
        }
    }
    return Rewrite::fail(unsupported(construct));
}

QString charIndex(const QString& needle, const QString& haystack, const QString& start) {
    if (start.isEmpty()) return QStringLiteral("instr(%1, %2)").arg(haystack, needle);
    const QString from = QStringLiteral("max(%1, 1)").arg(start);
    const QString found = QStringLiteral("instr(substr(%1, %2), %3)").arg(haystack, from, needle);
    return QStringLiteral("(%1 + (%1 > 0) * (%2 - 1))").arg(found, from);
}

QString rightExpr(const QString& s, const QString& n) {
    return QStringLiteral("substr(%1, max(length(%1) - (%2) + 1, 1))").arg(s, n);
}

// The bare, lower-case name inside OBJECT_ID('[dbo].[Name]').
std::optional<QString> objectName(const QString& literal) {
    if (literal.size() < 2 || !literal.startsWith(QLatin1Char('\'')) ||
        !literal.endsWith(QLatin1Char('\'')))
        return std::nullopt;
    Node n{Kind::String, literal, {}};
    QString name = stringValue(n).split(QLatin1Char('.')).last().trimmed();
    if (name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
        name = name.mid(1, name.size() - 2);
    return name.toLower();
}

struct FunctionRule {
    int minArgs;
    int maxArgs;
    Rewrite (*build)(const QString& name, const QStringList& a);
};

Rewrite partFunction(Part part, const QString& x) {
    return Rewrite::replace(datePartExpr(part, x));
}

Rewrite datePartCall(const QString& name, const QStringList& a) {
    const auto part = datePart(a[0]);
    if (!part) return Rewrite::fail(unsupported(QStringLiteral("%1(%2)").arg(name, a[0])));
    return partFunction(*part, a[1]);
}

Rewrite dateAddCall(const QString& name, const QStringList& a) {
    const auto part = datePart(a[0]);
    if (!part) return Rewrite::fail(unsupported(QStringLiteral("%1(%2)").arg(name, a[0])));
    return Rewrite::replace(dateAddExpr(*part, a[1], a[2]));
}

Rewrite dateDiffCall(const QString& name, const QStringList& a) {
    const auto part = datePart(a[0]);
    if (!part) return Rewrite::fail(unsupported(QStringLiteral("%1(%2)").arg(name, a[0])));
    return Rewrite::replace(dateDiffExpr(*part, a[1], a[2]));
}

Rewrite refuse(const QString& name, const QStringList&) { return Rewrite::fail(unsupported(name)); }

const QHash<QString, FunctionRule>& serverFunctions() {
    static const QHash<QString, FunctionRule> rules = {
        {QStringLiteral("ISNULL"),
         {2, 2,
          [](const QString&, const QStringList& a) {
              return Rewrite::replace(QStringLiteral("ifnull(%1, %2)").arg(a[0], a[1]));
          }}},
        {QStringLiteral("GETDATE"),
         {0, 0,
          [](const QString&, const QStringList&) {
              return Rewrite::replace(QStringLiteral("datetime('now','localtime')"));
          }}},
        {QStringLiteral("GETUTCDATE"),
         {0, 0,
          [](const QString&, const QStringList&) {
              return Rewrite::replace(QStringLiteral("datetime('now')"));
          }}},
        {QStringLiteral("LEN"),  // trailing blanks do not count
         {1, 1,
          [](const QString&, const QStringList& a) {
              return Rewrite::replace(QStringLiteral("length(rtrim(%1))").arg(a[0]));
          }}},
        {QStringLiteral("CONVERT"),
         {2, 3,
          [](const QString& name, const QStringList& a) {
              const QString construct =
                  QStringLiteral("%1(%2%3)")
                      .arg(name, a[0], a.size() > 2 ? QStringLiteral(", ..., ") + a[2] : QString());
              return convert(a[0], a[1], a.value(2), construct);
          }}},
        {QStringLiteral("CAST"),
         {2, 2,
          [](const QString& name, const QStringList& a) {
              // CAST is also portable SQL: only what this engine would read differently (dates,
              // sizes, scales) is rewritten.
              const auto type = parseType(a[1]);
              if (!type) return Rewrite::keep();
              const bool differs = type->family == Family::DateTime ||
                                   type->family == Family::Date || type->family == Family::Time ||
                                   type->length >= 0 || type->scale > 0;
              return differs ? convert(a[1], a[0], QString(), name) : Rewrite::keep();
          }}},
        {QStringLiteral("DATEADD"), {3, 3, &dateAddCall}},
        {QStringLiteral("DATEDIFF"), {3, 3, &dateDiffCall}},
        {QStringLiteral("DATEPART"), {2, 2, &datePartCall}},
        {QStringLiteral("YEAR"),
         {1, 1,
          [](const QString&, const QStringList& a) { return partFunction(Part::Year, a[0]); }}},
        {QStringLiteral("MONTH"),
         {1, 1,
          [](const QString&, const QStringList& a) { return partFunction(Part::Month, a[0]); }}},
        {QStringLiteral("DAY"),
         {1, 1,
          [](const QString&, const QStringList& a) { return partFunction(Part::Day, a[0]); }}},
        {QStringLiteral("CHARINDEX"),
         {2, 3,
          [](const QString&, const QStringList& a) {
              return Rewrite::replace(charIndex(a[0], a[1], a.value(2)));
          }}},
        {QStringLiteral("SUBSTRING"),
         {3, 3,
          [](const QString&, const QStringList& a) {
              return Rewrite::replace(QStringLiteral("substr(%1, %2, %3)").arg(a[0], a[1], a[2]));
          }}},
        {QStringLiteral("LEFT"),
         {2, 2,
          [](const QString&, const QStringList& a) {
              return Rewrite::replace(QStringLiteral("substr(%1, 1, %2)").arg(a[0], a[1]));
          }}},
        {QStringLiteral("RIGHT"),
         {2, 2,
          [](const QString&, const QStringList& a) {
              return Rewrite::replace(rightExpr(a[0], a[1]));
          }}},
        {QStringLiteral("SPACE"),
         {1, 1,
          [](const QString&, const QStringList& a) {
              return Rewrite::replace(QStringLiteral("printf('%*s', %1, '')").arg(a[0]));
          }}},
        {QStringLiteral("ASCII"),
         {1, 1,
          [](const QString&, const QStringList& a) {
              return Rewrite::replace(QStringLiteral("unicode(%1)").arg(a[0]));
          }}},
        {QStringLiteral("ROUND"),
         {1, 3,
          [](const QString& name, const QStringList& a) {
              // The third argument asks for truncation instead of rounding.
              return a.size() == 3
                         ? Rewrite::fail(unsupported(name + QStringLiteral("(..., ..., ") + a[2] +
                                                     QLatin1Char(')')))
                         : Rewrite::keep();
          }}},
        {QStringLiteral("OBJECT_ID"),
         {1, 1,
          [](const QString& name, const QStringList& a) {
              const auto object = objectName(a[0]);
              if (!object)
                  return Rewrite::fail(unsupported(QStringLiteral("%1(%2)").arg(name, a[0])));
              return Rewrite::replace(QStringLiteral("(SELECT lower(name) FROM sqlite_master WHERE "
                                                     "lower(name) = %1 AND type IN ('table', "
                                                     "'view', 'trigger'))")
                                          .arg(stringLiteral(*object)));
          }}},
        {QStringLiteral("OBJECTPROPERTY"),
         {2, 2,
          [](const QString& name, const QStringList& a) {
              const auto property = objectName(a[1]);
              const char* type = !property                                   ? nullptr
                                 : *property == QLatin1String("isusertable") ? "table"
                                 : *property == QLatin1String("isview")      ? "view"
                                                                             : nullptr;
              if (!type)
                  return Rewrite::fail(unsupported(QStringLiteral("%1(%2)").arg(name, a[1])));
              return Rewrite::replace(
                  QStringLiteral(
                      "(%1 IN (SELECT lower(name) FROM sqlite_master WHERE type = '%2'))")
                      .arg(a[0], QLatin1String(type)));
          }}},
        // The original server's own functions that have no counterpart here.
        {QStringLiteral("DATENAME"), {0, 99, &refuse}},
        {QStringLiteral("NEWID"), {0, 99, &refuse}},
        {QStringLiteral("SCOPE_IDENTITY"), {0, 99, &refuse}},
        {QStringLiteral("IDENT_CURRENT"), {0, 99, &refuse}},
        {QStringLiteral("REPLICATE"), {0, 99, &refuse}},
        {QStringLiteral("STR"), {0, 99, &refuse}},
        {QStringLiteral("STUFF"), {0, 99, &refuse}},
        {QStringLiteral("PATINDEX"), {0, 99, &refuse}},
        {QStringLiteral("ISNUMERIC"), {0, 99, &refuse}},
        {QStringLiteral("ISDATE"), {0, 99, &refuse}},
        {QStringLiteral("TRY_CONVERT"), {0, 99, &refuse}},
        {QStringLiteral("TRY_CAST"), {0, 99, &refuse}},
        {QStringLiteral("DATEFROMPARTS"), {0, 99, &refuse}},
        {QStringLiteral("EOMONTH"), {0, 99, &refuse}},
        {QStringLiteral("SOUNDEX"), {0, 99, &refuse}},
        {QStringLiteral("QUOTENAME"), {0, 99, &refuse}},
        {QStringLiteral("SUSER_SNAME"), {0, 99, &refuse}},
        {QStringLiteral("USER_NAME"), {0, 99, &refuse}},
        {QStringLiteral("HOST_NAME"), {0, 99, &refuse}},
        {QStringLiteral("DB_NAME"), {0, 99, &refuse}},
    };
    return rules;
}

const QHash<QString, FunctionRule>& odbcFunctions() {
    static const QHash<QString, FunctionRule> rules = {
        {QStringLiteral("UCASE"),
         {1, 1,
          [](const QString&, const QStringList& a) {
              return Rewrite::replace(QStringLiteral("upper(%1)").arg(a[0]));
          }}},
        {QStringLiteral("LCASE"),
         {1, 1,
          [](const QString&, const QStringList& a) {
              return Rewrite::replace(QStringLiteral("lower(%1)").arg(a[0]));
          }}},
        {QStringLiteral("LENGTH"),  // without trailing blanks, as the ODBC function counts
         {1, 1,
          [](const QString&, const QStringList& a) {
              return Rewrite::replace(QStringLiteral("length(rtrim(%1))").arg(a[0]));
          }}},
        {QStringLiteral("CHAR_LENGTH"),
         {1, 1,
          [](const QString&, const QStringList& a) {
              return Rewrite::replace(QStringLiteral("length(%1)").arg(a[0]));
          }}},
        {QStringLiteral("CHARACTER_LENGTH"),
         {1, 1,
          [](const QString&, const QStringList& a) {
              return Rewrite::replace(QStringLiteral("length(%1)").arg(a[0]));
          }}},
        {QStringLiteral("LTRIM"),
         {1, 1,
          [](const QString&, const QStringList& a) {
              return Rewrite::replace(QStringLiteral("ltrim(%1)").arg(a[0]));
          }}},
        {QStringLiteral("RTRIM"),
         {1, 1,
          [](const QString&, const QStringList& a) {
              return Rewrite::replace(QStringLiteral("rtrim(%1)").arg(a[0]));
          }}},
        {QStringLiteral("CONCAT"),
         {2, 2,
          [](const QString&, const QStringList& a) {
              return Rewrite::replace(QStringLiteral("concat(%1, %2)").arg(a[0], a[1]));
          }}},
        {QStringLiteral("SUBSTRING"),
         {2, 3,
          [](const QString&, const QStringList& a) {
              return Rewrite::replace(
                  QStringLiteral("substr(%1)").arg(a.join(QLatin1String(", "))));
          }}},
        {QStringLiteral("LEFT"),
         {2, 2,
          [](const QString&, const QStringList& a) {
              return Rewrite::replace(QStringLiteral("substr(%1, 1, %2)").arg(a[0], a[1]));
          }}},
        {QStringLiteral("RIGHT"),
         {2, 2,
          [](const QString&, const QStringList& a) {
              return Rewrite::replace(rightExpr(a[0], a[1]));
          }}},
        {QStringLiteral("LOCATE"),
         {2, 3,
          [](const QString&, const QStringList& a) {
              return Rewrite::replace(charIndex(a[0], a[1], a.value(2)));
          }}},
        {QStringLiteral("REPLACE"),
         {3, 3,
          [](const QString&, const QStringList& a) {
              return Rewrite::replace(QStringLiteral("replace(%1, %2, %3)").arg(a[0], a[1], a[2]));
          }}},
        {QStringLiteral("SPACE"),
         {1, 1,
          [](const QString&, const QStringList& a) {
              return Rewrite::replace(QStringLiteral("printf('%*s', %1, '')").arg(a[0]));
          }}},
        {QStringLiteral("ASCII"),
         {1, 1,
          [](const QString&, const QStringList& a) {
              return Rewrite::replace(QStringLiteral("unicode(%1)").arg(a[0]));
          }}},
        {QStringLiteral("CHAR"),
         {1, 1,
          [](const QString&, const QStringList& a) {
              return Rewrite::replace(QStringLiteral("char(%1)").arg(a[0]));
          }}},
        {QStringLiteral("NOW"),
         {0, 0,
          [](const QString&, const QStringList&) {
              return Rewrite::replace(QStringLiteral("datetime('now','localtime')"));
          }}},
        {QStringLiteral("CURDATE"),
         {0, 0,
          [](const QString&, const QStringList&) {
              return Rewrite::replace(QStringLiteral("date('now','localtime')"));
          }}},
        {QStringLiteral("CURTIME"),
         {0, 0,
          [](const QString&, const QStringList&) {
              return Rewrite::replace(QStringLiteral("time('now','localtime')"));
          }}},
        {QStringLiteral("YEAR"),
         {1, 1,
          [](const QString&, const QStringList& a) { return partFunction(Part::Year, a[0]); }}},
        {QStringLiteral("QUARTER"),
         {1, 1,
          [](const QString&, const QStringList& a) { return partFunction(Part::Quarter, a[0]); }}},
        {QStringLiteral("MONTH"),
         {1, 1,
          [](const QString&, const QStringList& a) { return partFunction(Part::Month, a[0]); }}},
        {QStringLiteral("WEEK"),
         {1, 1,
          [](const QString&, const QStringList& a) { return partFunction(Part::Week, a[0]); }}},
        {QStringLiteral("DAYOFYEAR"),
         {1, 1,
          [](const QString&, const QStringList& a) {
              return partFunction(Part::DayOfYear, a[0]);
          }}},
        {QStringLiteral("DAYOFMONTH"),
         {1, 1,
          [](const QString&, const QStringList& a) { return partFunction(Part::Day, a[0]); }}},
        {QStringLiteral("DAYOFWEEK"),
         {1, 1,
          [](const QString&, const QStringList& a) { return partFunction(Part::Weekday, a[0]); }}},
        {QStringLiteral("HOUR"),
         {1, 1,
          [](const QString&, const QStringList& a) { return partFunction(Part::Hour, a[0]); }}},
        {QStringLiteral("MINUTE"),
         {1, 1,
          [](const QString&, const QStringList& a) { return partFunction(Part::Minute, a[0]); }}},
        {QStringLiteral("SECOND"),
         {1, 1,
          [](const QString&, const QStringList& a) { return partFunction(Part::Second, a[0]); }}},
        {QStringLiteral("TIMESTAMPADD"), {3, 3, &dateAddCall}},
        {QStringLiteral("TIMESTAMPDIFF"), {3, 3, &dateDiffCall}},
        {QStringLiteral("ABS"),
         {1, 1,
          [](const QString&, const QStringList& a) {
              return Rewrite::replace(QStringLiteral("abs(%1)").arg(a[0]));
          }}},
        {QStringLiteral("ROUND"),
         {2, 2,
          [](const QString&, const QStringList& a) {
              return Rewrite::replace(QStringLiteral("round(%1, %2)").arg(a[0], a[1]));
          }}},
        {QStringLiteral("MOD"),
         {2, 2,
          [](const QString&, const QStringList& a) {
              return Rewrite::replace(QStringLiteral("((%1) % (%2))").arg(a[0], a[1]));
          }}},
        {QStringLiteral("IFNULL"),
         {2, 2,
          [](const QString&, const QStringList& a) {
              return Rewrite::replace(QStringLiteral("ifnull(%1, %2)").arg(a[0], a[1]));
          }}},
    };
    return rules;
}

Rewrite applyRule(const QHash<QString, FunctionRule>& table, const QString& name,
                  const QStringList& args, bool unknownFails) {
    const auto it = table.constFind(name.toUpper());
    if (it == table.constEnd())
        return unknownFails ? Rewrite::fail(unsupported(QStringLiteral("{fn %1}").arg(name)))
                            : Rewrite::keep();
    if (args.size() < it->minArgs || args.size() > it->maxArgs)
        return Rewrite::fail(wrongArgumentCount(name));
    return it->build(name, args);
}

class Rules final : public TargetRules {
public:
    QString limitClause(qint64 rows) const override { return QStringLiteral("LIMIT %1").arg(rows); }

    QString dateLiteral(const DateEscape& e) const override {
        // Dates are stored as ISO text, so string order is date order.
        switch (e.type) {
            case DateEscape::Date:
                return stringLiteral(e.date.toString(QStringLiteral("yyyy-MM-dd")));
            case DateEscape::Timestamp:
                return stringLiteral(e.date.toString(QStringLiteral("yyyy-MM-dd")) +
                                     QLatin1Char(' ') +
                                     e.time.toString(QStringLiteral("HH:mm:ss")));
            case DateEscape::Time:
                return stringLiteral(e.time.toString(QStringLiteral("HH:mm:ss")));
        }
        return {};
    }

    Rewrite function(const QString& name, const QStringList& args) const override {
        return applyRule(serverFunctions(), name, args, false);
    }

    Rewrite odbcFunction(const QString& name, const QStringList& args) const override {
        return applyRule(odbcFunctions(), name, args, true);
    }

    QString systemObjects() const override {
        return QStringLiteral(
            "(SELECT lower(name) AS id, name, CASE type WHEN 'table' THEN 'U' WHEN 'view' THEN "
            "'V' ELSE 'TR' END AS xtype, CASE type WHEN 'table' THEN 'U' WHEN 'view' THEN 'V' "
            "ELSE 'TR' END AS type FROM sqlite_master WHERE type IN ('table', 'view', "
            "'trigger'))");
    }
};

}  // namespace sqlite

const TargetRules* rulesFor(Dialect target) {
    static const sqlite::Rules sqliteRules;
    switch (target) {
        case Dialect::SQLite:
            return &sqliteRules;
        case Dialect::PostgreSQL:
            return nullptr;
    }
    return nullptr;
}

// ------------------------------------------------------------------------------------------
// Structural rewrites

bool isSetOperator(const Node& n) {
    return isWord(n, "UNION") || isWord(n, "EXCEPT") || isWord(n, "INTERSECT");
}

bool isJoinStart(const Node& n) {
    return isPunct(n, ',') || isWord(n, "JOIN") || isWord(n, "INNER") || isWord(n, "LEFT") ||
           isWord(n, "RIGHT") || isWord(n, "FULL") || isWord(n, "CROSS");
}

bool isClauseWord(const Node& n) {
    static const char* const words[] = {"WHERE", "JOIN",   "INNER",     "LEFT",  "RIGHT", "FULL",
                                        "CROSS", "OUTER",  "ON",        "GROUP", "ORDER", "HAVING",
                                        "UNION", "EXCEPT", "INTERSECT", "SET",   "LIMIT"};
    for (const char* w : words)
        if (isWord(n, w)) return true;
    return false;
}

bool isHintGroup(const Node& group, bool nolockOnly) {
    static const char* const hints[] = {
        "NOLOCK",       "READUNCOMMITTED", "READCOMMITTED", "READCOMMITTEDLOCK", "REPEATABLEREAD",
        "SERIALIZABLE", "HOLDLOCK",        "ROWLOCK",       "PAGLOCK",           "TABLOCK",
        "TABLOCKX",     "UPDLOCK",         "XLOCK",         "READPAST",          "NOWAIT"};
    bool any = false;
    for (const Node& n : group.children) {
        if (!isSig(n) || isPunct(n, ',')) continue;
        bool hint = false;
        if (nolockOnly) {
            hint = isWord(n, "NOLOCK");
        } else {
            for (const char* h : hints) hint = hint || isWord(n, h);
        }
        if (!hint) return false;
        any = true;
    }
    return any;
}

// Wraps a condition in parentheses unless it already is one parenthesised group.
QString asCondition(const Nodes& v, size_t from, size_t to) {
    const size_t first = nextSig(v, from);
    if (first < to && v[first].kind == Kind::Group && nextSig(v, first + 1) >= to)
        return render(v[first]);
    return QLatin1Char('(') + render(v, from, to).trimmed() + QLatin1Char(')');
}

class Translator {
public:
    explicit Translator(const TargetRules& rules) : rules_(rules) {}

    QString error;

    bool translateLevel(Nodes& nodes, bool topLevel) {
        if (!checkNames(nodes)) return false;
        dropOwnerPrefixes(nodes);
        dropTableHints(nodes);
        for (Node& n : nodes)
            if (n.kind == Kind::Group && !translateLevel(n.children, false)) return false;
        if (!translateEscapes(nodes)) return false;
        if (!translateFunctions(nodes)) return false;

        std::vector<Nodes> statements(1);
        for (Node& n : nodes) {
            if (isPunct(n, ';')) {
                statements.emplace_back();
            } else {
                statements.back().push_back(std::move(n));
            }
        }
        nodes.clear();
        for (size_t k = 0; k < statements.size(); ++k) {
            if (!translateStatement(statements[k], topLevel)) return false;
            if (k > 0) nodes.push_back(Node{Kind::Punct, QStringLiteral(";"), {}});
            for (Node& n : statements[k]) nodes.push_back(std::move(n));
        }
        return true;
    }

private:
    bool fail(const QString& message) {
        error = message;
        return false;
    }

    bool checkNames(Nodes& nodes) {
        for (size_t i = 0; i < nodes.size(); ++i) {
            Node& n = nodes[i];
            // Variables, temporary tables and batches of the original server have no
            // equivalent; a procedure call is only understood as a whole text.
            if (n.kind == Kind::Variable) return fail(unsupported(n.text));
            if (n.kind == Kind::Word && n.text.startsWith(QLatin1Char('#')))
                return fail(unsupported(n.text));
            if (isWord(n, "EXEC") || isWord(n, "EXECUTE")) return fail(unsupported(n.text));
            if (isWord(n, "sysobjects")) {
                const size_t next = nextSig(nodes, i + 1);
                const bool aliased =
                    next < nodes.size() &&
                    (nodes[next].kind == Kind::Identifier ||
                     (nodes[next].kind == Kind::Word && !isClauseWord(nodes[next])));
                n = rawNode(rules_.systemObjects() +
                            (aliased ? QString() : QStringLiteral(" AS sysobjects")));
            }
        }
        return true;
    }

    // "dbo.Table", "Base.dbo.Table" and "Base..Table" name the table of the one database.
    void dropOwnerPrefixes(Nodes& nodes) {
        for (size_t i = 0; i + 1 < nodes.size(); ++i) {
            if (!isName(nodes[i]) || !isPunct(nodes[i + 1], '.')) continue;
            if (sameName(nodes[i].text, QStringLiteral("dbo"))) {
                size_t start = i;
                if (i >= 2 && isPunct(nodes[i - 1], '.') && isName(nodes[i - 2])) start = i - 2;
                nodes.erase(nodes.begin() + start, nodes.begin() + i + 2);
                i = start;
            } else if (i + 2 < nodes.size() && isPunct(nodes[i + 2], '.')) {
                nodes.erase(nodes.begin() + i, nodes.begin() + i + 3);
            }
        }
    }

    // Table hints mean nothing to the target: "WITH (NOLOCK)", "t (NOLOCK)".
    void dropTableHints(Nodes& nodes) {
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i].kind != Kind::Group) continue;
            const size_t before = prevSig(nodes, i);
            if (before == npos) continue;
            size_t start;
            if (isWord(nodes[before], "WITH") && isHintGroup(nodes[i], false)) {
                start = before;
            } else if (isName(nodes[before]) && !isClauseWord(nodes[before]) &&
                       isHintGroup(nodes[i], true)) {
                start = before + 1;
            } else {
                continue;
            }
            while (start > 0 && nodes[start - 1].kind == Kind::Space) --start;
            nodes.erase(nodes.begin() + start, nodes.begin() + i + 1);
            i = start;
        }
    }

    bool translateEscapes(Nodes& nodes) {
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i].kind != Kind::Brace) continue;
            Node& brace = nodes[i];
            QString escapeError;
            if (const auto date = readDateEscape(brace, &escapeError)) {
                nodes[i] = rawNode(rules_.dateLiteral(*date));
                continue;
            }
            if (!escapeError.isEmpty()) return fail(escapeError);

            std::vector<size_t> sig;
            for (size_t k = 0; k < brace.children.size(); ++k)
                if (isSig(brace.children[k])) sig.push_back(k);
            if (sig.empty()) return fail(invalidEscape(render(brace)));
            const Node& head = brace.children[sig[0]];
            if (isWord(head, "fn")) {
                if (sig.size() != 3 || brace.children[sig[1]].kind != Kind::Word ||
                    brace.children[sig[2]].kind != Kind::Group)
                    return fail(invalidEscape(render(brace)));
                Node& args = brace.children[sig[2]];
                if (!translateLevel(args.children, false)) return false;
                const Rewrite r = rules_.odbcFunction(brace.children[sig[1]].text,
                                                      argumentTexts(splitArguments(args.children)));
                if (r.action == Rewrite::Fail) return fail(r.text);
                if (r.action == Rewrite::Keep) return fail(invalidEscape(render(brace)));
                nodes[i] = rawNode(r.text);
            } else if (isWord(head, "oj") || isWord(head, "escape")) {
                Nodes inner(brace.children.begin() + sig[0] + 1, brace.children.end());
                if (!translateLevel(inner, false)) return false;
                QString text = render(inner).trimmed();
                if (isWord(head, "escape")) text = QStringLiteral("ESCAPE ") + text;
                nodes[i] = rawNode(text);
            } else if (isWord(head, "call") || isPunct(head, '?')) {
                return fail(unsupported(QStringLiteral("{call} dentro de outra instrução")));
            } else {
                return fail(invalidEscape(render(brace)));
            }
        }
        return true;
    }

    bool translateFunctions(Nodes& nodes) {
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i].kind != Kind::Word) continue;
            const size_t open = nextSig(nodes, i + 1);
            if (open >= nodes.size() || nodes[open].kind != Kind::Group) continue;
            // A qualified name, or a table followed by its column list, is no call.
            const size_t before = prevSig(nodes, i);
            if (before != npos &&
                (isPunct(nodes[before], '.') || isWord(nodes[before], "INTO") ||
                 isWord(nodes[before], "TABLE") || isWord(nodes[before], "REFERENCES") ||
                 isWord(nodes[before], "UPDATE")))
                continue;

            const Nodes& inside = nodes[open].children;
            QStringList args;
            if (isWord(nodes[i], "CAST")) {
                // CAST(expression AS type)
                size_t as = npos;
                for (size_t k = 0; k < inside.size(); ++k)
                    if (isWord(inside[k], "AS")) as = k;
                if (as == npos) continue;
                args << render(inside, 0, as).trimmed() << render(inside, as + 1).trimmed();
            } else {
                args = argumentTexts(splitArguments(inside));
            }
            const Rewrite r = rules_.function(nodes[i].text, args);
            if (r.action == Rewrite::Fail) return fail(r.text);
            if (r.action == Rewrite::Keep) continue;
            nodes[i] = rawNode(r.text);
            nodes.erase(nodes.begin() + i + 1, nodes.begin() + open + 1);
        }
        return true;
    }

    bool translateStatement(Nodes& st, bool topLevel) {
        const size_t first = nextSig(st, 0);
        if (first >= st.size()) return true;
        const Node& head = st[first];
        if (topLevel) {
            static const char* const batchWords[] = {"DECLARE", "PRINT", "RAISERROR", "WHILE",
                                                     "IF",      "GOTO",  "USE"};
            for (const char* w : batchWords)
                if (isWord(head, w)) return fail(unsupported(head.text));
            if (isWord(head, "SET")) {
                const size_t next = nextSig(st, first + 1);
                return fail(unsupported(render(st, first, next + 1).trimmed()));
            }
        }
        if (!translateSelects(st)) return false;
        if (topLevel && isWord(head, "UPDATE")) return translateUpdate(st);
        if (topLevel && isWord(head, "DELETE")) return translateDelete(st);
        return true;
    }

    // SELECT [DISTINCT] TOP n ... -> SELECT [DISTINCT] ... LIMIT n, at the end of that select.
    bool translateSelects(Nodes& st) {
        const Node* setOperator = nullptr;
        for (const Node& n : st)
            if (isSetOperator(n)) setOperator = &n;
        for (size_t i = 0; i < st.size(); ++i) {
            if (!isWord(st[i], "SELECT")) continue;
            size_t end = i + 1;
            while (end < st.size() && !isSetOperator(st[end])) ++end;
            for (size_t k = i + 1; k < end; ++k)
                if (isWord(st[k], "INTO"))
                    return fail(unsupported(st[i].text + QStringLiteral(" ... ") + st[k].text));

            size_t top = nextSig(st, i + 1);
            if (top < end && (isWord(st[top], "DISTINCT") || isWord(st[top], "ALL")))
                top = nextSig(st, top + 1);
            if (top >= end || !isWord(st[top], "TOP")) continue;

            const size_t count = nextSig(st, top + 1);
            QString countText;
            if (count < end) {
                const Node& c = st[count];
                if (c.kind == Kind::Number) {
                    countText = c.text;
                } else if (c.kind == Kind::Group) {
                    const size_t only = nextSig(c.children, 0);
                    if (only < c.children.size() && c.children[only].kind == Kind::Number &&
                        nextSig(c.children, only + 1) >= c.children.size())
                        countText = c.children[only].text;
                }
            }
            const QString construct =
                st[top].text + (count < end ? QLatin1Char(' ') + render(st[count]) : QString());
            bool ok = false;
            const qint64 rows = countText.toLongLong(&ok);
            if (!ok || rows < 0) return fail(unsupported(construct));
            const size_t after = nextSig(st, count + 1);
            if (after < end && isWord(st[after], "PERCENT"))
                return fail(unsupported(construct + QLatin1Char(' ') + st[after].text));
            if (after < end && isWord(st[after], "WITH")) {
                const size_t ties = nextSig(st, after + 1);
                if (ties < end && isWord(st[ties], "TIES"))
                    return fail(unsupported(construct + QLatin1Char(' ') + st[after].text +
                                            QLatin1Char(' ') + st[ties].text));
            }
            if (setOperator)
                return fail(unsupported(construct + QStringLiteral(" com ") + setOperator->text));

            size_t eraseEnd = count + 1;
            while (eraseEnd < st.size() && st[eraseEnd].kind == Kind::Space) ++eraseEnd;
            st.erase(st.begin() + top, st.begin() + eraseEnd);
            end -= eraseEnd - top;
            size_t last = end;
            while (last > i && !isSig(st[last - 1])) --last;
            st.insert(st.begin() + last, rawNode(QLatin1Char(' ') + rules_.limitClause(rows)));
        }
        return true;
    }

    // DELETE Table WHERE ... -> DELETE FROM Table WHERE ...
    bool translateDelete(Nodes& st) {
        const size_t del = nextSig(st, 0);
        const size_t next = nextSig(st, del + 1);
        if (next >= st.size()) return true;
        if (isWord(st[next], "TOP"))
            return fail(unsupported(st[del].text + QLatin1Char(' ') + st[next].text));
        for (size_t k = next + 1; k < st.size(); ++k)
            if (isWord(st[k], "FROM"))
                return fail(unsupported(st[del].text + QStringLiteral(" ... ") + st[k].text +
                                        QStringLiteral(" ... JOIN")));
        if (!isWord(st[next], "FROM"))
            st.insert(st.begin() + next, rawNode(QStringLiteral("FROM ")));
        return true;
    }

    // UPDATE T SET ... FROM T a JOIN B b ON cond WHERE w: the target may not be repeated in
    // the FROM list here, so the target takes the alias and inner joins become conditions:
    // UPDATE T AS a SET ... FROM B b WHERE (cond) AND (w).
    bool translateUpdate(Nodes& st) {
        const size_t upd = nextSig(st, 0);
        const size_t target = nextSig(st, upd + 1);
        if (target >= st.size()) return true;
        if (isWord(st[target], "TOP"))
            return fail(unsupported(st[upd].text + QLatin1Char(' ') + st[target].text));
        if (!isName(st[target])) return true;
        const size_t set = nextSig(st, target + 1);
        if (set >= st.size() || !isWord(st[set], "SET")) return true;
        size_t from = set + 1;
        while (from < st.size() && !isWord(st[from], "FROM")) ++from;
        if (from >= st.size()) return true;
        size_t where = from + 1;
        while (where < st.size() && !isWord(st[where], "WHERE")) ++where;

        const size_t table = nextSig(st, from + 1);
        if (table >= where || !isName(st[table])) return true;
        size_t q = nextSig(st, table + 1);
        if (q < where && isWord(st[q], "AS")) q = nextSig(st, q + 1);
        size_t alias = npos;
        if (q < where && isName(st[q]) && !isClauseWord(st[q])) {
            alias = q;
            q = nextSig(st, q + 1);
        }
        const QString targetName = st[target].text;
        if (!sameName(st[table].text, targetName) &&
            !(alias != npos && sameName(st[alias].text, targetName)))
            return true;  // the target is not in FROM: the engine reads it the same way

        QString fromText;
        QStringList conditions;
        bool firstJoin = true;
        while (q < where) {
            const size_t joinStart = q;
            bool outer = false;
            bool hasCondition = true;
            if (isPunct(st[q], ',')) {
                hasCondition = false;
                q = q + 1;
            } else {
                if (isWord(st[q], "CROSS")) {
                    hasCondition = false;
                } else if (isWord(st[q], "LEFT") || isWord(st[q], "RIGHT") ||
                           isWord(st[q], "FULL")) {
                    outer = true;
                }
                while (q < where && !isWord(st[q], "JOIN")) ++q;
                if (q >= where) return fail(unsupported(render(st, joinStart, where).trimmed()));
                ++q;
            }
            const size_t itemStart = q;
            while (q < where && !isWord(st[q], "ON") && !isJoinStart(st[q])) ++q;
            const size_t itemEnd = q;
            size_t condStart = q, condEnd = q;
            if (q < where && isWord(st[q], "ON")) {
                condStart = q + 1;
                q = condStart;
                while (q < where && !isJoinStart(st[q])) ++q;
                condEnd = q;
            }
            if (outer) {
                if (firstJoin)
                    return fail(unsupported(st[upd].text + QStringLiteral(" ... FROM ... ") +
                                            render(st, joinStart, itemStart).trimmed()));
                fromText += QLatin1Char(' ') + render(st, joinStart, condEnd).trimmed();
            } else {
                if (!fromText.isEmpty()) fromText += QStringLiteral(", ");
                fromText += render(st, itemStart, itemEnd).trimmed();
                if (hasCondition && condEnd > condStart)
                    conditions << asCondition(st, condStart, condEnd);
            }
            firstJoin = false;
        }

        // "SET a.Col = ..." names the column alone here.
        Nodes assignments(st.begin() + set + 1, st.begin() + from);
        for (size_t a = nextSig(assignments, 0); a < assignments.size();) {
            const size_t dot = nextSig(assignments, a + 1);
            const size_t column = dot < assignments.size() ? nextSig(assignments, dot + 1) : dot;
            if (isName(assignments[a]) && dot < assignments.size() &&
                isPunct(assignments[dot], '.') && column < assignments.size() &&
                isName(assignments[column]))
                assignments.erase(assignments.begin() + a, assignments.begin() + column);
            while (a < assignments.size() && !isPunct(assignments[a], ',')) ++a;
            a = nextSig(assignments, a + 1);
        }

        QString out = st[upd].text + QLatin1Char(' ') + render(st[table]);
        if (alias != npos) out += QStringLiteral(" AS ") + render(st[alias]);
        out += QLatin1Char(' ') + st[set].text + QLatin1Char(' ') + render(assignments).trimmed();
        if (!fromText.isEmpty())
            out += QLatin1Char(' ') + st[from].text + QLatin1Char(' ') + fromText;
        if (where < st.size() && nextSig(st, where + 1) < st.size())
            conditions << (conditions.isEmpty() ? render(st, where + 1).trimmed()
                                                : asCondition(st, where + 1, st.size()));
        if (!conditions.isEmpty())
            out += QLatin1Char(' ') +
                   (where < st.size() ? st[where].text : QStringLiteral("WHERE")) +
                   QLatin1Char(' ') + conditions.join(QStringLiteral(" AND "));
        st = Nodes{rawNode(out)};
        return true;
    }

    const TargetRules& rules_;
};

// ------------------------------------------------------------------------------------------
// Procedure calls

using SigNodes = std::vector<const Node*>;

SigNodes significant(const Nodes& nodes) {
    SigNodes sig;
    for (const Node& n : nodes)
        if (isSig(n)) sig.push_back(&n);
    return sig;
}

QString renderSig(const SigNodes& nodes) {
    QStringList parts;
    for (const Node* n : nodes) parts << render(*n);
    return parts.join(QLatin1Char(' '));
}

std::optional<QVariant> numberValue(const QString& text, bool negative) {
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) return std::nullopt;
    bool ok = false;
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) &&
        !text.contains(QLatin1Char('E'))) {
        const qlonglong n = text.toLongLong(&ok);
        if (ok) return QVariant(negative ? -n : n);
    }
    const double d = text.toDouble(&ok);  // always with a point, whatever the locale
    if (!ok) return std::nullopt;
    return QVariant(negative ? -d : d);
}

QString invalidCall(const QString& detail) {
    return QStringLiteral("Chamada de procedimento inválida: %1").arg(detail);
}

std::optional<QVariant> argumentValue(const SigNodes& arg, QString* error) {
    if (arg.empty()) {
        *error = invalidCall(QStringLiteral("argumento vazio"));
        return std::nullopt;
    }
    if (arg.size() >= 2 && arg[0]->kind == Kind::Variable && isPunct(*arg[1], '=')) {
        *error = unsupported(QStringLiteral("parâmetro nomeado %1").arg(arg[0]->text));
        return std::nullopt;
    }
    if (isWord(*arg.back(), "OUTPUT") || isWord(*arg.back(), "OUT")) {
        *error = unsupported(arg.back()->text);
        return std::nullopt;
    }
    if (arg.size() == 1) {
        const Node& n = *arg[0];
        switch (n.kind) {
            case Kind::String:
                return QVariant(stringValue(n));
            case Kind::Number:
                if (auto v = numberValue(n.text, false)) return v;
                break;
            case Kind::Word:
                if (isWord(n, "NULL")) return QVariant();
                break;
            case Kind::Brace:
                if (const auto e = readDateEscape(n, error)) {
                    switch (e->type) {
                        case DateEscape::Date:
                            return QVariant(e->date);
                        case DateEscape::Timestamp:
                            return QVariant(QDateTime(e->date, e->time));
                        case DateEscape::Time:
                            return QVariant(e->time);
                    }
                }
                if (!error->isEmpty()) return std::nullopt;
                break;
            case Kind::Variable:
                *error = unsupported(n.text);
                return std::nullopt;
            default:
                break;
        }
    } else if (arg.size() == 2 && arg[1]->kind == Kind::Number &&
               (isPunct(*arg[0], '-') || isPunct(*arg[0], '+'))) {
        if (auto v = numberValue(arg[1]->text, isPunct(*arg[0], '-'))) return v;
    }
    *error = invalidCall(QStringLiteral("argumento %1").arg(renderSig(arg)));
    return std::nullopt;
}

bool readArguments(const SigNodes& nodes, QVariantList* args, QString* error) {
    if (nodes.empty()) return true;
    SigNodes current;
    auto flush = [&]() {
        const auto value = argumentValue(current, error);
        if (!value) return false;
        args->append(*value);
        current.clear();
        return true;
    };
    for (const Node* n : nodes) {
        if (isPunct(*n, ',')) {
            if (!flush()) return false;
        } else {
            current.push_back(n);
        }
    }
    return flush();
}

// A procedure name, possibly owner-qualified; returns the index after it.
size_t readProcedureName(const SigNodes& sig, size_t k, QString* name) {
    while (k < sig.size() && isName(*sig[k])) {
        *name = sig[k]->text;
        ++k;
        if (k < sig.size() && isPunct(*sig[k], '.')) {
            ++k;
            while (k < sig.size() && isPunct(*sig[k], '.')) ++k;  // Base..name
            continue;
        }
        return k;
    }
    name->clear();
    return k;
}

bool looksLikeCall(const QString& sql) {
    static const QRegularExpression re(QStringLiteral("^\\s*(exec(ute)?\\b|\\{\\s*(\\?|call\\b))"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(sql).hasMatch();
}

}  // namespace

Translation translateSql(const QString& sql, Dialect target) {
    const TargetRules* rules = rulesFor(target);
    if (!rules)
        return {QString(), QStringLiteral("Tradução de SQL para PostgreSQL ainda não disponível.")};
    Nodes nodes;
    QString error;
    if (!Parser(sql).parse(&nodes, &error)) return {QString(), error};
    Translator translator(*rules);
    if (!translator.translateLevel(nodes, true)) return {QString(), translator.error};
    return {render(nodes), QString()};
}

std::optional<ProcedureCall> parseProcedureCall(const QString& sql, QString* error) {
    QString local;
    if (!error) error = &local;
    error->clear();
    if (!looksLikeCall(sql)) return std::nullopt;

    Nodes nodes;
    if (!Parser(sql).parse(&nodes, error)) return std::nullopt;
    SigNodes sig = significant(nodes);
    if (!sig.empty() && isPunct(*sig.back(), ';')) sig.pop_back();
    for (const Node* n : sig) {
        if (isPunct(*n, ';')) {
            *error = unsupported(QStringLiteral("várias instruções com %1").arg(sig[0]->text));
            return std::nullopt;
        }
    }

    ProcedureCall call;
    if (sig[0]->kind == Kind::Word) {  // Exec / Execute
        if (sig.size() < 2) {
            *error = invalidCall(sql.trimmed());
            return std::nullopt;
        }
        if (sig[1]->kind == Kind::Variable) {
            *error = unsupported(sig[0]->text + QLatin1Char(' ') + sig[1]->text);
            return std::nullopt;
        }
        if (sig[1]->kind == Kind::Group) {
            *error = unsupported(sig[0]->text + QStringLiteral(" (...)"));
            return std::nullopt;
        }
        const size_t rest = readProcedureName(sig, 1, &call.name);
        if (call.name.isEmpty()) {
            *error = invalidCall(sql.trimmed());
            return std::nullopt;
        }
        if (!readArguments(SigNodes(sig.begin() + rest, sig.end()), &call.args, error))
            return std::nullopt;
        return call;
    }

    // {call name(args)} or {? = call name(args)}; the return value is not asked for here.
    if (sig.size() != 1 || sig[0]->kind != Kind::Brace) {
        *error = invalidCall(sql.trimmed());
        return std::nullopt;
    }
    const SigNodes inner = significant(sig[0]->children);
    size_t k = 0;
    if (k < inner.size() && isPunct(*inner[k], '?')) {
        ++k;
        if (k >= inner.size() || !isPunct(*inner[k], '=')) {
            *error = invalidCall(sql.trimmed());
            return std::nullopt;
        }
        ++k;
    }
    if (k >= inner.size() || !isWord(*inner[k], "call")) {
        *error = invalidCall(sql.trimmed());
        return std::nullopt;
    }
    k = readProcedureName(inner, k + 1, &call.name);
    if (call.name.isEmpty()) {
        *error = invalidCall(sql.trimmed());
        return std::nullopt;
    }
    if (k < inner.size()) {
        if (inner[k]->kind != Kind::Group || k + 1 != inner.size()) {
            *error = invalidCall(sql.trimmed());
            return std::nullopt;
        }
        if (!readArguments(significant(inner[k]->children), &call.args, error)) return std::nullopt;
    }
    return call;
}

}  // namespace platform::db
