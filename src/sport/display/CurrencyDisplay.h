#pragma once

#include "ruze/display/Picture.h"
#include "sport/Prelude.h"

#include <string>

namespace ruze {
class NumberDisplay;
}

namespace sport {

/// A counter that follows one currency of the wallet. Animated, it counts to each new amount and floats a badge with
/// the difference.
class CurrencyDisplay : public Sprite {
public:
    /// `changes` carries the new amount and the difference. `numbersOffset` is the margin right of the digits.
    CurrencyDisplay(std::string iconTextureName, Signal<int, int>& changes, int startAmount = 0, bool animate = false,
                    int numbersOffset = 8);

    [[nodiscard]] int number() const;
    void setNumber(int number);
    /// Lets a badge fade in below the counter, or beside it, and slip behind it a moment later.
    void showAddition(int amount);
    /// Keeps the badges below that y, clear of whatever stands under the counter.
    void setBadgesTop(double y) { badgesTop_ = y; }
    /// Floats the badges out at the right of the counter, for a counter with something close under it.
    void setBadgesBeside(bool beside) { badgesBeside_ = beside; }

    /// Neither of these moves anything.
    void setBackground(const ruze::TextureArg& texture) { background_->setTexture(texture); }
    void setIconTextureName(std::string name);

protected:
    void construct() override;

private:
    void onAmountChanged(int amount, int difference);

    std::string iconTextureName_;
    Ref<Image> background_;
    Ref<Image> icon_;
    Ref<ruze::NumberDisplay> numbers_;
    double badgesTop_ = 0;
    bool badgesBeside_ = false;
    bool animate_;
};

} // namespace sport
