#pragma once

// The workstation's regional settings, from the layer the main program shares with the
// libraries.
#include "regional/Regional.h"

namespace core {

using regional::ConfiguracaoRegional;
using regional::Regional;
using regional::RegionalForcado;

}  // namespace core
