#pragma once

// The everyday names of the platform, for this layer to use unqualified.

#include "platform/Prelude.h"

namespace tennis {
using namespace platform::prelude;
} // namespace tennis
