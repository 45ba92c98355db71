#pragma once

#include "tennis/Prelude.h"

#include <string>

namespace ruze {
class NumberDisplay;
}

namespace tennis {

/// The picture of a bonus item. Throws `ArgumentError` for an id that is no item's.
[[nodiscard]] Ref<Image> makeBonusItemImage(const std::string& bonusID);

/// A bonus item's icon, with the number left over its lower right corner. It follows the user data.
class BonusItemDisplay final : public Sprite {
public:
    explicit BonusItemDisplay(std::string bonusID);

private:
    void construct() override;
    void onBonusAmountChange(const std::string& bonusID, int count);

    std::string bonusID_;
    Ref<ruze::NumberDisplay> count_;
};

} // namespace tennis
