#pragma once

// The maintenance forms answer the program's one form interface.
#include "core/FormularioCadastro.h"

namespace forms {

using FormularioCadastro = core::FormularioCadastro;

}  // namespace forms
