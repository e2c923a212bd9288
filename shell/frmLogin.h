#pragma once

// The login window (frmSenha of the system's documentation): identifies the operator before the
// main window opens. Start-up sets IDUsuario to 0, calls Exibir (which logs the user in at once
// for an account of the configured domain) and, when nobody is logged in yet, shows the window
// modally until it hides. The login succeeded when IDUsuario is above 0 afterwards.
//
// Three failed attempts (unknown user or wrong password, both buttons together) end the login.
// An expired password (a membership of a group with an entry for system 77 whose DataValidade is
// before today) forces a change; the user counts as logged in only once the new password is
// stored, and the validity is renewed from today.
#include <QDate>
#include <QString>
#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <optional>

#include "forms/pattern/JanelaCadastro.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextBox.h"

namespace shell {

// The operating-system account the program runs under, for the automatic login.
struct ContaSistema {
    QString dominio;
    QString usuario;
};
// The Linux user of the process and the domain: USERDOMAIN where set, else the machine's DNS
// domain (empty when the resolver does not answer within two seconds).
ContaSistema ContaDoSistema();
// Runs a lookup for at most `limite`; empty when it has not answered by then.
QString ConsultaComLimite(std::function<QString()> consulta, std::chrono::milliseconds limite);
// Test hook: replaces the account while it lives, and counts how often it was read.
class ContaSistemaForcada {
public:
    explicit ContaSistemaForcada(ContaSistema conta);
    ~ContaSistemaForcada();
    int leituras() const;
    ContaSistemaForcada(const ContaSistemaForcada&) = delete;
    ContaSistemaForcada& operator=(const ContaSistemaForcada&) = delete;
};

class frmLogin : public forms::JanelaCadastro {
    Q_OBJECT
public:
    static constexpr int Ajuda = 1002;

    explicit frmLogin(QWidget* parent = nullptr);
    ~frmLogin() override;

    // Automatic login, else prepares the window for the login (does not show it).
    void Exibir();
    bool RefrescaTela() override { return true; }  // nothing to refresh
    // The user field first, or the password field when a user name is known.
    void Filtrar() override;
    // The fields of the layout that shows.
    void Limpar() override;

    int Tentativas() const { return tentativas_; }
    bool AlterandoSenha() const { return alterandoSenha_; }

    // 0 user, 1 password, 2 new password, 3 confirmation.
    std::array<platform::ui::TextBox*, 4> txtCampos{};
    std::array<platform::ui::Label*, 4> lblTitulos{};
    platform::ui::CommandButton* cmdSenha = nullptr;
    platform::ui::Frame* fraPainel = nullptr;

protected:
    void AplicaBotoes(bool iVisibilidade) override { MostraBotoes(iVisibilidade); }

private:
    void Carrega();
    void AcaoSair();
    void AcaoConfirmar();
    void IniciaAlteracao();
    void VoltaParaLogin();
    void MostraPainel(bool mostra);
    bool LoginAutomatico();

    struct UsuarioLido {
        qint32 codigo = 0;
        bool antiga = false;  // password stored as the old scramble
    };
    // Steps common to the login and to starting a change: checks the fields, finds the user and
    // checks the password. nullopt when they fail (the attempt was counted where it counts).
    std::optional<UsuarioLido> ConfereUsuario();
    bool ConsisteLogin();
    void FalhaTentativa();
    void Loga(qint32 codigo);
    // Whether the password has expired; the group of the expired membership in grupo.
    bool SenhaExpirada(qint32 codigo, qint32& grupo);
    void GravaNovaSenha();

    int tentativas_ = 0;
    bool alterandoSenha_ = false;
    bool alteracaoForcada_ = false;
    qint32 codGrupoExpirado_ = 0;
    qint32 codUsuarioAlteracao_ = 0;
};

}  // namespace shell
