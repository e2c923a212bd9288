#include "forms/system/frmGrupoxSistema.h"

#include "core/Globals.h"
#include "forms/pattern/Construtores.h"
#include "forms/system/NiveisAcesso.h"
#include "forms/system/frmGrupoxRotina.h"

namespace forms {

DefinicaoFormulario DefinicaoGrupoxSistema() {
    DefinicaoFormulario d =
        DefinicaoGrade("Grupos x Permissões", "frmGrupoxSistema", "GrupoxSistema", 200);
    d.ColunasChave = {QStringLiteral("CodGrupo"), QStringLiteral("CodSistema")};
    d.Ajuda = 200;
    d.Largura = 6250;
    d.estrategia = EstrategiaChave::Digitada;
    d.OrdemDisponivel = QStringLiteral("Grupo;CodGrupo|Tipo Acesso;TipoAcesso|");
    d.PainelCampos = {0, 0, 5865, 0};

    Campo grupo = Faixa(
        Coluna(CampoInteiro("CodGrupo", "Grupo", 5), 540, Indicador::SetaVrtObrigatoria), 1, 32767);
    grupo.Atributo = 1;
    // The program loads the rights of its own system at login: a new row is granted on it.
    Campo sistema = Faixa(CampoOculto(CampoInteiro("CodSistema", "Sistema", 5)), 1, 32767);
    sistema.Padrao = QString::number(core::CodigoSistema);
    d.Campos << grupo << sistema << CampoNivel("TipoAcesso", 2);

    Consulta grupos = ConsultaTabela("CodGrupo", "GrupoUsuario", "CodGrupo", "NomeGrupo", true, 30);
    grupos.LarguraColuna = LarguraNome;
    d.Consultas << grupos << ConsultaNivel("TipoAcesso", NiveisSistema, 8);

    d.BotoesFixos << SoCom(
        BotaoFixo{QStringLiteral("Rotinas"), QStringLiteral("Exibir tela Rotinas."), 5, 885,
                  Filho<frmGrupoxRotina>()},
        "TipoAcesso", NivelRestrito);
    // The finer rights below a row would come back into force with a row added again.
    for (const char* tabela : {"GrupoxRotina", "GrupoxSubRotina", "GrupoxAtributo"})
        d.Dependentes << Dependente{QString::fromLatin1(tabela),
                                    {QStringLiteral("CodGrupo"), QStringLiteral("CodSistema")}};
    return d;
}

frmGrupoxSistema::frmGrupoxSistema(QMdiArea* area)
    : FormularioPadrao(DefinicaoGrupoxSistema(), area) {}

frmGrupoxRotina* frmGrupoxSistema::Rotinas() const {
    auto* filho = dynamic_cast<FilhoPadrao<frmGrupoxRotina>*>(Filho(0));
    return filho ? filho->Formulario() : nullptr;
}

}  // namespace forms
