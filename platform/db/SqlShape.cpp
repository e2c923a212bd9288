#include "platform/db/SqlShape.h"

#include <vector>

#include "platform/db/SqlTokens.h"

namespace platform::db {
namespace {

using sql::Token;
using sql::TokenKind;

// The tokens that carry meaning (no blanks, no comments). A text that cannot be read gives
// none, and so no shape.
std::vector<Token> significantTokens(const QString& sql) {
    std::vector<Token> all, sig;
    QString error;
    if (!sql::tokenize(sql, &all, &error)) return sig;
    for (Token& t : all)
        if (t.kind != TokenKind::Space && t.kind != TokenKind::Comment) sig.push_back(std::move(t));
    return sig;
}

bool isWord(const Token& t, const char* word) {
    return t.kind == TokenKind::Word &&
           t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// An alias as written (quotes included); a token's text holds a quoted name bare.
QString source(const QString& sql, const Token& t) { return sql.mid(t.start, t.end - t.start); }

}  // namespace

QString quoteIdentifier(const QString& name) { return sql::quoteName(name); }

SelectShape analyzeSelect(const QString& sql) {
    SelectShape shape;
    const std::vector<Token> tokens = significantTokens(sql);
    if (tokens.empty() || !isWord(tokens.front(), "select")) return shape;
    shape.isSelect = true;
    const int n = int(tokens.size());

    // Top-level positions of the clauses.
    int depth = 0;
    int fromAt = -1, tailAt = -1, orderAt = -1;
    bool distinct = false, grouped = false, compound = false, joined = false;
    int listStart = 1;
    if (n > 1 && isWord(tokens[1], "distinct")) {
        distinct = true;
        listStart = 2;
    }
    for (int i = 1; i < n; ++i) {
        const Token& t = tokens[i];
        if (t.kind == TokenKind::Punct) {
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
            if (isWord(t, "order") && i + 1 < n && isWord(tokens[i + 1], "by")) orderAt = i + 2;
        }
    }
    if (fromAt < 0) return shape;

    shape.selectList =
        sql.mid(tokens[listStart].start, tokens[fromAt].start - tokens[listStart].start).trimmed();
    const int fromEndChar = tailAt >= 0 ? tokens[tailAt].start : int(sql.size());
    shape.fromClause = sql.mid(tokens[fromAt].end, fromEndChar - tokens[fromAt].end).trimmed();
    shape.tail = tailAt >= 0 ? sql.mid(tokens[tailAt].start).trimmed() : QString();
    if (orderAt >= 0 && orderAt < n) {
        int end = int(sql.size());
        for (int i = orderAt; i < n; ++i)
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
        if (t.kind == TokenKind::Punct) {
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
            shape.selectAliases.append(tokens[i + 1].text);
        if (subselectDepth == 0 && i + 1 < fromAt && tokens[i + 1].text == QLatin1String("(") &&
            (isWord(t, "count") || isWord(t, "sum") || isWord(t, "max") || isWord(t, "min") ||
             isWord(t, "avg") || isWord(t, "total") || isWord(t, "group_concat") ||
             isWord(t, "string_agg")))
            aggregate = true;
    }

    // The FROM clause must be "table [AS] [alias]".
    const int fromEnd = tailAt >= 0 ? tailAt : n;
    const int count = fromEnd - fromAt - 1;
    const bool nameFirst = count >= 1 && (tokens[fromAt + 1].kind == TokenKind::Word ||
                                          tokens[fromAt + 1].kind == TokenKind::Identifier);
    bool simpleFrom = false;
    if (nameFirst) {
        shape.table = tokens[fromAt + 1].text;
        shape.alias = source(sql, tokens[fromAt + 1]);
        if (count == 1) {
            simpleFrom = true;
        } else if (count == 2 && tokens[fromAt + 2].kind != TokenKind::Punct &&
                   !isWord(tokens[fromAt + 2], "as")) {
            shape.alias = source(sql, tokens[fromAt + 2]);
            simpleFrom = true;
        } else if (count == 3 && isWord(tokens[fromAt + 2], "as")) {
            shape.alias = source(sql, tokens[fromAt + 3]);
            simpleFrom = true;
        }
    }
    shape.singleTable = simpleFrom && !joined && !distinct && !grouped && !compound && !aggregate;
    return shape;
}

}  // namespace platform::db
