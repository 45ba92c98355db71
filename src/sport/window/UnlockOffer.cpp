/*
 * Picks one currency for a locked object, places the bubble just above it and passes both on as
 * purchase parameters.
 */
#include "sport/window/UnlockOffer.h"

#include "platform/framework/Camera.h"
#include "platform/framework/SpriteObject.h"
#include "platform/framework/State.h"
#include "platform/framework/View.h"
#include "sport/gameData/Currency.h"

namespace sport {
namespace {

constexpr int BUBBLE_LIFT = 50;

} // namespace

BuyConfirmationWindow::Params unlockOffer(platform::State& level, const platform::SpriteObject& locked, int coinPrice,
                                          int diamondPrice, Value params) {
    // A diamond price wins over a coin price: 500 coins and 3 diamonds offer 3 diamonds, while 500
    // and 0 offer 500 coins.
    const bool inDiamonds = diamondPrice > 0;
    const char* currency = inDiamonds ? Currency::DIAMONDS : Currency::COINS;
    params.set("currency", currency);
    const Point anchor = level.view()->camera().pointFromLocal({locked.x(), locked.y() - BUBBLE_LIFT});
    return BuyConfirmationWindow::offer(anchor, inDiamonds ? diamondPrice : coinPrice, currency, std::move(params));
}

} // namespace sport
