#pragma once

#include <QDate>
#include <QStringList>
#include <QTime>
#include <optional>
#include <vector>

#include "platform/db/SqlTokens.h"

// A statement as the translator sees it: its tokens grouped by parentheses and ODBC braces into
// a tree, so a rewrite works on whole arguments and never inside a literal or a comment.

namespace platform::db::sql {

enum class Kind {
    Space,
    Comment,
    Word,
    Number,
    String,
    Identifier,
    Variable,
    Punct,
    Group,  // ( ... )
    Brace,  // { ... }
    Raw,    // SQL already written for the target
};

struct Node {
    Kind kind = Kind::Raw;
    QString text;
    std::vector<Node> children;
    int parameter = 0;  // a '?' numbered for an engine that writes $1, $2, ...
};
using Nodes = std::vector<Node>;

inline constexpr size_t npos = static_cast<size_t>(-1);

// Deeper nesting of parentheses and braces is refused: the tree is walked recursively, and no
// statement of this system comes near it.
inline constexpr int kMaxNesting = 200;

bool parse(const QString& sql, Nodes* out, QString* error);

Node rawNode(const QString& text);
QString render(const Nodes& nodes, size_t from = 0, size_t to = npos);
QString render(const Node& node);

bool isSig(const Node& n);  // neither blank nor comment
size_t nextSig(const Nodes& v, size_t i);
size_t prevSig(const Nodes& v, size_t i);  // npos when none
bool isWord(const Node& n, const char* word);
bool isPunct(const Node& n, char c);
bool isName(const Node& n);
bool sameName(const QString& a, const QString& b);

// The arguments of a call: the nodes between top-level commas, and their texts.
std::vector<Nodes> splitArguments(const Nodes& inside);
QStringList argumentTexts(const std::vector<Nodes>& args);

QString stringValue(const Node& literal);
QString stringLiteral(const QString& value);
bool isIntegerText(const QString& s);

QString unsupported(const QString& construct);
QString invalidEscape(const QString& escape);
QString wrongArgumentCount(const QString& function);

// ODBC date and time escapes: {d 'yyyy-mm-dd'}, {ts 'yyyy-mm-dd hh:mm:ss[.fff]'}, {t 'hh:mm:ss'}
struct DateEscape {
    enum Type { Date, Timestamp, Time } type = Date;
    QDate date;
    QTime time;
};

// nullopt with *error empty when the brace is no date escape at all.
std::optional<DateEscape> readDateEscape(const Node& brace, QString* error);

}  // namespace platform::db::sql
