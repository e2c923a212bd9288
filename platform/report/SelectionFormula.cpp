#include "platform/report/SelectionFormula.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

#include "platform/db/SqlLiterals.h"

namespace platform::report {

namespace {

using platform::db::sqlDate;
using platform::db::sqlDateTime;
using platform::db::sqlNumber;
using platform::db::sqlText;

struct Token {
    enum Kind { End, Field, Number, Text, Word, Symbol };
    Kind kind = End;
    QString text;  // field reference, number, text value, word or symbol
    int pos = 0;
};

// Thrown inside the translator only; translateSelection turns it into its error text.
struct Refusal {
    QString message;
};

[[noreturn]] void refuse(const QString& message) { throw Refusal{message}; }

QList<Token> tokenize(const QString& s) {
    QList<Token> tokens;
    int i = 0;
    const int n = s.size();
    while (i < n) {
        const QChar c = s[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        Token t;
        t.pos = i + 1;
        if (c == u'{') {
            const int close = s.indexOf(u'}', i);
            if (close < 0) refuse(QStringLiteral("Campo sem '}' na posição %1.").arg(i + 1));
            t.kind = Token::Field;
            t.text = s.mid(i + 1, close - i - 1).trimmed();
            i = close + 1;
        } else if (c == u'"' || c == u'\'') {
            QString value;
            int j = i + 1;
            for (;;) {
                if (j >= n)
                    refuse(QStringLiteral("Texto sem aspas finais na posição %1.").arg(i + 1));
                if (s[j] == c) {
                    if (j + 1 < n && s[j + 1] == c) {
                        value += c;
                        j += 2;
                        continue;
                    }
                    break;
                }
                value += s[j++];
            }
            t.kind = Token::Text;
            t.text = value;
            i = j + 1;
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && s[i + 1].isDigit())) {
            int j = i;
            while (j < n && (s[j].isDigit() || s[j] == u'.')) ++j;
            t.kind = Token::Number;
            t.text = s.mid(i, j - i);
            i = j;
        } else if (c.isLetter() || c == u'_') {
            int j = i;
            while (j < n && (s[j].isLetterOrNumber() || s[j] == u'_')) ++j;
            t.kind = Token::Word;
            t.text = s.mid(i, j - i).toLower();
            i = j;
        } else {
            static const QStringList two = {QStringLiteral("<>"), QStringLiteral("<="),
                                            QStringLiteral(">=")};
            const QString pair = s.mid(i, 2);
            t.kind = Token::Symbol;
            if (two.contains(pair)) {
                t.text = pair;
                i += 2;
            } else if (QStringLiteral("=<>()[],-").contains(c)) {
                t.text = c;
                ++i;
            } else {
                refuse(QStringLiteral("Símbolo \"%1\" não reconhecido na posição %2.")
                           .arg(c)
                           .arg(i + 1));
            }
        }
        tokens.append(t);
    }
    tokens.append(Token{Token::End, {}, n + 1});
    return tokens;
}

bool isIdentifier(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^[\\p{L}_][\\p{L}\\p{N}_]*$"));
    return re.match(name).hasMatch();
}

// Brackets and "not" nest by recursion: a hostile formula must not run the stack out, and no
// report a form builds comes near this.
constexpr int MaxNesting = 200;

class Translator {
public:
    Translator(QList<Token> tokens, FieldStyle style) : t_(std::move(tokens)), style_(style) {}

    QString run() {
        QString sql = orExpr();
        if (peek().kind != Token::End) refuse(unexpected(peek()));
        return sql;
    }

private:
    const Token& peek() const { return t_[i_]; }
    Token take() { return t_[i_ < t_.size() - 1 ? i_++ : i_]; }
    bool isWord(const char* w) const {
        return peek().kind == Token::Word && peek().text == QLatin1String(w);
    }
    bool isSymbol(const char* s) const {
        return peek().kind == Token::Symbol && peek().text == QLatin1String(s);
    }
    void expectSymbol(const char* s) {
        if (!isSymbol(s))
            refuse(QStringLiteral("Esperado \"%1\" na posição %2.")
                       .arg(QLatin1String(s))
                       .arg(peek().pos));
        take();
    }
    static QString unexpected(const Token& t) {
        if (t.kind == Token::End) return QStringLiteral("Fórmula de seleção incompleta.");
        return QStringLiteral("\"%1\" não pode ser traduzido na posição %2.")
            .arg(t.text)
            .arg(t.pos);
    }

    // Holds one level of nesting while it lives.
    class Nesting {
    public:
        explicit Nesting(Translator& t, int pos) : t_(t) {
            if (++t_.depth_ > MaxNesting)
                refuse(QStringLiteral("Fórmula aninhada demais (mais de %1 níveis) na posição %2.")
                           .arg(MaxNesting)
                           .arg(pos));
        }
        ~Nesting() { --t_.depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        Translator& t_;
    };

    QString orExpr() {
        QString sql = andExpr();
        while (isWord("or")) {
            take();
            sql += QStringLiteral(" OR ") + andExpr();
        }
        return sql;
    }
    QString andExpr() {
        QString sql = notExpr();
        while (isWord("and")) {
            take();
            sql += QStringLiteral(" AND ") + notExpr();
        }
        return sql;
    }
    QString notExpr() {
        if (isWord("not")) {
            const Nesting level(*this, take().pos);
            return QStringLiteral("NOT (") + notExpr() + u')';
        }
        return comparison();
    }

