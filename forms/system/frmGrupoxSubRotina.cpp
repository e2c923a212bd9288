#include "forms/system/frmGrupoxSubRotina.h"

#include "forms/system/NiveisAcesso.h"

namespace forms {

DefinicaoFormulario DefinicaoGrupoxSubRotina() {
    DefinicaoFormulario d = DefinicaoDireitosFilho(
        "Grupos x Sub-Rotinas", "frmGrupoxSubRotina", "GrupoxSubRotina", 203, 3,
        CampoCodigoDireito("CodSubRotina", "Sub Rotina"),
        ConsultaTabela("CodSubRotina", "SubRotina", "CodSubRotina", "NomeSubRotina", true, 40),
        QStringLiteral("1=Negado;3=Permitido"), 9);  // a subroutine is used or not: 3 is full
    d.repeteInclusao = InclusaoRepetida::MantemValores;
    return d;
}

frmGrupoxSubRotina::frmGrupoxSubRotina(QMdiArea* area)
    : FormularioPadrao(DefinicaoGrupoxSubRotina(), area) {}

}  // namespace forms
