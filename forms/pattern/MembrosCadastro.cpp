#include "forms/pattern/MembrosCadastro.h"

#include "core/RecursosPrincipal.h"
#include "core/modConversao.h"
#include "core/modLayout.h"
#include "forms/pattern/BarraFerramentas.h"

namespace forms {

int MembrosCadastro::CampoDoNome(const QString& Texto) const {
    const QString nome = Texto.toUpper();
    for (int i = 0; i < QuantidadeCampos(); ++i)
        if (NomeCampo(i).toUpper() == nome) return i;
    return -1;
}

std::optional<QString> MembrosCadastro::PegaChave(int Index) {
    if (!OfereceCampos()) return std::nullopt;
    QVariantList a{Index};
    if (Antes(Evento::AntesPegaChave, a)) return QString();
    const int campo = CampoDaChave(Index);
    const QString valor = Valido(campo) ? TextoCampo(campo) : QString();
    Pos(Evento::PosPegaChave, a);
    return valor;
}

std::optional<QString> MembrosCadastro::PegaNomeChave(int Index) {
    if (!OfereceCampos()) return std::nullopt;
    QVariantList a{Index};
    if (Antes(Evento::AntesPegaNomeChave, a)) return QString();
    const int campo = CampoDaChave(Index);
    const QString nome = Valido(campo) ? NomeCampo(campo) : QString();
    Pos(Evento::PosPegaNomeChave, a);
    return nome;
}

std::optional<QString> MembrosCadastro::PegaCampo(int Index, int Nivel) {
    if (!OfereceCampos()) return std::nullopt;
    QVariantList a{Index};
    if (Antes(Evento::AntesPegaCampo, a)) return QString();
    QString valor;
    if (Nivel != 0 && Chamador())
        valor = Chamador()->PegaCampo(Index, qAbs(Nivel) - 1).value_or(QString());
    else if (Valido(Index))
        valor = TextoCampo(Index);
    Pos(Evento::PosPegaCampo, a);
    return valor;
}

bool MembrosCadastro::AtribuiCampo(int Index, const QVariant& Conteudo, int Nivel) {
    if (!OfereceCampos()) return false;
    QVariantList a{Index, Conteudo};
    if (Antes(Evento::AntesAtribuiCampo, a)) return true;
    if (Nivel != 0 && Chamador())
        Chamador()->AtribuiCampo(Index, a[1], qAbs(Nivel) - 1);
    else if (Valido(Index))
        DefineTextoCampo(Index, core::ParaStr(a[1]));
    Pos(Evento::PosAtribuiCampo, a);
    return true;
}

std::optional<QString> MembrosCadastro::PegaCampoNome(const QString& Texto, int Nivel) {
    if (!OfereceCampos()) return std::nullopt;
    QVariantList a{Texto};
    if (Antes(Evento::AntesPegaCampoNome, a)) return QString();
    QString valor;
    if (Nivel != 0 && Chamador())
        valor = Chamador()->PegaCampoNome(Texto, qAbs(Nivel) - 1).value_or(QString());
    else if (const int i = CampoDoNome(Texto); i >= 0)
        valor = TextoCampo(i);
    Pos(Evento::PosPegaCampoNome, a);
    return valor;
}

bool MembrosCadastro::AtribuiCampoNome(const QString& Texto, const QVariant& Conteudo, int Nivel) {
    if (!OfereceCampos()) return false;
    QVariantList a{Texto, Conteudo};
    if (Antes(Evento::AntesAtribuiCampoNome, a)) return true;
    if (Nivel != 0 && Chamador())
        Chamador()->AtribuiCampoNome(Texto, a[1], qAbs(Nivel) - 1);
    else if (const int i = CampoDoNome(Texto); i >= 0)
        DefineTextoCampo(i, core::ParaStr(a[1]));
    Pos(Evento::PosAtribuiCampoNome, a);
    return true;
}

bool MembrosCadastro::Cancelar() {
    cmdBotoes_Click(BotaoCancelar);
    return true;
}

bool MembrosCadastro::Confirmar() {
    cmdBotoes_Click(BotaoConfirmar);
    return true;
}

bool MembrosCadastro::Sair() {
    cmdBotoes_Click(BotaoSair);
    return true;
}

bool MembrosCadastro::MostraIndicadores() {
    if (Antes(Evento::AntesMostraIndicadores)) return true;
    if (core::IndicadoresLigados() && EstadoComIndicadores())
        for (auto [i, marca] : Indicadores().items())
            if (IndicadorVisivel(i)) marca->setVisible(true);
    Pos(Evento::PosMostraIndicadores);
    return true;
}

bool MembrosCadastro::EscondeIndicadores() {
    if (Antes(Evento::AntesEscondeIndicadores)) return true;
    for (auto [i, marca] : Indicadores().items()) marca->setVisible(false);
    Pos(Evento::PosEscondeIndicadores);
    return true;
}

void MembrosCadastro::FechaPelaCaixa(bool& Cancel, int UnloadMode,
                                     const platform::ui::Form* geometria) {
    if (geometria) core::GravaFormulario(*geometria);
    QVariantList a{Cancel, UnloadMode};
    if (Antes(Evento::AntesFormQueryUnload, a)) {
        Cancel = true;
        return;
    }
    if (UnloadMode == platform::ui::Form::FormControlMenu) {
        Cancel = true;
        Esconder();
    }
    Pos(Evento::PosFormQueryUnload, a);
}

}  // namespace forms
