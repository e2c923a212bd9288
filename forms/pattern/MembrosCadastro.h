#pragma once

// The members of the form interface that every window of the maintenance forms' family answers
// the same way, built once over what the window says of itself: the field access members over
// its key fields, the fields' names and texts (each raises its before/after notification; given
// a level other than 0 it hands the request, one level lower, to the calling form), Cancel,
// Confirm and Exit through its toolbar dispatcher, the markers and the close box.
#include <QString>
#include <QVariant>
#include <optional>

#include "forms/pattern/Eventos.h"
#include "forms/pattern/FormularioCadastro.h"
#include "platform/ui/Containers.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"

namespace forms {

class MembrosCadastro : public FormularioCadastro, public Notificacoes {
public:
    std::optional<QString> PegaChave(int Index) override;
    std::optional<QString> PegaNomeChave(int Index) override;
    std::optional<QString> PegaCampo(int Index, int Nivel = 0) override;
    bool AtribuiCampo(int Index, const QVariant& Conteudo, int Nivel = 0) override;
    std::optional<QString> PegaCampoNome(const QString& Texto, int Nivel = 0) override;
    bool AtribuiCampoNome(const QString& Texto, const QVariant& Conteudo, int Nivel = 0) override;
    bool Cancelar() override;
    bool Confirmar() override;
    bool Sair() override;
    // The required-field markers: shown when the main window's option is on and the state shows
    // them, each where the window shows it; hidden.
    bool MostraIndicadores() override;
    bool EscondeIndicadores() override;

    // The toolbar dispatcher: every press of a button ends here with its index.
    virtual void cmdBotoes_Click(int Index) = 0;

protected:
    // What the form says of its fields.
    virtual int QuantidadeCampos() const = 0;
    // The field of key Index; -1 when there is no such key.
    virtual int CampoDaChave(int Index) const = 0;
    // The field's name (its column), compared without regard to case.
    virtual QString NomeCampo(int Index) const = 0;
    // The field's text without display format, and writing it.
    virtual QString TextoCampo(int Index) = 0;
    virtual void DefineTextoCampo(int Index, const QString& Texto) = 0;
    // The form the requests with a level go to; nullptr for none.
    virtual FormularioCadastro* Chamador() const = 0;
    // The markers, whether the state shows them, and whether marker Index shows in it.
    virtual platform::ui::ControlArray<platform::ui::PictureBox>& Indicadores() = 0;
    virtual bool EstadoComIndicadores() const = 0;
    virtual bool IndicadorVisivel(int Index) const = 0;
    // A form may lack the members (they answer that they are absent).
    virtual bool OfereceCampos() const { return true; }

    // The window's query-unload: the geometry saved first when `geometria` is given; the close
    // box hides the window, which stays loaded.
    void FechaPelaCaixa(bool& Cancel, int UnloadMode, const platform::ui::Form* geometria);

private:
    bool Valido(int Index) const { return Index >= 0 && Index < QuantidadeCampos(); }
    int CampoDoNome(const QString& Texto) const;
};

}  // namespace forms