    QString comparison() {
        if (isSymbol("(")) {
            const Nesting level(*this, take().pos);
            QString inner = orExpr();
            expectSymbol(")");
            return u'(' + inner + u')';
        }
        if (isWord("isnull")) {
            take();
            expectSymbol("(");
            if (peek().kind != Token::Field) refuse(QStringLiteral("IsNull espera um campo."));
            const QString f = field(take());
            expectSymbol(")");
            return f + QStringLiteral(" IS NULL");
        }
        if (isWord("true") || isWord("false")) {
            const bool on = take().text == QLatin1String("true");
            if (!isComparisonAhead()) return on ? QStringLiteral("1 = 1") : QStringLiteral("1 = 0");
            --i_;
        }
        const bool leftIsField = peek().kind == Token::Field;
        const QString left = value();
        if (isWord("like")) {
            take();
            if (peek().kind != Token::Text)
                refuse(QStringLiteral("like espera um texto entre aspas."));
            return left + QStringLiteral(" LIKE ") + likePattern(take().text) +
                   QStringLiteral(" ESCAPE '\\'");
        }
        if (isWord("in")) {
            take();
            expectSymbol("[");
            QStringList items;
            items << value();
            while (isSymbol(",")) {
                take();
                items << value();
            }
            expectSymbol("]");
            return left + QStringLiteral(" IN (") + items.join(QStringLiteral(", ")) + u')';
        }
        if (isComparisonAhead()) {
            const QString op = take().text;
            return left + u' ' + op + u' ' + value();
        }
        // A field alone is a yes/no field that must be set.
        if (leftIsField) return left + QStringLiteral(" <> 0");
        refuse(unexpected(peek()));
    }

    bool isComparisonAhead() const {
        return isSymbol("=") || isSymbol("<>") || isSymbol("<") || isSymbol("<=") ||
               isSymbol(">") || isSymbol(">=");
    }

    QString value() {
        const Token tok = take();
        switch (tok.kind) {
            case Token::Field:
                return field(tok);
            case Token::Text:
                return sqlText(tok.text);
            case Token::Number:
                return number(tok, false);
            case Token::Symbol:
                if (tok.text == QLatin1String("-") && peek().kind == Token::Number)
                    return number(take(), true);
                break;
            case Token::Word:
                if (tok.text == QLatin1String("true")) return QStringLiteral("1");
                if (tok.text == QLatin1String("false")) return QStringLiteral("0");
                if (tok.text == QLatin1String("date") || tok.text == QLatin1String("datetime"))
                    return dateValue(tok.text == QLatin1String("datetime"));
                break;
            default:
                break;
        }
        refuse(unexpected(tok));
    }

    QString number(const Token& tok, bool negative) {
        bool ok = false;
        const double v = tok.text.toDouble(&ok);
        if (!ok) refuse(QStringLiteral("Número inválido \"%1\".").arg(tok.text));
        return sqlNumber(negative ? -v : v);
    }

    int integerArg() {
        const Token tok = take();
        bool ok = false;
        const int v = tok.text.toInt(&ok);
        if (tok.kind != Token::Number || !ok)
            refuse(QStringLiteral("Date espera números inteiros (posição %1).").arg(tok.pos));
        return v;
    }

    QString dateValue(bool withTime) {
        expectSymbol("(");
        int parts[6] = {0, 0, 0, 0, 0, 0};
        const int count = withTime ? 6 : 3;
        for (int k = 0; k < count; ++k) {
            if (k) expectSymbol(",");
            parts[k] = integerArg();
        }
        expectSymbol(")");
        const QDate d(parts[0], parts[1], parts[2]);
        const QTime tm(parts[3], parts[4], parts[5]);
        if (!d.isValid() || !tm.isValid())
            refuse(QStringLiteral("Data inválida: %1/%2/%3.")
                       .arg(parts[2])
                       .arg(parts[1])
                       .arg(parts[0]));
        return withTime ? sqlDateTime(QDateTime(d, tm)) : sqlDate(d);
    }

    QString field(const Token& tok) {
        const QStringList parts = tok.text.split(u'.');
        for (const QString& p : parts)
            if (!isIdentifier(p))
                refuse(QStringLiteral("Campo {%1} não pode ser traduzido.").arg(tok.text));
        if (parts.size() > 2)
            refuse(QStringLiteral("Campo {%1} não pode ser traduzido.").arg(tok.text));
        if (style_ == FieldStyle::ColumnOnly) return parts.last();
        return parts.join(u'.');
    }

    static QString likePattern(const QString& pattern) {
        QString out;
        for (const QChar c : pattern) {
            if (c == u'*')
                out += u'%';
            else if (c == u'?')
                out += u'_';
            else if (c == u'%' || c == u'_' || c == u'\\')
                out += QStringLiteral("\\") + c;
            else
                out += c;
        }
        return sqlText(out);
    }

    QList<Token> t_;
    FieldStyle style_;
    int i_ = 0;
    int depth_ = 0;
};

}  // namespace

SelectionCondition translateSelection(const QString& formula, FieldStyle style) {
    SelectionCondition result;
    if (formula.trimmed().isEmpty()) return result;
    try {
        Translator translator(tokenize(formula), style);
        result.condition = translator.run();
    } catch (const Refusal& r) {
        result.ok = false;
        result.condition.clear();
        result.error =
            QStringLiteral("Fórmula de seleção não suportada: %1\n%2").arg(r.message, formula);
    }
    return result;
}

QString joinSelections(const QString& first, const QString& second) {
    const QString a = first.trimmed();
    const QString b = second.trimmed();
    if (a.isEmpty()) return b;
    if (b.isEmpty()) return a;
    return u'(' + a + QStringLiteral(") and (") + b + u')';
}

}  // namespace platform::report
