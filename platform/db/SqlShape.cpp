#include "platform/db/SqlShape.h"

#include <QList>

namespace platform::db {
namespace {

struct Token {
    enum Kind { Word, Quoted, String, Number, Symbol } kind;
    int start;
    int end;  // one past
    QString text;
};

QList<Token> tokenize(const QString& s) {
    QList<Token> tokens;
    int i = 0;
    const int n = s.size();
    while (i < n) {
        const QChar c = s.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('-') && i + 1 < n && s.at(i + 1) == QLatin1Char('-')) {
            while (i < n && s.at(i) != QLatin1Char('\n')) ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && s.at(i + 1) == QLatin1Char('*')) {
            const int close = s.indexOf(QLatin1String("*/"), i + 2);
            i = close < 0 ? n : close + 2;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('[') ||
                   c == QLatin1Char('`')) {
            const QChar closeChar = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            int j = i + 1;
            while (j < n) {
                if (s.at(j) == closeChar) {
                    if (j + 1 < n && s.at(j + 1) == closeChar && c != QLatin1Char('[')) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            const int end = std::min(j + 1, n);
            tokens.append({c == QLatin1Char('\'') ? Token::String : Token::Quoted, i, end,
                           s.mid(i, end - i)});
            i = end;
        } else if (c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char('@') ||
                   c == QLatin1Char('#')) {
            int j = i + 1;
            while (j < n && (s.at(j).isLetterOrNumber() || s.at(j) == QLatin1Char('_') ||
                             s.at(j) == QLatin1Char('$') || s.at(j) == QLatin1Char('#')))
                ++j;
            tokens.append({Token::Word, i, j, s.mid(i, j - i)});
            i = j;
        } else if (c.isDigit()) {
            int j = i + 1;
            while (j < n && (s.at(j).isLetterOrNumber() || s.at(j) == QLatin1Char('.'))) ++j;
            tokens.append({Token::Number, i, j, s.mid(i, j - i)});
            i = j;
        } else {
            tokens.append({Token::Symbol, i, i + 1, QString(c)});
            ++i;
        }
    }
    return tokens;
}

bool isWord(const Token& t, const char* word) {
    return t.kind == Token::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

QString unquote(const QString& name) {
    if (name.size() >= 2) {
        const QChar a = name.front(), b = name.back();
        if ((a == QLatin1Char('"') && b == QLatin1Char('"')) ||
            (a == QLatin1Char('[') && b == QLatin1Char(']')) ||
            (a == QLatin1Char('`') && b == QLatin1Char('`')))
            return name.mid(1, name.size() - 2);
    }
    return name;
}

}  // namespace

QString quoteIdentifier(const QString& name) {
    QString inner = name;
    inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

SelectShape analyzeSelect(const QString& sql) {
    SelectShape shape;
    const QList<Token> tokens = tokenize(sql);
    if (tokens.isEmpty() || !isWord(tokens.first(), "select")) return shape;
    shape.isSelect = true;

    // Top-level positions of the clauses.
    int depth = 0;
    int fromAt = -1, tailAt = -1, orderAt = -1;
    bool distinct = false, grouped = false, compound = false, joined = false;
    int listStart = 1;
    if (tokens.size() > 1 && isWord(tokens[1], "distinct")) {
        distinct = true;
        listStart = 2;
    }
    for (int i = 1; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.kind == Token::Symbol) {
            if (t.text == QLatin1String("(")) ++depth;
            if (t.text == QLatin1String(")")) --depth;
            if (depth == 0 && fromAt >= 0 && tailAt < 0 && t.text == QLatin1String(","))
                joined = true;
            continue;
        }
        if (depth != 0) continue;
        if (fromAt < 0 && isWord(t, "from")) {
            fromAt = i;
        } else if (fromAt >= 0) {
            if (isWord(t, "join")) joined = true;
            const bool clause = isWord(t, "where") || isWord(t, "group") || isWord(t, "order") ||
                                isWord(t, "having") || isWord(t, "limit") || isWord(t, "union") ||
                                isWord(t, "except") || isWord(t, "intersect");
            if (clause && tailAt < 0) tailAt = i;
            if (isWord(t, "group") || isWord(t, "having")) grouped = true;
            if (isWord(t, "union") || isWord(t, "except") || isWord(t, "intersect"))
                compound = true;
            if (isWord(t, "order") && i + 1 < tokens.size() && isWord(tokens[i + 1], "by"))
                orderAt = i + 2;
        }
    }
    if (fromAt < 0) return shape;

    shape.selectList = sql.mid(tokens[listStart].start, tokens[fromAt].start - tokens[listStart].start)
                           .trimmed();
    const int fromEndChar = tailAt >= 0 ? tokens[tailAt].start : int(sql.size());
    shape.fromClause = sql.mid(tokens[fromAt].end, fromEndChar - tokens[fromAt].end).trimmed();
    shape.tail = tailAt >= 0 ? sql.mid(tokens[tailAt].start).trimmed() : QString();
    if (orderAt >= 0 && orderAt < tokens.size()) {
        int end = int(sql.size());
        for (int i = orderAt; i < tokens.size(); ++i)
            if (isWord(tokens[i], "limit")) {
                end = tokens[i].start;
                break;
            }
        shape.orderBy = sql.mid(tokens[orderAt].start, end - tokens[orderAt].start).trimmed();
    }

    // Aliases of the select list (the word after a top-level AS), and aggregates outside
    // sub-selects, which make one row of many.
    depth = 0;
    int subselectDepth = 0;  // depth at which the outermost sub-select opened, 0 when none
    bool aggregate = false;
    for (int i = listStart; i < fromAt; ++i) {
        const Token& t = tokens[i];
        if (t.kind == Token::Symbol) {
            if (t.text == QLatin1String("(")) {
                ++depth;
                if (subselectDepth == 0 && i + 1 < fromAt && isWord(tokens[i + 1], "select"))
                    subselectDepth = depth;
            }
            if (t.text == QLatin1String(")")) {
                if (depth == subselectDepth) subselectDepth = 0;
                --depth;
            }
            continue;
        }
        if (depth == 0 && isWord(t, "as") && i + 1 < fromAt)
            shape.selectAliases.append(unquote(tokens[i + 1].text));
        if (subselectDepth == 0 && i + 1 < fromAt && tokens[i + 1].text == QLatin1String("(") &&
            (isWord(t, "count") || isWord(t, "sum") || isWord(t, "max") || isWord(t, "min") ||
             isWord(t, "avg") || isWord(t, "total") || isWord(t, "group_concat") ||
             isWord(t, "string_agg")))
            aggregate = true;
    }

    // The FROM clause must be "table [AS] [alias]".
    const int fromEnd = tailAt >= 0 ? tailAt : int(tokens.size());
    const int count = fromEnd - fromAt - 1;
    const bool nameFirst = count >= 1 && (tokens[fromAt + 1].kind == Token::Word ||
                                          tokens[fromAt + 1].kind == Token::Quoted);
    bool simpleFrom = false;
    if (nameFirst) {
        shape.table = unquote(tokens[fromAt + 1].text);
        shape.alias = tokens[fromAt + 1].text;
        if (count == 1) {
            simpleFrom = true;
        } else if (count == 2 && tokens[fromAt + 2].kind != Token::Symbol &&
                   !isWord(tokens[fromAt + 2], "as")) {
            shape.alias = tokens[fromAt + 2].text;
            simpleFrom = true;
        } else if (count == 3 && isWord(tokens[fromAt + 2], "as")) {
            shape.alias = tokens[fromAt + 3].text;
            simpleFrom = true;
        }
    }
    shape.singleTable = simpleFrom && !joined && !distinct && !grouped && !compound && !aggregate;
    return shape;
}

}  // namespace platform::db
