#pragma once

// "Define Senha": an operator with the right to do so gives a user a new password. Opened only
// by the user form, for its current user; opens straight in the alter state and closes itself
// after a successful Confirm. Routine 105: subroutine 1 alters, attributes 1 and 2 are the two
// password fields. A child form of the pattern cut down to one row and one action; every member
// raises its before/after notification.
#include <QString>
#include <array>
#include <memory>

#include "forms/pattern/JanelaCadastro.h"
#include "platform/db/Resultset.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"

namespace shell {

class frmDefineSenha : public forms::JanelaCadastro {
    Q_OBJECT
public:
    static constexpr int CodRotina = 105;

    explicit frmDefineSenha(QWidget* parent = nullptr);
    ~frmDefineSenha() override;

    // Opens the window on the calling form's current user (its PegaChave of index 0), in the
    // alter state when allowed.
    void Exibir(forms::FormularioCadastro* FormChamador);
    bool RefrescaTela() override;
    bool LerTela() override;
    std::optional<QString> PegaDescr(int Tabela, const QVariant& Chave) override;
    void Alterar();

    // 0 the user code (never shown), 1 password, 2 confirmation.
    std::array<platform::ui::TextBox*, 3> txtCampos{};
    std::array<platform::ui::Label*, 3> lblTitulos{};

protected:
    void AplicaBotoes(bool iVisibilidade) override;
    // Drops a pending edit and reads the row again (queried afresh when it is gone).
    void DesfazEdicao() override;
    // The user code as digits without leading zeros.
    QString TextoCampo(int Index) override;

private:
    void Carrega();
    void AcaoAlterar();
    bool EntraAlteracao();
    void AcaoConfirmar();
    // Whether the row being edited still exists; shows the message and cancels when it is gone.
    bool RegistroExiste();
    void MensagemRegistroExcluido();
    QString CodigoChamador();

    std::unique_ptr<platform::db::Resultset> rsPrincipal;
    int nivelAtributo_[3] = {0, 0, 0};
};

}  // namespace shell
