#include "forms/system/frmGrupoxUsuario.h"

#include "forms/pattern/Construtores.h"

namespace forms {

DefinicaoFormulario DefinicaoGrupoxUsuario() {
    DefinicaoFormulario d =
        DefinicaoGrade("Grupo x Usuário", "frmGrupoxUsuario", "GrupoxUsuario", 201);
    d.TabelaRPT = QStringLiteral("GrupoxUsuario");
    d.ColunasChave = {QStringLiteral("CodGrupo"), QStringLiteral("CodUsuario")};
    d.ColunasLigacao = {QStringLiteral("CodGrupo")};
    d.Ajuda = 201;
    d.Largura = 7825;
    // The group comes from the caller and the user is chosen: no key is proposed.
    d.estrategia = EstrategiaChave::Digitada;
    d.PainelCampos = {0, 0, 7440, 0};

    d.Campos << CampoOculto(CampoInteiro("CodGrupo", "Grupo", 5));

    // The user, by code or by one of the two names beside it; it must be a user that exists.
    Campo usuario =
        Faixa(Coluna(CampoInteiro("CodUsuario", "Usuário", 5), 540, Indicador::SetaVrtObrigatoria),
              1, 32767);
    usuario.Atributo = 1;
    d.Campos << usuario;

    Campo validade =
        Obrigatorio(Coluna(CampoTexto("DataValidade", "Data Validade", Familia::Data, 10), 1230,
                           Indicador::SetaVrtObrigatoria));
    validade.Intervalo = true;
    validade.PadraoHoje = true;
    validade.Atributo = 2;
    d.Campos << validade;

    Consulta login = ConsultaTabela("CodUsuario", "Usuario", "CodUsuario", "Usuario", true, 10);
    login.LarguraColuna = 1885;
    d.Consultas << login;
    Consulta nome = ConsultaTabela("CodUsuario", "Usuario", "CodUsuario", "NomeCompleto", true, 40);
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
