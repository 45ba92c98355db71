/*
 * Keeps the coins and diamonds in a saved store and sends every set or add through change, which
 * stores, flushes and then signals.
 */
#include "sport/gameData/Currency.h"

namespace sport {
namespace {

constexpr int STARTING_COINS = 10000;
constexpr int STARTING_DIAMONDS = 20;

struct Instance {
    Ref<Currency> wallet;
};

} // namespace

Currency& Currency::getInstance() {
    // This is a reference to the shared slot. A wallet made here puts itself into that slot in
    // construct, and the slot then keeps it alive.
    const Ref<Currency>& wallet = classState<Instance>().wallet;
    return wallet ? *wallet : *make<Currency>();
}

Currency::Currency(const std::string& saveName) : store_(make<ruze::DataStorage>(saveName)) {
    store_->addDefaultValue(COINS, STARTING_COINS);
    store_->addDefaultValue(DIAMONDS, STARTING_DIAMONDS);
}

void Currency::construct() {
    Object::construct();
    classState<Instance>().wallet = this;
}

// The sum is made in double because adding two large ints could overflow before toInt limits the
// result.
void Currency::addCoins(int amount) { setCoins(toInt(static_cast<double>(coins()) + amount)); }
void Currency::addDiamonds(int amount) { setDiamond(toInt(static_cast<double>(diamond()) + amount)); }

void Currency::change(std::string_view currency, int amount, const ChangeSignal& signal) {
    // The old amount must be read before set replaces it. Going from 10000 to 9500 signals 9500
    // and -500.
    const int difference = toInt(static_cast<double>(amount) - store_->getInt(currency));
    store_->set(currency, amount);
    store_->flushData();
    signal.dispatch(amount, difference);
}

} // namespace sport
