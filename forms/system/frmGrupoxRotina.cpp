#include "forms/system/frmGrupoxRotina.h"

#include "forms/system/NiveisAcesso.h"

namespace forms {

DefinicaoFormulario DefinicaoGrupoxRotina() {
    DefinicaoFormulario d = DefinicaoDireitosFilho(
        "Grupos x Rotinas", "frmGrupoxRotina", "GrupoxRotina", 202, 2,
        CampoCodigoDireito("CodRotina", "Rotina"),
        ConsultaTabela("CodRotina", "Rotina", "CodRotina", "NomeRotina", true, 40), NiveisSistema,
        8);

    auto botao = [](const char* legenda, const char* dica, qint32 subRotina, const char* janela) {
        return SoCom(BotaoFixo{QString::fromUtf8(legenda), QString::fromUtf8(dica), subRotina, 1140,
                               FilhoRegistrado(QString::fromLatin1(janela))},
                     "TipoAcesso", NivelRestrito);
    };
    d.BotoesFixos << botao("Sub-Rotinas", "Exibir tela Sub-Rotinas.", 5,
                           frmGrupoxRotina::JanelaSubRotinas)
                  << botao("Atributos", "Exibir tela Atributos.", 6,
                           frmGrupoxRotina::JanelaAtributos);
    // The finer rights below a row would come back into force with a row added again.
    for (const char* tabela : {"GrupoxSubRotina", "GrupoxAtributo"})
        d.Dependentes << Dependente{QString::fromLatin1(tabela),
                                    {QStringLiteral("CodGrupo"), QStringLiteral("CodSistema"),
                                     QStringLiteral("CodRotina")}};
    return d;
}

frmGrupoxRotina::frmGrupoxRotina(QMdiArea* area)
    : FormularioPadrao(DefinicaoGrupoxRotina(), area) {}

}  // namespace forms
