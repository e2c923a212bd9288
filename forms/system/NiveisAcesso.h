#pragma once

// What the rights forms share: the level lists a group is granted, and the level and look-up
// columns of their grids.
#include "forms/pattern/Construtores.h"

namespace forms {

// Levels of a system or a routine; "Restrito" lets the next level down decide.
inline const QString NiveisSistema = QStringLiteral("1=Negado;2=Leitura;3=Restrito;255=Completo");
inline constexpr const char* NivelRestrito = "3";

// The level field (1 to 255) and its list, as two grid columns under one header; the code's
// column is wide enough for "255" in this platform's font, the name's gives the difference.
inline constexpr double LarguraNivel = 420;
inline constexpr double LarguraNome = 3775 - (LarguraNivel - 360);
inline Campo CampoNivel(const char* coluna, int atributo) {
    Campo c = Faixa(
        Coluna(CampoInteiro(coluna, "Tipo Acesso", 3), LarguraNivel, Indicador::SetaVrtObrigatoria),
        1, 255);
    c.Atributo = atributo;
    return c;
}
inline Consulta ConsultaNivel(const char* coluna, const QString& niveis, int limite) {
    Consulta q = ConsultaFixa(coluna, niveis, limite);
    q.LarguraColuna = 1180;
    return q;
}

// The code column of a child of the rights chain: 1 to 32767, five digits.
inline Campo CampoCodigoDireito(const char* coluna, const char* rotulo) {
    Campo c = Faixa(Coluna(CampoInteiro(coluna, rotulo, 5), 540, Indicador::SetaVrtObrigatoria), 1,
                    32767);
    c.Atributo = 1;
    return c;
}

// A child of the rights chain: its rows are those of the caller's current row (group and
// system, and routine when `chaves` is 3: hidden, in the caller's key order), then a code chosen
// by number or by name among the rows of the look-up within the caller's system (and routine),
// and a level of the list `niveis`.
inline DefinicaoFormulario DefinicaoDireitosFilho(const char* nomeForm, const char* nomeObjeto,
                                                  const char* tabela, qint32 rotina, int chaves,
                                                  Campo codigo, Consulta nomes,
                                                  const QString& niveis, int limiteNiveis) {
    static constexpr const char* Ligacao[][2] = {
        {"CodGrupo", "Grupo"}, {"CodSistema", "Sistema"}, {"CodRotina", "Rotina"}};
    DefinicaoFormulario d = DefinicaoGrade(nomeForm, nomeObjeto, tabela, rotina);
    d.TabelaRPT = d.Tabela;
    d.Ajuda = rotina;
    d.Largura = 6250;
    d.estrategia = EstrategiaChave::Digitada;
    d.LigacaoFiltra = true;  // a confirmed filter holds the caller's keys
    d.OrdemDisponivel = codigo.Rotulo + QLatin1Char(';') + codigo.Coluna +
                        QStringLiteral("|Tipo Acesso;TipoAcesso|");
    d.PainelCampos = {0, 0, 5865, 0};
    for (int n = 0; n < chaves; ++n) {
        d.Campos << Faixa(CampoOculto(CampoInteiro(Ligacao[n][0], Ligacao[n][1], 5)), 1, 32767);
        d.ColunasLigacao << QString::fromLatin1(Ligacao[n][0]);
        // The look-up's codes are those of the caller's system (and routine).
        if (n > 0)
            nomes.Condicoes << CondicaoConsulta{d.ColunasLigacao.last(), d.ColunasLigacao.last()};
    }
    d.ColunasChave = d.ColunasLigacao;
    d.ColunasChave << codigo.Coluna;
    d.Campos << codigo;
    nomes.LarguraColuna = LarguraNome;
    d.Consultas << nomes;
    d.Campos << CampoNivel("TipoAcesso", 2);
    d.Consultas << ConsultaNivel("TipoAcesso", niveis, limiteNiveis);
    return d;
}

}  // namespace forms
