#pragma once

// The first start of a database without any user: the operator names the administrator and
// defines his password (the rules of the password windows). The user is created in the
// administrators' group and counts as logged in. No password is ever built in.
#include <array>

#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"

namespace shell {

// The administrators' group of the seed.
inline constexpr int CodGrupoAdministradores = 1;

// Whether table Usuario has no row at all; false when it cannot be read (the error was shown).
bool SemUsuarios(bool& vazio);

class frmPrimeiroAcesso : public platform::ui::Form {
    Q_OBJECT
public:
    explicit frmPrimeiroAcesso(QWidget* parent = nullptr);

    // 0 login name, 1 full name, 2 password, 3 confirmation.
    std::array<platform::ui::TextBox*, 4> txtCampos{};
    platform::ui::CommandButton* cmdConfirmar = nullptr;
    platform::ui::CommandButton* cmdSair = nullptr;

    // The code of the user created, 0 while none was.
    qint32 CodUsuarioCriado() const { return criado_; }

private:
    void Confirmar();
    bool CriaAdministrador(const QString& login, const QString& nome, const QString& senha);

    qint32 criado_ = 0;
};

}  // namespace shell
