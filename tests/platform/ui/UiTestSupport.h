#pragma once

#include "support/FormDriver.h"

namespace uitest {
using testsupport::flushDeferredDeletes;
using testsupport::showActive;
}  // namespace uitest
