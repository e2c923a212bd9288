#include "forms/system/frmGrupoxUsuario.h"

#include "forms/pattern/Construtores.h"

namespace forms {

DefinicaoFormulario DefinicaoGrupoxUsuario() {
    DefinicaoFormulario d =
        DefinicaoGrade("Grupo x Usuário", "frmGrupoxUsuario", "GrupoxUsuario", 201);
    d.TabelaRPT = QStringLiteral("GrupoxUsuario");
    d.CamposChave = {0, 1};
    d.CamposLigacao = {0};
    d.Ajuda = 201;
    d.Largura = 7825;
    // The group comes from the caller and the user is chosen: no key is proposed.
    d.estrategia = EstrategiaChave::Digitada;
    d.PainelCampos = {0, 0, 7440, 0};
    d.OrdemDisponivel = QStringLiteral("Usuário;CodUsuario|Data Validade;DataValidade|");

    d.Campos << CampoOculto(CampoInteiro("CodGrupo", "Grupo", 5));

    // The user, by code or by one of the two names beside it; it must be a user that exists.
    Campo usuario =
        Coluna(CampoInteiro("CodUsuario", "Usuário", 5), 540, Indicador::SetaVrtObrigatoria);
    usuario.Faixa = std::make_pair(1.0, 32767.0);
    usuario.ListaVerificada = 0;
    usuario.Atributo = 1;
    d.Campos << usuario;

    Campo validade = Coluna(CampoTexto("DataValidade", "Data Validade", Familia::Data, 10), 1230,
                            Indicador::SetaVrtObrigatoria);
    validade.Obrigatorio = true;
    validade.Intervalo = true;
    validade.PadraoHoje = true;
    validade.Atributo = 2;
    d.Campos << validade;

    Consulta login = ConsultaTabela(1, "Usuario", "CodUsuario", "Usuario", true, 10);
    login.LarguraColuna = 1885;
    d.Consultas << login;
    Consulta nome = ConsultaTabela(1, "Usuario", "CodUsuario", "NomeCompleto", true, 40);
    nome.LarguraColuna = 3775;
    d.Consultas << nome;
    return d;
}

frmGrupoxUsuario::frmGrupoxUsuario(QMdiArea* area)
    : FormularioPadrao(DefinicaoGrupoxUsuario(), area) {}

QString frmGrupoxUsuario::CriaQuery() {
    const QString query = FormularioPadrao::CriaQuery();
    if (FormChamador() && !FormChamador()->PegaChave(0).value_or(QString()).trimmed().isEmpty())
        FiltroAtivo = true;
    return query;
}

}  // namespace forms
