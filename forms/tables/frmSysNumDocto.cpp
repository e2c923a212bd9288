#include "forms/tables/frmSysNumDocto.h"

#include "core/modConexao.h"
#include "core/modConversao.h"
#include "forms/pattern/Construtores.h"
#include "platform/db/Resultset.h"

namespace forms {

namespace {

constexpr auto Obrigatoria = Indicador::SetaVrtObrigatoria;
constexpr auto Opcional = Indicador::SetaVrtOpcional;

constexpr int CampoNumDocto = 2;

// Two header rows: a blank one above the caption.
Campo DuasLinhas(Campo c) {
    c.Cabecalho = {QStringLiteral(" "), c.Cabecalho.value(0)};
    return c;
}

}  // namespace

DefinicaoFormulario DefinicaoSysNumDocto() {
    DefinicaoFormulario d =
        DefinicaoGrade("Numeração de documentos", "frmSysNumDocto", "sysNumDocto", 14);
    d.TabelaRPT = QStringLiteral("sysNumDocto");
    // The pair is the form's key; the table is keyed by the ID alone, which the key check and
    // the highest + 1 taken again at confirm go by.
    d.ColunasChave = {QStringLiteral("IDTipoDocto"), QStringLiteral("TipoDocto")};
    d.ColunasChavePrimaria = {QStringLiteral("IDTipoDocto")};
    d.estrategia = EstrategiaChave::MaiorMaisUm;
    d.AvisaChaveRetomada = true;
    d.Ajuda = 7;
    d.Largura = 11850;
    d.NomeRPT = QStringLiteral("SysNumDocto");
    d.LinhasFixas = 2;
    d.OrdemPadrao = QStringLiteral("TipoDocto");
    d.GuardaGeometria = true;
    d.PainelCampos = {0, 0, 14805, 0};
    d.IndicacaoOpcional = QStringLiteral("A Informação abaixo é Opcional.");
    d.Botoes << BotaoImprimir;
    d.SubRotinas[BotaoImprimir] = 5;
    d.OrdemDisponivel = QStringLiteral(
        "ID;IDTipoDocto|Descrição;TipoDocto|Controle;NumDocto|Legenda;Legenda|Banco;IdBanco|"
        "Esp. de Operação;TipoOperacao|Situação;Situacao|");

    // The ID is proposed, never typed: it opens only to filter.
    Campo id =
        Faixa(DuasLinhas(Coluna(CampoInteiro("IDTipoDocto", "ID", 3), 450, Obrigatoria)), 1, 255);
    id.SomenteFiltro = true;
    d.Campos << id;
    Campo codigo = Obrigatorio(DuasLinhas(
        Coluna(CampoTexto("TipoDocto", "Descrição", Familia::CaracMai, 50), 3375, Obrigatoria)));
    codigo.Unico = true;  // the runs and the banks address a series by its code
    d.Campos << codigo;
    // Eleven digits, shown whole: the slip series hold bank numbers that long.
    Campo controle =
        Faixa(DuasLinhas(Coluna(CampoInteiro("NumDocto", "Controle", 11), 1350, Obrigatoria)), 1,
              9999999);
    controle.Intervalo = true;
    d.Campos << controle;
    d.Campos << DuasLinhas(
        Coluna(CampoTexto("Legenda", "Legenda", Familia::CaracMai, 10), 1485, Opcional));
    // The bank's name stands in its cell, left-aligned.
    Campo banco = SoSePreenchido(
        Faixa(NaLista(DuasLinhas(Coluna(CampoInteiro("IdBanco", "Banco", 5), 3775, Opcional))), 0,
              32767));
    banco.AlinhamentoColuna = platform::ui::Grid::LeftCenter;
    d.Campos << banco;
    d.Campos << SoSePreenchido(NaLista(DuasLinhas(Coluna(
        CampoTexto("TipoOperacao", "Esp. de Operação", Familia::CaracMai), 3340, Opcional))));
    d.Campos << Obrigatorio(NaLista(DuasLinhas(
        Coluna(CampoTexto("Situacao", "Situação", Familia::CaracMai), 1000, Obrigatoria))));

    d.Consultas << ConsultaTabela("IdBanco", "CADBanco", "IdBanco", "Nome", true, 50);
    d.Consultas << ConsultaFixa("TipoOperacao",
                                QStringLiteral("C=Cobrança não registrada;P=Pagamento com cheque;"
                                               "N=Nota Fiscal;F=Pagamento com débito automático;"
                                               "R=Cobrança Registrada;B=Valchers de Táxi"),
                                31);
    d.Consultas << ConsultaFixa("Situacao", QStringLiteral("A=Ativo;I=Inativo"), 7);
    return d;
}

frmSysNumDocto::frmSysNumDocto(QMdiArea* area) : FormularioPadrao(DefinicaoSysNumDocto(), area) {}

void frmSysNumDocto::Alterar() {
    FormularioPadrao::Alterar();
    NumDoctoLido_ = Rotina() == Altera && rsPrincipal
                        ? rsPrincipal->value(QStringLiteral("NumDocto"))
                        : QVariant();
}

bool frmSysNumDocto::VerificaCampo(int campo) {
    if (campo == CampoNumDocto && Rotina() == Altera && !txtCampos(campo)->dataChanged())
        return true;
    return FormularioPadrao::VerificaCampo(campo);
}

bool frmSysNumDocto::Consiste() {
    if (Rotina() != Altera || !rsPrincipal || !txtCampos(CampoNumDocto)->dataChanged()) return true;
    if (!core::AbreSS(rsTemporario,
                      QStringLiteral("Select NumDocto From sysNumDocto Where IDTipoDocto = ?"),
                      {qint64(core::ParaDbl(rsPrincipal->value(QStringLiteral("IDTipoDocto"))))}))
        return false;
    // A row gone meanwhile is told by the alter's own check that follows.
    const bool achou = !rsTemporario->isEof();
    const QVariant atual = achou ? rsTemporario->value(0) : QVariant();
    core::FechaRS(rsTemporario);
    if (!achou || core::ParaStr(atual) == core::ParaStr(NumDoctoLido_)) return true;
    Aviso(QStringLiteral("O conteúdo do campo Controle foi alterado por outro usuário para %1 "
                         "desde que a alteração começou ! Confira o valor e confirme de novo.")
              .arg(core::ParaStr(atual)));
    // The operator decides again over what is stored now.
    NumDoctoLido_ = atual;
    AtribuiCampo(CampoNumDocto, atual);
    txtCampos(CampoNumDocto)->setFocus();
    return false;
}

}  // namespace forms
