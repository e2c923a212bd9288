#include "forms/system/frmUsuario.h"

#include "forms/pattern/Construtores.h"

namespace forms {

DefinicaoFormulario DefinicaoUsuario() {
    DefinicaoFormulario d = DefinicaoGrade("Operadores do Sistema", "frmUsuario", "Usuario", 250);
    d.ColunasChave = {QStringLiteral("CodUsuario")};
    d.Ajuda = 100;
    d.Largura = 7415;
    d.estrategia = EstrategiaChave::MaiorMaisUm;
    d.OrdemPadrao = QStringLiteral("Usuario");
    d.PainelCampos = {0, 0, 7030, 0};

    // The code is given as the highest + 1 and never shown.
    d.Campos << Faixa(CampoOculto(CampoInteiro("CodUsuario", "Cod Usuario", 5)), 1, 32767);

    // The login looks a user up by this name, letter case ignored: it names one user only.
    Campo login = Obrigatorio(Coluna(CampoTexto("Usuario", "Usuario", Familia::Carac, 10), 1485,
                                     Indicador::SetaVrtObrigatoria));
    login.Unico = true;
    login.Atributo = 1;
    d.Campos << login;

    Campo nome = Obrigatorio(Coluna(CampoTexto("NomeCompleto", "Nome Completo", Familia::Carac, 40),
                                    5535, Indicador::SetaVrtObrigatoria));
    nome.Atributo = 2;
    d.Campos << nome;

    d.BotoesFixos << BotaoFixo{QStringLiteral("Definir Senha"),
                               QStringLiteral("Exibir tela Definir Senha."), 5, 1215,
                               FilhoRegistrado(QString::fromLatin1(frmUsuario::JanelaSenha))};
    // A later user given the same code must not find this one's groups.
    d.Dependentes << Dependente{QStringLiteral("GrupoxUsuario"), {QStringLiteral("CodUsuario")}};
    return d;
}

frmUsuario::frmUsuario(QMdiArea* area) : FormularioPadrao(DefinicaoUsuario(), area) {}

QVariant frmUsuario::ValorGravado(int campo) {
    const QVariant valor = FormularioPadrao::ValorGravado(campo);
    if (campo != 1 || valor.isNull()) return valor;
    return valor.toString().trimmed();
}

}  // namespace forms
