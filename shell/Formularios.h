#pragma once

// Registers with the dispatcher every form the program has, under its own name.
namespace shell {

void RegistraFormularios();

}  // namespace shell
