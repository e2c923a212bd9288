#include "platform/db/SqlTree.h"

#include <QRegularExpression>

namespace platform::db::sql {

QString unsupported(const QString& construct) {
    return QStringLiteral("Construção SQL não suportada: %1").arg(construct);
}

QString invalidEscape(const QString& escape) {
    return QStringLiteral("Sequência de escape ODBC inválida: %1").arg(escape);
}

QString wrongArgumentCount(const QString& function) {
    return invalidSql(QStringLiteral("número de argumentos errado em %1").arg(function));
}

namespace {

QString unclosed(QChar open) { return invalidSql(QStringLiteral("'%1' sem fechamento").arg(open)); }

Kind kindOf(TokenKind k) {
    switch (k) {
        case TokenKind::Space:
            return Kind::Space;
        case TokenKind::Comment:
            return Kind::Comment;
        case TokenKind::Word:
            return Kind::Word;
        case TokenKind::Number:
            return Kind::Number;
        case TokenKind::String:
            return Kind::String;
        case TokenKind::Identifier:
            return Kind::Identifier;
        case TokenKind::Variable:
            return Kind::Variable;
        case TokenKind::Punct:
            break;
    }
    return Kind::Punct;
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
            out += quoteName(n.text);
            break;
        case Kind::Punct:
            out += n.parameter > 0 ? QLatin1Char('$') + QString::number(n.parameter) : n.text;
            break;
        default:
            out += n.text;
    }
}

}  // namespace

bool parse(const QString& sql, Nodes* out, QString* error) {
    std::vector<Token> tokens;
    QString lexError;
    tokenize(sql, &tokens, &lexError);  // a lexical error counts where the reading stopped

    // Open groups, innermost last; built without recursion so depth is only a limit we choose.
    std::vector<Node> open;
    auto level = [&]() -> Nodes& { return open.empty() ? *out : open.back().children; };
    for (Token& t : tokens) {
        const bool single = t.kind == TokenKind::Punct && t.text.size() == 1;
        const QChar c = single ? t.text.at(0) : QChar();
        if (c == QLatin1Char('(') || c == QLatin1Char('{')) {
            if (int(open.size()) >= kMaxNesting) {
                *error = invalidSql(
                    QStringLiteral("mais de %1 níveis de parênteses ou chaves").arg(kMaxNesting));
                return false;
            }
            open.push_back(Node{c == QLatin1Char('(') ? Kind::Group : Kind::Brace, {}, {}});
        } else if (c == QLatin1Char(')') || c == QLatin1Char('}')) {
            const Kind closes = c == QLatin1Char(')') ? Kind::Group : Kind::Brace;
            if (open.empty()) {
                *error = invalidSql(QStringLiteral("'%1' sem abertura correspondente").arg(c));
                return false;
            }
            if (open.back().kind != closes) {
                *error =
                    unclosed(open.back().kind == Kind::Group ? QLatin1Char('(') : QLatin1Char('{'));
                return false;
            }
            Node group = std::move(open.back());
            open.pop_back();
            level().push_back(std::move(group));
        } else {
            level().push_back(Node{kindOf(t.kind), std::move(t.text), {}});
        }
    }
    if (!lexError.isEmpty()) {
        *error = lexError;
        return false;
    }
    if (!open.empty()) {
        *error = unclosed(open.back().kind == Kind::Group ? QLatin1Char('(') : QLatin1Char('{'));
        return false;
    }
    return true;
}

Node rawNode(const QString& text) { return Node{Kind::Raw, text, {}}; }

QString render(const Nodes& nodes, size_t from, size_t to) {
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

}  // namespace platform::db::sql
