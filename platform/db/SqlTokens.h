#pragma once

#include <QString>
#include <vector>

namespace platform::db::sql {

// The one reading of SQL text into tokens, shared by the dialect translator and the keyset's
// clause finder, so both agree on what is a literal, a quoted name or a comment.
enum class TokenKind {
    Space,
    Comment,
    Word,  // keyword or plain name
    Number,
    String,      // '...' with its quotes (an N prefix is dropped)
    Identifier,  // a quoted name ("x", [x] or `x`); text holds the bare name
    Variable,    // @name or @@name
    Punct,       // operators, brackets and braces
};

struct Token {
    TokenKind kind = TokenKind::Punct;
    QString text;
    qsizetype start = 0;  // the token's span in the source text
    qsizetype end = 0;    // one past
};

// Reads the whole text. On a lexical error (an unclosed literal, name or comment) it returns
// false with *error set and *tokens holding what was read before it.
bool tokenize(const QString& sql, std::vector<Token>* tokens, QString* error);

QString invalidSql(const QString& detail);

// A name in double quotes, inner quotes doubled.
QString quoteName(const QString& name);

}  // namespace platform::db::sql
