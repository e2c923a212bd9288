#pragma once

// The users' passwords, from the routines the main program shares with the base library.
#include "core/modSenha.h"

namespace shell {

using core::ConferenciaSenha;
using core::ConfereSenha;
using core::EhHashSenha;
using core::Encriptacao;
using core::GeraHashSenha;
using core::GravaSenhaUsuario;
using core::RegraNovaSenha;

}  // namespace shell
