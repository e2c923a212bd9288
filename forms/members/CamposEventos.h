#pragma once

// What the two event forms share: the grid with its size, stored geometry and print, the
// status field with its list, and the markers above the columns.
#include "forms/pattern/Construtores.h"

namespace forms {

inline constexpr auto Obrigatoria = Indicador::SetaVrtObrigatoria;
inline constexpr auto Opcional = Indicador::SetaVrtOpcional;

inline DefinicaoFormulario DefinicaoEventos(const char* nomeForm, const char* nomeObjeto,
                                            const char* tabela, qint32 rotina) {
    DefinicaoFormulario d = DefinicaoGrade(nomeForm, nomeObjeto, tabela, rotina);
    d.Largura = 11850;
    d.GuardaGeometria = true;
    d.IndicacaoOpcional = QStringLiteral("A Informação abaixo é Opcional.");
    d.Botoes << BotaoImprimir;
    return d;
}

// "A" or "I", the letter in its column and its text in the list's column beside it.
inline Campo CampoSituacao() {
    return Obrigatorio(
        Coluna(CampoTexto("Situacao", "Situação", Familia::CaracMai, 1), 270, Obrigatoria));
}
inline Consulta ConsultaSituacao() {
    return ComColuna(ConsultaFixa("Situacao", QStringLiteral("A=Ativo;I=Inativo"), 7), 985);
}

}  // namespace forms
