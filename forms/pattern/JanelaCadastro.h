#pragma once

// A small window of the maintenance forms' family that reads no table through the engine and
// lays out its own fields (the password windows). It takes from the pattern what such a window
// shares with every maintenance form: the button bar with its dispatcher and keys, the filter
// state's saved texts, the Cancel action, the required-field markers, the field access members,
// the close box that hides it and, when it has a design size, the saved geometry. What Confirm
// does, and which buttons a state offers, is the window's own.
#include <QList>
#include <QString>
#include <functional>
#include <vector>

#include "core/modLayout.h"
#include "forms/pattern/BarraFerramentas.h"
#include "forms/pattern/MembrosCadastro.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

namespace forms {

// What a window takes of the pattern.
struct DefinicaoJanela {
    QString Nome;    // the object name, under which the geometry is saved
    QString Titulo;  // the caption the Cancel action puts back
    // Design size in twips, handed to AjustaFormulario on load and by TamanhoOriginal; 0: the
    // window keeps its own size and does not use the shared geometry.
    double Altura = 0;
    double Largura = 0;
    int Ajuda = 0;                   // help context
    bool AcessoCampos = true;        // offers PegaChave, PegaCampo, AtribuiCampo and the rest
    bool Eventos = false;            // raises the before/after notifications
    bool Atalhos = false;            // the toolbar's Ctrl keys (Ctrl+Enter and Esc always)
    int EstadoIndicadores = Filtra;  // the state in which the markers show
    QString Indicacao = QStringLiteral("A Informação ao lado é Obrigatória.");
};

// What a field is to the window (flags).
enum PapelCampo : unsigned {
    CampoObrigatorio = 1,  // has the required-field marker
    CampoChave = 2,        // answers PegaChave, in the order the keys are defined
    CampoFiltro = 4,       // typed in the filter state, its text saved and restored
};

class JanelaCadastro : public platform::ui::Form, public MembrosCadastro {
    Q_OBJECT
public:
    explicit JanelaCadastro(DefinicaoJanela definicao, QWidget* parent = nullptr);

    // Public variables of the pattern.
    bool FiltroAtivo = false;
    bool FiltroExibir = false;
    QString QueryDeLigacao;
    bool FormularioModal = false;

    int Rotina() const { return Rotina_; }
    FormularioCadastro* FormChamador() const { return formChamador_; }

    // ---- FormularioCadastro ----
    bool MostraConfirma(bool iVisibilidade);
    bool CriaIndicadores();
    // The Cancel action, a maximised window back to normal, hidden (it stays loaded).
    bool Esconder() override;
    bool TamanhoOriginal() override;
    // Normal pointer; outside browsing the Cancel action, else the browse buttons.
    bool LerTela() override;
    // The filter state's fields saved, enabled and focused, their markers shown.
    virtual void Filtrar();
    // The filter state's fields emptied, the focus on the first.
    virtual void Limpar();
    void SalvaFiltros();
    void RestFiltros();

    void cmdBotoes_Click(int Index) override;
    platform::ui::CommandButton& cmdBotoes(int Index) const { return *barra_.Botao(Index); }
    platform::ui::PictureBox* picIndicadores(int Index) const { return picIndicadores_.at(Index); }

protected:
    // A button of the bar: its tooltip and what it does. Without an action, Filter enters the
    // filter state, Cancel runs the Cancel action, Clear runs Limpar and Exit hides the window.
    struct BotaoJanela {
        int Index;
        QString Dica;
        std::function<void()> Acao = {};
    };
    // Set up by the window's constructor: the bar along the bottom with its buttons (Confirm,
    // Cancel and Exit always among them) and each field with its name and role (PapelCampo).
    platform::ui::PictureBox& MontaBarra(const QList<BotaoJanela>& botoes, double altura = 465);
    void DefineCampo(int Index, platform::ui::TextBox& caixa, const QString& nome, unsigned papel);

    // Which buttons the arrangement shows or enables (MostraConfirma).
    virtual void AplicaBotoes(bool iVisibilidade) = 0;
    // The newer arrangement: the buttons the state offers enabled, the others disabled.
    void HabilitaBotoes(bool iVisibilidade, bool Vazio) {
        barra_.Aplica({iVisibilidade, Rotina_, Vazio, FiltroAtivo, true});
    }
    // The older arrangement: Confirm shown while editing, Clear while filtering, Filter while
    // browsing, Exit always; the others (Cancel, Order) never.
    void MostraBotoes(bool iVisibilidade);

    // The filter state: the state set, the confirm arrangement, Filtrar.
    void EntraFiltro();
    // Hourglass, the saved texts back, every field disabled, the markers hidden, DesfazEdicao,
    // the browse state read, the caption.
    void Cancela();
    // What a window drops of a pending edit when it cancels.
    virtual void DesfazEdicao() {}

    // A field's text without display format.
    QString TextoCampo(int Index) override { return campos_[size_t(Index)].caixa->text(); }
    // The icon and the buttons' pictures from the program's settings.
    void CarregaFiguras();
    // The design size, or the size and place saved when the window was last closed.
    void AjustaTamanho();
    void Notifica(Evento evento, QVariantList& argumentos, bool& Cancela) override;
    void DefineChamador(FormularioCadastro* chamador) { formChamador_ = chamador; }

    int Rotina_ = Paginacao;

private:
    int QuantidadeCampos() const override { return int(campos_.size()); }
    int CampoDaChave(int Index) const override {
        return Index >= 0 && Index < chaves_.size() ? chaves_[Index] : -1;
    }
    QString NomeCampo(int Index) const override { return campos_[size_t(Index)].nome; }
    void DefineTextoCampo(int Index, const QString& Texto) override {
        campos_[size_t(Index)].caixa->setText(Texto);
    }
    FormularioCadastro* Chamador() const override { return formChamador_; }
    bool OfereceCampos() const override { return def_.AcessoCampos; }
    platform::ui::ControlArray<platform::ui::PictureBox>& Indicadores() override {
        return picIndicadores_;
    }
    bool EstadoComIndicadores() const override { return Rotina_ == def_.EstadoIndicadores; }
    // A field the operator may not see has no marker either.
    bool IndicadorVisivel(int Index) const override {
        return !campos_[size_t(Index)].caixa->isHidden();
    }

    core::FormularioLayout Layout();
    // Shown (the older arrangement) and enabled (the newer one).
    bool Disponivel(int Index) const;
    // The bar along the bottom, its shown buttons centred.
    void AjustaBarra();
    void Form_KeyPress(int& KeyAscii);
    void Form_KeyUp(int& KeyCode, int Shift);
    void Form_QueryUnload(bool& Cancel, int UnloadMode);

    struct CampoJanela {
        platform::ui::TextBox* caixa = nullptr;
        QString nome;
        unsigned papel = 0;
        QString salvo;  // the filter state's saved text
    };

    DefinicaoJanela def_;
    FormularioCadastro* formChamador_ = nullptr;
    BarraFerramentas barra_;
    std::vector<std::function<void()>> acoes_ =
        std::vector<std::function<void()>>(QuantidadeBotoes);
    platform::ui::PictureBox* barraBotoes_ = nullptr;
    std::vector<CampoJanela> campos_;
    QList<int> chaves_;
    platform::ui::ControlArray<platform::ui::PictureBox> picIndicadores_;
};

}  // namespace forms
