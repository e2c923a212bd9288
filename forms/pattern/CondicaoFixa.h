#pragma once

// A form's fixed condition (QueryExtra: " IDCliente Is Not NULL", "TipOperacao = 1") holds in
// every query the form sends and in every report it prints. It is written once, in SQL; the
// report's selection formula is derived from it here.
#include <QString>
#include <optional>

namespace forms {

// The formula of a plain SQL condition over the report table's columns: comparisons of a column
// with a number or a quoted text, Is [Not] Null, And, Or, Not and parentheses. Anything else
// (functions, Like, In, sub-queries) has no formula here: nullopt, and the definition that
// states it is refused.
std::optional<QString> FormulaDaCondicao(const QString& condicao, const QString& tabelaRelatorio);

}  // namespace forms
