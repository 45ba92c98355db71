#pragma once

#include "ruze/utils/datastructure/DataStorage.h"
#include "sport/Prelude.h"

namespace sport {

/// The wallet of the device. Every change is saved at once and announced, even one that changes nothing.
/// It has no lower bound: whoever charges a price tests first that it can be paid.
class Currency final : public Object {
public:
    /// The store's keys, and the tags by which a price or a reward names its currency.
    static constexpr const char* COINS = "_cs";
    static constexpr const char* DIAMONDS = "_ds";
    /// Carries the new amount and the difference.
    using ChangeSignal = Signal<int, int>;

    /// The wallet made last; one is made on first use.
    [[nodiscard]] static Currency& getInstance();

    explicit Currency(const std::string& saveName = "_Crc");

    ChangeSignal onCoinsChanged_Sig;
    ChangeSignal onDiamondChanged_Sig;

    [[nodiscard]] int coins() const { return store_->getInt(COINS); }
    void setCoins(int coins) { change(COINS, coins, onCoinsChanged_Sig); }
    /// Pays, or charges a negative amount, stopping at the ends of `int`.
    void addCoins(int amount);

    [[nodiscard]] int diamond() const { return store_->getInt(DIAMONDS); }
    void setDiamond(int diamonds) { change(DIAMONDS, diamonds, onDiamondChanged_Sig); }
    void addDiamonds(int amount);

    void flushData() { store_->flushData(); }
    /// Returns to the starting amounts, without announcing it.
    void clearData() { store_->clearData(); }

private:
    void construct() override;
    void change(std::string_view currency, int amount, const ChangeSignal& signal);

    Ref<ruze::DataStorage> store_;
};

} // namespace sport
