#pragma once

// The everyday names of the platform, for this layer to use unqualified.

#include "platform/Prelude.h"

namespace ruze {
using namespace platform::prelude;
} // namespace ruze
