#pragma once

// "Trocar Senha": the signed-in user gives himself a new password, typed twice. No current
// password is asked; only the user's Senha is written (as a hash).
#include <array>
#include <map>

#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"
#include "shell/IFormularioMDI.h"

namespace shell {

class frmTrocaSenha : public platform::ui::Form, public IFormularioMDI {
    Q_OBJECT
public:
    enum Botao : int { Filtrar = 10, Confirmar = 13, Cancelar = 14, Limpar = 15, Sair = 17 };

    explicit frmTrocaSenha(QWidget* parent = nullptr);

    // Opens (or reopens) the window in the entry state with both fields empty.
    void Exibir();
    // The cancel action, then hides the window.
    bool Esconder() override;
    bool RefrescaTela() override { return true; }  // nothing to refresh
    void Limpa();

    int Rotina() const { return rotina_; }

    std::array<platform::ui::TextBox*, 2> txtCampos{};
    std::array<platform::ui::Label*, 2> lblTitulos{};
    platform::ui::CommandButton& cmdBotoes(int indice) { return *botoes_.at(indice); }

private:
    void MostraConfirma(bool iVisibilidade);
    void AcaoFiltrar();
    void AcaoCancelar();
    void AcaoConfirmar();
    bool Consiste();
    bool GravaSenha(const QString& senha);

    std::map<int, platform::ui::CommandButton*> botoes_;
    int rotina_ = 0;
    QString salvos_[2];
};

}  // namespace shell
