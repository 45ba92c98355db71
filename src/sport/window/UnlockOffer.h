#pragma once

#include "sport/window/BuyConfirmationWindow.h"

namespace platform {
class SpriteObject;
class State;
} // namespace platform

namespace sport {

/// The purchase bubble for something locked that stands in a level: above it, and in diamonds if it has such a price.
/// The currency is added to `params`, under "currency".
[[nodiscard]] BuyConfirmationWindow::Params unlockOffer(platform::State& level, const platform::SpriteObject& locked,
                                                        int coinPrice, int diamondPrice, Value params = Value::map());

} // namespace sport
