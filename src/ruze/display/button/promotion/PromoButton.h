#pragma once

#include "ruze/display/RewardedButton.h"
#include "ruze/display/button/promotion/PromoEntry.h"

#include <vector>

namespace ruze {

/// A button that shows one entry of a weighted list, with that entry's reward. What a press does is for its owner.
class PromoButton : public RewardedButton {
public:
    using RewardedButton::RewardedButton;

    /// An entry of weight 0 is never drawn.
    void addPromoEntry(const std::string& link, const TextureArg& texture, int probabilityModifier = 1);
    void addRewardedAppInstallEntry(const std::string& link, const TextureArg& texture, PromoEntry::Reward reward,
                                    const std::string& appId, int probabilityModifier = 1);
    void addRewardedPromoEntry(const std::string& link, const TextureArg& texture, PromoEntry::Reward reward,
                               int numOfRewards, int probabilityModifier = 1);

    /// Draws an entry and shows it. Throws `Error` when there is none.
    void showRandomPromo();
    /// Null before the first draw.
    [[nodiscard]] PromoEntry* currentPromo() const { return currentPromo_; }

private:
    PromoEntry& addEntry(const std::string& link, const TextureArg& texture, int weight);

    /// Each entry as many times as its weight.
    std::vector<Ref<PromoEntry>> entries_;
    Ref<PromoEntry> currentPromo_;
};

} // namespace ruze
