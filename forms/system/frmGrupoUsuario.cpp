#include "forms/system/frmGrupoUsuario.h"

#include "forms/pattern/Construtores.h"

namespace forms {

DefinicaoFormulario DefinicaoGrupoUsuario() {
    DefinicaoFormulario d =
        DefinicaoGrade("Grupos de Operadores", "frmGrupoUsuario", "GrupoUsuario", 251);
    d.ColunasChave = {QStringLiteral("CodGrupo")};
    d.Ajuda = 101;
    d.Largura = 5065;
    d.estrategia = EstrategiaChave::MaiorMaisUm;
    d.OrdemPadrao = QStringLiteral("NomeGrupo");
    d.PainelCampos = {0, 0, 4195, 0};

    d.Campos << Faixa(CampoOculto(CampoInteiro("CodGrupo", "Grupo", 5)), 1, 32767);
    Campo nome = Obrigatorio(Coluna(CampoTexto("NomeGrupo", "Nome Grupo", Familia::Carac, 30), 4185,
                                    Indicador::SetaVrtObrigatoria));
    nome.Atributo = 1;
    d.Campos << nome;

    d.BotoesFixos << BotaoFixo{QStringLiteral("Usuários"), QStringLiteral("Exibir tela Usuários."),
                               5, 885, Filho<frmGrupoxUsuario>()};
    // A later group given the same code must not inherit this one's members and rights.
    for (const char* tabela :
         {"GrupoxUsuario", "GrupoxSistema", "GrupoxRotina", "GrupoxSubRotina", "GrupoxAtributo"})
        d.Dependentes << Dependente{QString::fromLatin1(tabela), {QStringLiteral("CodGrupo")}};
    return d;
}

frmGrupoUsuario::frmGrupoUsuario(QMdiArea* area)
    : FormularioPadrao(DefinicaoGrupoUsuario(), area) {}

frmGrupoxUsuario* frmGrupoUsuario::Membros() const {
    auto* filho = dynamic_cast<FilhoPadrao<frmGrupoxUsuario>*>(Filho(0));
    return filho ? filho->Formulario() : nullptr;
}

}  // namespace forms
