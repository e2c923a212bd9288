#pragma once

// "Define Senha": an operator with the right to do so gives a user a new password. Opened only
// by the user form, for its current user; opens straight in the alter state and closes itself
// after a successful Confirm. Routine 105: subroutine 1 alters, attributes 1 and 2 are the two
// password fields.
#include <QString>
#include <array>
#include <map>
#include <memory>

#include "platform/db/Resultset.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "shell/IFormularioMDI.h"

namespace shell {

// What the window needs of the form that opens it: the code of the user to work on (index 0).
class ChamadorDefineSenha {
public:
    virtual ~ChamadorDefineSenha() = default;
    virtual QString PegaChave(int Index) = 0;
};

class frmDefineSenha : public platform::ui::Form, public IFormularioMDI {
    Q_OBJECT
public:
    enum Botao : int { Alterar = 8, Confirmar = 13, Cancelar = 14, Sair = 17 };
    static constexpr int CodRotina = 105;

    explicit frmDefineSenha(QWidget* parent = nullptr);
    ~frmDefineSenha() override;

    // Opens the window on the calling form's current user, in the alter state when allowed.
    void Exibir(ChamadorDefineSenha& chamador);
    // Cancel, then hides the window (it stays loaded).
    bool Esconder() override;
    bool RefrescaTela() override;

    // Index 0: the user code as digits without leading zeros; other indexes: empty.
    QString PegaChave(int Index) const;
    QString PegaNomeChave(int Index) const;

    int Rotina() const { return rotina_; }

    // 0 the user code (never shown), 1 password, 2 confirmation.
    std::array<platform::ui::TextBox*, 3> txtCampos{};
    std::array<platform::ui::Label*, 3> lblTitulos{};
    platform::ui::CommandButton& cmdBotoes(int indice) { return *botoes_.at(indice); }

private:
    void Carrega();
    void MostraConfirma(bool confirma);
    void AcaoAlterar();
    bool EntraAlteracao();
    void AcaoConfirmar();
    void AcaoCancelar();
    void LerTela();
    // Whether the row being edited still exists; shows the message and cancels when it is gone.
    bool RegistroExiste();
    void MensagemRegistroExcluido();
    QString CodigoChamador() const;

    std::map<int, platform::ui::CommandButton*> botoes_;
    std::unique_ptr<platform::db::Resultset> rsPrincipal;
    ChamadorDefineSenha* chamador_ = nullptr;
    int rotina_ = 0;
    int nivelAtributo_[3] = {0, 0, 0};
};

}  // namespace shell
