#pragma once

// The sort-order chooser: from a column list ("caption;column|...") and the current
// order text to the "Order By" text and the report sort list, and back.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>

#include "core/PerfilRotinas.h"
#include "platform/ui/Form.h"

class QListWidget;

namespace platform::ui {
class ComboBox;
class CommandButton;
class Grid;
class Label;
class PictureBox;
}  // namespace platform::ui

namespace core {

// The report sort list: 16 rows of field reference "{Tabela.Coluna}" and "ASC"/"DESC"; rows
// without a column hold null values.
using TabelaOrdens = std::array<std::array<QVariant, 2>, 16>;

class frmOrdem : public platform::ui::Form {
    Q_OBJECT
public:
    static constexpr int MaximoCampos = 16;
    // Buttons of CmdOrdem.
    enum Botao : int { Confirmar = 8, Cancelar = 9, Limpar = 14, Adicionar = 15, Remover = 16 };

    // The profile's message box shows the chooser's warnings (the base library's build passes
    // its own).
    explicit frmOrdem(QWidget* parent = nullptr, const PerfilRotinas& perfil = PerfilPrincipal());
    ~frmOrdem() override;

    // The program's one chooser, created on first use and shared by every form.
    static frmOrdem& Compartilhado();

    // Opens the chooser modally; returns once the operator confirmed or cancelled, or at once
    // (after its message) when the column list is refused. Read the results afterwards.
    void Exibir(const QString& Campos, const QString& DefOrdem, const QString& Tabela);

    QString TextoOrdem() const { return textoOrdem_; }
    void DefineTextoOrdem(const QString& texto) { textoOrdem_ = texto; }
    TabelaOrdens TextoCrystal() const { return textoCrystal_; }
    void DefineTextoCrystal(const TabelaOrdens& tabela) { textoCrystal_ = tabela; }

    // Whether the column list holds as many ";" as "|", and at least one.
    static bool ValidaCampos(const QString& Campos);

    // The working state, for the window's own use and for tests.
    QStringList Selecao() const { return selecao_; }
    QListWidget& LstCampos() { return *lstCampos_; }
    platform::ui::Grid& GrdCampos() { return *grdCampos_; }
    platform::ui::ComboBox& CboOrdem() { return *cboOrdem_; }
    platform::ui::CommandButton& CmdOrdem(int index);

private:
    void IniciaTela();
    void SeparaCampos(const QString& Campos);
    void LeOrdemAtual(const QString& ordem);
    void CarregaDisponiveis();
    void MontaTextoCrystal();
    void AdicionaCampo();
    void RemoveCampo();
    void LimpaOrdem();
    void ConfirmaOrdem();
    void CancelaOrdem();
    void AtualizaBotoes();
    void MostraComboOrdem();
    void GravaComboOrdem();
    void Botao(int index);
    int PrimeiraLinhaLivre() const;
    QString ColunaDe(const QString& legenda) const;
    int IndiceSelecao(const QString& legenda) const;

    platform::ui::PictureBox* picOrdem0_ = nullptr;
    platform::ui::PictureBox* picOrdem1_ = nullptr;
    platform::ui::PictureBox* picture1_ = nullptr;
    QListWidget* lstCampos_ = nullptr;
    platform::ui::Grid* grdCampos_ = nullptr;
    platform::ui::ComboBox* cboOrdem_ = nullptr;
    platform::ui::CommandButton* cmdOrdem_[17] = {};

    QStringList legendas_;  // captions, in the order offered (LstLogico)
    QStringList colunas_;   // column names, same order (LstFisico)
    QStringList selecao_;   // caption + "+" or "-" (LstSelGrade)
    const PerfilRotinas* perfil_ = nullptr;
    QString tabela_;
    QString tagCombo_;  // "rr|cc" of the cell being edited
    QString textoOrdem_;
    TabelaOrdens textoCrystal_{};
};

}  // namespace core
