#pragma once

#include "ruze/display/Button.h"
#include "tennis/Prelude.h"

#include <string>

namespace tennis {

/// A bonus item's picture with a mark, such as a tick, in its lower right corner.
[[nodiscard]] Ref<Sprite> makeMarkedBonusItem(const std::string& bonusID, const std::string& markTextureName);

/// The offer of one bonus item at a price. It only shows the offer: its owner takes the price and gives the item.
class BonusButton final : public ruze::Button {
public:
    using Button::Button;

    void setUpOffer(const std::string& bonusID, const std::string& currencyTextureName, int price);
    /// Records the sale, and shows the item with a tick in place of the price.
    void bonusBought();

    [[nodiscard]] const std::string& bonusID() const { return bonusID_; }
    [[nodiscard]] int price() const { return price_; }
    [[nodiscard]] bool bought() const { return bought_; }

private:
    std::string bonusID_;
    int price_ = 0;
    bool bought_ = false;
};

} // namespace tennis
