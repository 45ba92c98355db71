#pragma once

#include "sport/Prelude.h"

#include <string>

// The line of the after-match windows that tells of the coins for playing online.
namespace sport {

/// Without an amount yet.
[[nodiscard]] Ref<TextField> makeOnlineBonusLine();
/// Without a network connection, the amount is only named as available.
[[nodiscard]] std::string onlineBonusText(int cash);

} // namespace sport
