#include "forms/system/frmUsuario.h"

#include "forms/pattern/Construtores.h"

namespace forms {

DefinicaoFormulario DefinicaoUsuario() {
    DefinicaoFormulario d = DefinicaoGrade("Operadores do Sistema", "frmUsuario", "Usuario", 250);
    d.CamposChave = {0};
    d.Ajuda = 100;
    d.Largura = 7415;
    d.estrategia = EstrategiaChave::MaiorMaisUm;
    d.OrdemPadrao = QStringLiteral("Usuario");
    d.PainelCampos = {0, 0, 7030, 0};
    d.OrdemDisponivel = QStringLiteral("Usuario;Usuario|Nome Completo;NomeCompleto|");

    // The code is given as the highest + 1 and never shown.
    Campo codigo = CampoOculto(CampoInteiro("CodUsuario", "Cod Usuario", 5));
    codigo.Faixa = std::make_pair(1.0, 32767.0);
    d.Campos << codigo;

    // The login looks a user up by this name, letter case ignored: it names one user only.
    Campo login = Coluna(CampoTexto("Usuario", "Usuario", Familia::Carac, 10), 1485,
                         Indicador::SetaVrtObrigatoria);
    login.Obrigatorio = true;
    login.Unico = true;
    login.Atributo = 1;
    d.Campos << login;

    Campo nome = Coluna(CampoTexto("NomeCompleto", "Nome Completo", Familia::Carac, 40), 5535,
                        Indicador::SetaVrtObrigatoria);
    nome.Obrigatorio = true;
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
