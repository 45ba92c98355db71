#pragma once

#include "tennis/Prelude.h"

namespace tennis {

/// Whether a saved value can be a count of points, games or sets. No match comes near the upper limit; it keeps a
/// damaged number from overflowing, or from making a surrender play out for ever.
[[nodiscard]] inline bool isSavedCount(const Value& value, int least = 0, int most = 10000) {
    return value.isInt() && value.asInt() >= least && value.asInt() <= most;
}

/// The same for the sets needed to win a match, or the games needed to win a set.
[[nodiscard]] inline bool isSavedTarget(const Value& value) { return isSavedCount(value, 1, 99); }

} // namespace tennis
