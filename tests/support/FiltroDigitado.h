#pragma once

// A filter typed as the operator does (Filter, Clear, then the boxes), read back as the query
// and the report formula it builds, and left with Cancel; for tables of filter cases.
#include <functional>

#include "forms/pattern/FormularioPadrao.h"

namespace testsupport {

struct CasoFiltro {
    std::function<void()> digita;
    const char* sql;
    const char* formula;
};

struct FiltroLido {
    QString query;
    QString formula;
    bool ativo = false;
};

inline FiltroLido LeFiltro(forms::FormularioPadrao& f, const std::function<void()>& digita) {
    f.cmdBotoes_Click(forms::BotaoFiltrar);
    f.cmdBotoes_Click(forms::BotaoLimpar);
    digita();
    FiltroLido lido;
    lido.query = f.CriaQuery();
    lido.formula = f.QueryDoCrystal();
    lido.ativo = f.FiltroAtivo;
    f.cmdBotoes_Click(forms::BotaoCancelar);
    return lido;
}

}  // namespace testsupport
