#pragma once

// The field families: how a field of each family filters the keys typed, looks while edited
// and when shown. Every field of every layout goes through here.
#include "forms/pattern/DefinicaoFormulario.h"
#include "platform/ui/TextBox.h"

namespace forms {

// When a family's formatting applies: gaining the focus, each change with the focus, each
// change without it, leaving the field.
enum class Momento { Entrada, Digitacao, Exibicao, Saida };

// filtrando: the box holds a filter criterion (a lone "-" asks for empty columns).
void FormataFamilia(platform::ui::TextBox& caixa, const Campo& c, Momento momento, bool filtrando);
// The key as the family lets it through; 0 drops it.
int FiltraTeclaFamilia(platform::ui::TextBox& caixa, const Campo& c, int tecla, bool filtrando);

}  // namespace forms
