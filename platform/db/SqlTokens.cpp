#include "platform/db/SqlTokens.h"

#include <QStringList>
#include <cctype>

namespace platform::db::sql {

QString invalidSql(const QString& detail) { return QStringLiteral("SQL inválido: %1").arg(detail); }

QString quoteName(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

namespace {

bool isWordStart(QChar c) { return c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char('#'); }

bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('#') ||
           c == QLatin1Char('$');
}

class Lexer {
public:
    explicit Lexer(const QString& sql) : s_(sql) {}

    bool run(std::vector<Token>* tokens, QString* error) {
        while (i_ < s_.size()) {
            Token t;
            t.start = i_;
            if (!read(t, error)) return false;
            t.end = i_;
            tokens->push_back(std::move(t));
        }
        return true;
    }

private:
    QChar at(qsizetype k) const { return k < s_.size() ? s_.at(k) : QChar(); }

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

    bool readBlockComment(Token& t, QString* error) {
        // The original server nests block comments; the engines do not, so inner markers are
        // defused.
        const qsizetype start = i_;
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
        t.kind = TokenKind::Comment;
        t.text = s_.mid(start, i_ - start);
        if (nested) {
            QString body = t.text.mid(2, t.text.size() - 4);
            body.replace(QLatin1String("/*"), QLatin1String("/ *"))
                .replace(QLatin1String("*/"), QLatin1String("* /"));
            t.text = QLatin1String("/*") + body + QLatin1String("*/");
        }
        return true;
    }

    void readNumber() {
        const QChar c = s_.at(i_);
        if (c == QLatin1Char('0') &&
            (at(i_ + 1) == QLatin1Char('x') || at(i_ + 1) == QLatin1Char('X'))) {
            i_ += 2;
            while (i_ < s_.size() && isxdigit(s_.at(i_).toLatin1())) ++i_;
            return;
        }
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

    bool read(Token& t, QString* error) {
        const qsizetype start = i_;
        const QChar c = s_.at(i_);
        if (c.isSpace()) {
            while (i_ < s_.size() && s_.at(i_).isSpace()) ++i_;
            t.kind = TokenKind::Space;
        } else if (c == QLatin1Char('-') && at(i_ + 1) == QLatin1Char('-')) {
            while (i_ < s_.size() && s_.at(i_) != QLatin1Char('\n')) ++i_;
            t.kind = TokenKind::Comment;
        } else if (c == QLatin1Char('/') && at(i_ + 1) == QLatin1Char('*')) {
            return readBlockComment(t, error);
        } else if (c == QLatin1Char('\'') || ((c == QLatin1Char('N') || c == QLatin1Char('n')) &&
                                              at(i_ + 1) == QLatin1Char('\''))) {
            if (c != QLatin1Char('\'')) ++i_;  // N'...' is plain text here
            const qsizetype quote = i_;
            QString value;
            if (!readQuoted(QLatin1Char('\''), &value)) {
                *error = invalidSql(QStringLiteral("texto entre aspas sem fechamento"));
                return false;
            }
            t.kind = TokenKind::String;
            t.text = s_.mid(quote, i_ - quote);
            return true;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('[') || c == QLatin1Char('`')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            if (!readQuoted(close, &t.text)) {
                *error = invalidSql(QStringLiteral("nome entre %1 sem fechamento")
                                        .arg(c == QLatin1Char('[') ? QStringLiteral("colchetes")
                                                                   : QStringLiteral("aspas")));
                return false;
            }
            t.kind = TokenKind::Identifier;
            return true;
        } else if (c == QLatin1Char('@')) {
            ++i_;
            if (at(i_) == QLatin1Char('@')) ++i_;
            while (i_ < s_.size() && isWordChar(s_.at(i_))) ++i_;
            t.kind = TokenKind::Variable;
        } else if (c.isDigit() || (c == QLatin1Char('.') && at(i_ + 1).isDigit())) {
            readNumber();
            t.kind = TokenKind::Number;
        } else if (isWordStart(c)) {
            while (i_ < s_.size() && isWordChar(s_.at(i_))) ++i_;
            t.kind = TokenKind::Word;
        } else {
            static const QStringList pairs = {QStringLiteral("<="), QStringLiteral(">="),
                                              QStringLiteral("<>"), QStringLiteral("!="),
                                              QStringLiteral("!<"), QStringLiteral("!>"),
                                              QStringLiteral("||")};
            i_ += pairs.contains(s_.mid(i_, 2)) ? 2 : 1;
            t.kind = TokenKind::Punct;
        }
        t.text = s_.mid(start, i_ - start);
        return true;
    }

    const QString& s_;
    qsizetype i_ = 0;
};

}  // namespace

bool tokenize(const QString& sql, std::vector<Token>* tokens, QString* error) {
    return Lexer(sql).run(tokens, error);
}

}  // namespace platform::db::sql
