#pragma once

#include "ruze/display/ButtonWithRewardDisplay.h"

namespace ruze {

/// A reward button that keeps how many rewards are left in the engine's utility store, and shows its line while any is.
class RewardedButton : public ButtonWithRewardDisplay {
public:
    using ButtonWithRewardDisplay::ButtonWithRewardDisplay;

    /// Saves a count at once.
    static void setNumberOfRewards(const std::string& uniqueSaveName, int remaining);
    /// -1 for a name that the store does not know.
    [[nodiscard]] static int getNumberOfRewards(const std::string& uniqueSaveName);

    /// `numOfRewards` holds until a count has been saved under the name. Without a currency, the button has no reward.
    void setReward(const std::optional<std::string>& currencyType, int amount,
                   const std::string& rewardCurrencyIcoTexName, const std::string& uniqueSaveName, int numOfRewards = 1,
                   bool showInRightCorner = true);
    /// Both throw Error while the button has no reward.
    void setNumberOfRewards(int remaining);
    [[nodiscard]] int getNumberOfRewards() const;

    [[nodiscard]] const std::optional<std::string>& uniqueSaveName() const { return uniqueSaveName_; }
    [[nodiscard]] const std::optional<std::string>& currencyType() const { return currencyType_; }

private:
    [[nodiscard]] const std::string& knownSaveName() const;

    std::optional<std::string> uniqueSaveName_;
    std::optional<std::string> currencyType_;
};

} // namespace ruze
