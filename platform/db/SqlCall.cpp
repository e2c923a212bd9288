#include <QDateTime>
#include <QRegularExpression>

#include "platform/db/SqlDialect.h"
#include "platform/db/SqlTree.h"

// "Exec name args" and "{call name(args)}" read into a call of the C++ procedure registry.

namespace platform::db {

using namespace sql;

namespace {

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

std::optional<ProcedureCall> parseProcedureCall(const QString& sql, QString* error) {
    QString local;
    if (!error) error = &local;
    error->clear();
    if (!looksLikeCall(sql)) return std::nullopt;

    Nodes nodes;
    if (!parse(sql, &nodes, error)) return std::nullopt;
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
