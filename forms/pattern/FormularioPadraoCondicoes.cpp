// What the maintenance form does for fields that depend on others: fields opened and required
// only while another field holds a value, the audit columns the engine fills itself, the
// question on a repeated value, the address a postal code fills, and the dates of a filter.
#include <QRegularExpression>

#include "core/Globals.h"
#include "core/RecursosPrincipal.h"
#include "core/clsCaixaMensagem.h"
#include "core/modCampos.h"
#include "core/modChaves.h"
#include "core/modConexao.h"
#include "core/modConversao.h"
#include "core/modValidacao.h"
#include "forms/pattern/FormularioPadrao.h"
#include "platform/db/Resultset.h"
#include "platform/ui/MousePointer.h"

namespace forms {

namespace ui = platform::ui;
namespace db = platform::db;

namespace {

bool Edicao(int rotina) { return rotina == Inclui || rotina == Copia || rotina == Altera; }

// The marker of a conditioned field: required or optional, in the orientation it was given.
Indicador Marcador(Indicador base, bool obrigatorio) {
    const bool vertical =
        base == Indicador::SetaVrtObrigatoria || base == Indicador::SetaVrtOpcional;
    if (vertical) return obrigatorio ? Indicador::SetaVrtObrigatoria : Indicador::SetaVrtOpcional;
    return obrigatorio ? Indicador::SetaHrzObrigatoria : Indicador::SetaHrzOpcional;
}

}  // namespace

// ---- Field conditions ----

QString FormularioPadrao::ValorPlano(int campo) const {
    const auto* caixa = txtCampos_.at(campo);
    if (!caixa) return {};
    const Campo& c = def_.Campos[campo];
    if (Numerica(c.familia))
        return core::FormatNro(caixa->text(), c.MascaraEdicao, c.TamanhoNumero, false);
    return caixa->text();
}

bool FormularioPadrao::CondicoesAtendidas(int campo) const {
    for (const CondicaoCampo& k : def_.Campos[campo].Condicoes) {
        if (k.Campo < 0) return false;
        const QString valor = ValorPlano(k.Campo);
        // Compared exactly: the family's own formatting has already upper-cased a code.
        if (k.Valores.isEmpty() ? valor.trimmed().isEmpty() : !k.Valores.contains(valor))
            return false;
    }
    return true;
}

void FormularioPadrao::SegueCondicoes(int decisor) {
    for (int i = 0; i < def_.Campos.size(); ++i) {
        const Campo& c = def_.Campos[i];
        if (c.Condicoes.isEmpty()) continue;
        if (decisor >= 0 &&
            std::none_of(c.Condicoes.begin(), c.Condicoes.end(),
                         [decisor](const CondicaoCampo& k) { return k.Campo == decisor; }))
            continue;
        const bool aberto = CondicoesAtendidas(i);
        if (Edicao(Rotina_)) {
            ui::HourglassGuard ampulheta;
            if (!aberto) {
                HabilitaCampo(i, false, false);
                if (c.ValorAoFechar && ValorPlano(i) != *c.ValorAoFechar)
                    EscreveLiberado(i, *c.ValorAoFechar);
            } else if (AbreNaEdicao(i, Rotina_ == Altera)) {
                HabilitaCampo(i, true, false);
            }
        }
        if (c.indicador == Indicador::Nenhum) continue;
        const Indicador tipo = Marcador(c.indicador, aberto);
        if (auto* marca = picIndicadores_.at(i)) {
            marca->setPicture(core::ImagemIndicador(int(tipo)));
            marca->setToolTip(aberto ? def_.Indicacao : def_.IndicacaoOpcional);
        }
    }
}

void FormularioPadrao::EscreveLiberado(int campo, const QString& texto) {
    const bool salvo = ChangeAtivado_;
    ChangeAtivado_ = false;
    DefineTexto(campo, texto);
    ChangeAtivado_ = salvo;
}

// ---- Postal code ----

void FormularioPadrao::PreencheEndereco(int campo) {
    const Campo& c = def_.Campos[campo];
    if ((c.EnderecoCEP.isEmpty() && c.MapaCEP.isEmpty()) || Rotina_ == Paginacao ||
        Rotina_ == Filtra)
        return;
    // Only a complete code fills, and only one that is found: a code being typed, or one the
    // tables lack, leaves a stored or typed address as it is. A postal-code field is complete
    // once shown with its dash; a plain text field holds the eight digits with or without it.
    static const QRegularExpression completo(QStringLiteral("^(\\d{5})-(\\d{3})$"));
    static const QRegularExpression digitos(QStringLiteral("^(\\d{5})-?(\\d{3})$"));
    const auto achado =
        (c.familia == Familia::CEP ? completo : digitos).match(txtCampos_.at(campo)->text());
    if (!achado.hasMatch()) return;
    const QString cep = achado.captured(1) + QLatin1Char('-') + achado.captured(2);
    auto preenche = [&](const QStringList& colunas, const QStringList& valores) {
        if (std::all_of(valores.begin(), valores.end(),
                        [](const QString& v) { return v.isEmpty(); }))
            return;
        for (int n = 0; n < colunas.size() && n < valores.size(); ++n) {
            const int alvo = def_.CampoDaColuna(colunas[n]);
            if (alvo >= 0) EscreveLiberado(alvo, valores[n]);
        }
    };
    ui::HourglassGuard ampulheta;
    if (!c.MapaCEP.isEmpty()) {
        // One query for the map's row; one that fails has shown why and fills nothing.
        std::unique_ptr<db::Resultset> rs;
        if (core::AbreSS(rs,
                         QStringLiteral("Select Endereco, classe, Complemento From Siltrana2005 "
                                        "Where Cep = ?"),
                         {cep}) &&
            !rs->isEof())
            preenche(c.MapaCEP, {core::ParaStr(rs->value(0)), core::ParaStr(rs->value(1)),
                                 core::ParaStr(rs->value(2)).left(5)});
        core::FechaRS(rs);
    }
    if (!c.EnderecoCEP.isEmpty())
        preenche(c.EnderecoCEP, {core::PegaEnderecoCEP(cep), core::PegaBairroCEP(cep),
                                 core::PegaCidadeCEP(cep), core::PegaUFCEP(cep)});
}

// ---- Audit columns ----

void FormularioPadrao::PreencheAuditoria() {
    const QString hoje = core::DataFmt2(core::DataAtual());
    const QString usuario = QString::number(core::IDUsuario);
    for (int i = 0; i < def_.Campos.size(); ++i) {
        switch (def_.Campos[i].auditoria) {
            case Auditoria::DataCadastro:
            case Auditoria::DataAtualizacao:
                DefineTexto(i, hoje);
                break;
            case Auditoria::UsuarioCadastro:
            case Auditoria::UsuarioAtualizacao:
                DefineTexto(i, usuario);
                break;
            case Auditoria::Nenhuma:
                break;
        }
    }
}

bool FormularioPadrao::GravaAuditoria(db::Resultset& rs) {
    // Every saved include and alter says when and by whom the row was last changed.
    const int data = def_.CampoAuditoria(Auditoria::DataAtualizacao);
    const int usuario = def_.CampoAuditoria(Auditoria::UsuarioAtualizacao);
    if (data >= 0 && !rs.setValue(def_.Campos[data].Coluna, QVariant(core::DataAtual())))
        return false;
    if (usuario >= 0 &&
        !rs.setValue(def_.Campos[usuario].Coluna, QVariant(qint64(core::IDUsuario))))
        return false;
    return true;
}

// ---- Repeated values ----

bool FormularioPadrao::PerguntaDuplicados() {
    const bool incluindo = Rotina_ == Inclui || Rotina_ == Copia;
    for (int i = 0; i < def_.Campos.size(); ++i) {
        const Campo& c = def_.Campos[i];
        if (!c.PerguntaDuplicado) continue;
        const QVariant valor = ValorGravado(i);
        if (valor.isNull() || core::ParaStr(valor).isEmpty()) continue;
        // An alter asks only when the value changed (compared letter for letter).
        if (!incluindo && (Vazio() || core::ParaStr(rsPrincipal->value(c.Coluna)) ==
                                          core::ParaStr(TiraFormato(i))))
            continue;
        std::optional<QString> outro;
        if (!OutraLinhaCom(i, valor, outro)) return false;
        if (!outro) continue;
        ui::setMousePointer(ui::Pointer::Default);
        const int resposta = core::Msg().Mensagem(
            QStringLiteral("Já existe um outro registro no banco de dados com esta chave ! (") +
                ParteMensagem(i) + QStringLiteral(")\r\n") +
                QStringLiteral("Você deseja prosseguir ?"),
            32, 4);
        if (resposta == 7) return false;
    }
    return true;
}

// ---- The filter's dates ----

bool FormularioPadrao::ConfereDatasFiltro() {
    // A date box holding no date would be left out of the filter while the caption still said
    // the filter is on: it is refused, with the focus on the box.
    for (int i = 0; i < def_.Campos.size(); ++i) {
        const Campo& c = def_.Campos[i];
        if (c.familia != Familia::Data || !c.Filtravel || def_.CamposLigacao.contains(i)) continue;
        for (ui::TextBox* caixa : {txtCampos_.at(i), txtCampos2_.at(i)}) {
            if (!caixa || caixa->isHidden()) continue;
            const QString texto = caixa->text().trimmed();
            if (texto.isEmpty() || texto == QStringLiteral("-")) continue;
            if (!core::DataTeste(*caixa, c.Rotulo)) return false;
        }
    }
    return true;
}

}  // namespace forms
