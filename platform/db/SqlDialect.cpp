#include "platform/db/SqlDialect.h"

#include "platform/db/SqlRules.h"

// The statements arrive in the original server's dialect. They are parsed into a tree
// (SqlTree), rewritten node by node and written out again, so nothing inside a literal, a
// quoted name or a comment is ever touched. The structural rules (TOP, UPDATE ... FROM, DELETE,
// ODBC escapes, names and hints) are here; what a target engine writes for a function, a
// literal or a row limit comes from its rules (SqlRules*).

namespace platform::db {

using namespace sql;

namespace {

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
        translateLike(nodes);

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

    // "a LIKE p" where the engine's LIKE keeps letter case: its case-blind operator, with what
    // the engine needs after the pattern's first term (a collation, which then holds for the
    // whole pattern).
    void translateLike(Nodes& nodes) {
        const auto form = rules_.likeForm();
        if (!form) return;
        for (size_t i = 0; i < nodes.size(); ++i) {
            if (!isWord(nodes[i], "LIKE")) continue;
            nodes[i] = rawNode(form->op);
            size_t last = nextSig(nodes, i + 1);
            if (last >= nodes.size()) continue;
            if (isPunct(nodes[last], '-') || isPunct(nodes[last], '+'))
                last = nextSig(nodes, last + 1);
            while (last < nodes.size() && isName(nodes[last])) {
                const size_t next = nextSig(nodes, last + 1);
                if (next < nodes.size() && nodes[next].kind == Kind::Group) {
                    last = next;  // a call
                    break;
                }
                const size_t name = next < nodes.size() && isPunct(nodes[next], '.')
                                        ? nextSig(nodes, next + 1)
                                        : nodes.size();
                if (name >= nodes.size() || !isName(nodes[name])) break;
                last = name;  // a qualified name
            }
            if (last >= nodes.size()) continue;
            nodes.insert(nodes.begin() + last + 1, rawNode(form->afterPattern));
            i = last + 1;
        }
    }

    // The type of each column a table definition declares: the word after the column's name,
    // where a definition starts (the column list's start or a comma; ADD [COLUMN] in ALTER).
    void translateColumnTypes(Nodes& st) {
        const size_t second = nextSig(st, nextSig(st, 0) + 1);
        if (second >= st.size() || !isWord(st[second], "TABLE")) return;
        auto typeAt = [this](Nodes& v, size_t name) {
            if (name >= v.size() || !isName(v[name])) return;
            const size_t type = nextSig(v, name + 1);
            if (type >= v.size() || v[type].kind != Kind::Word) return;
            const auto written = rules_.columnType(v[type].text);
            if (!written) return;
            const size_t length = nextSig(v, type + 1);
            if (length < v.size() && v[length].kind == Kind::Group)
                v.erase(v.begin() + type + 1, v.begin() + length + 1);
            v[type] = rawNode(*written);
        };
        for (size_t i = second + 1; i < st.size(); ++i) {
            if (st[i].kind == Kind::Group) {
                Nodes& columns = st[i].children;
                typeAt(columns, nextSig(columns, 0));
                for (size_t k = 0; k < columns.size(); ++k)
                    if (isPunct(columns[k], ',')) typeAt(columns, nextSig(columns, k + 1));
                return;
            }
            if (isWord(st[i], "ADD")) {
                size_t name = nextSig(st, i + 1);
                if (name < st.size() && isWord(st[name], "COLUMN")) name = nextSig(st, name + 1);
                typeAt(st, name);
                return;
            }
        }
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
        if (topLevel && (isWord(head, "CREATE") || isWord(head, "ALTER"))) translateColumnTypes(st);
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

// Parameters numbered in the order the caller binds them, before any rewrite moves them; quoted
// names folded as the engine folds unquoted ones.
int prepareNames(Nodes& nodes, const TargetRules& rules, int parameters) {
    for (Node& n : nodes) {
        if (n.kind == Kind::Identifier) n.text = rules.foldName(n.text);
        if (rules.numbersParameters() && isPunct(n, '?')) n.parameter = ++parameters;
        if (!n.children.empty()) parameters = prepareNames(n.children, rules, parameters);
    }
    return parameters;
}

}  // namespace

Translation translateSql(const QString& sql, Dialect target) {
    const TargetRules& rules = rulesFor(target);
    Nodes nodes;
    QString error;
    if (!parse(sql, &nodes, &error)) return {QString(), error};
    prepareNames(nodes, rules, 0);
    Translator translator(rules);
    if (!translator.translateLevel(nodes, true)) return {QString(), translator.error};
    return {render(nodes), QString()};
}
}  // namespace platform::db
