#pragma once

// What the two grids of the vouchers billed in one invoice share: a read-only grid child tied
// to its caller's invoice, ordered by the voucher number, that browses, filters and sorts.
#include "forms/pattern/Construtores.h"

namespace forms {

// The grid over `visao`, its field 0 the invoice key it is tied to; every row is named in the
// view by its voucher's IdOperacao.
DefinicaoFormulario DefinicaoVouchersFaturados(const char* nomeObjeto, const char* visao);

// The rights attribute of field i is i: the invoice key before them has none.
void NumeraAtributos(DefinicaoFormulario& d);

// A grid column of the billed vouchers: its header "   <rotulo>", width, marker and masks.
Campo ColunaVoucher(Campo c, double largura, bool obrigatoria = false, bool intervalo = false);

}  // namespace forms
