#pragma once

// "Trocar Senha": the signed-in user gives himself a new password, typed twice. No current
// password is asked; only the user's Senha is written (as a hash). No right is checked and no
// notification raised.
#include <QString>
#include <array>

#include "forms/pattern/JanelaCadastro.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"

namespace shell {

class frmTrocaSenha : public forms::JanelaCadastro {
    Q_OBJECT
public:
    static constexpr int Ajuda = 99;

    explicit frmTrocaSenha(QWidget* parent = nullptr);

    // Opens (or reopens) the window in the entry state with both fields empty.
    void Exibir();
    bool RefrescaTela() override { return true; }  // nothing to refresh

    // 0 new password ("Insercao1"), 1 confirmation ("Insercao2").
    std::array<platform::ui::TextBox*, 2> txtCampos{};
    std::array<platform::ui::Label*, 2> lblTitulos{};

protected:
    void AplicaBotoes(bool iVisibilidade) override { MostraBotoes(iVisibilidade); }

private:
    void Carrega();
    void AcaoConfirmar();
    bool Consiste();
    bool GravaSenha(const QString& senha);
};

}  // namespace shell
