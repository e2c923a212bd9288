#include "forms/system/frmGrupoxAtributo.h"

#include "forms/system/NiveisAcesso.h"

namespace forms {

DefinicaoFormulario DefinicaoGrupoxAtributo() {
    DefinicaoFormulario d = DefinicaoDireitosFilho(
        "Grupos x Atributos", "frmGrupoxAtributo", "GrupoxAtributo", 204, 3,
        CampoCodigoDireito("CodAtributo", "Atributo"),
        ConsultaTabela("CodAtributo", "Atributo", "CodAtributo", "NomeAtributo", true, 40),
        QStringLiteral("1=Negado;2=Leitura;3=Completo"), 8);  // hidden, read or changed: 3 is full
    d.repeteInclusao = InclusaoRepetida::NovosValores;
    return d;
}

frmGrupoxAtributo::frmGrupoxAtributo(QMdiArea* area)
    : FormularioPadrao(DefinicaoGrupoxAtributo(), area) {}

}  // namespace forms
