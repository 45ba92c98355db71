/*
 * Collects promo entries and shows one drawn at random, with its picture and its reward. Entries
 * must be added before showRandomPromo(), which throws on an empty list.
 */
#include "ruze/display/button/promotion/PromoButton.h"

#include "platform/core/Random.h"

namespace ruze {

void PromoButton::addPromoEntry(const std::string& link, const TextureArg& texture, int probabilityModifier) {
    addEntry(link, texture, probabilityModifier);
}

void PromoButton::addRewardedAppInstallEntry(const std::string& link, const TextureArg& texture,
                                             PromoEntry::Reward reward, const std::string& appId,
                                             int probabilityModifier) {
    addEntry(link, texture, probabilityModifier).setInstallAppReward(std::move(reward), appId);
}

void PromoButton::addRewardedPromoEntry(const std::string& link, const TextureArg& texture, PromoEntry::Reward reward,
                                        int numOfRewards, int probabilityModifier) {
    addEntry(link, texture, probabilityModifier).setReward(std::move(reward), numOfRewards);
}

PromoEntry& PromoButton::addEntry(const std::string& link, const TextureArg& texture, int weight) {
    const auto entry = make<PromoEntry>(link, texture, weight);
    // The list holds an entry once per unit of weight, so an even draw favours the heavier ones:
    // weights 3 and 1 fill four slots, and the first is drawn three times in four. The copies
    // refer to one object, so a reward set on the returned entry holds for all of them.
    for (int copy = 0; copy < weight; ++copy) entries_.push_back(entry);
    return *entry;
}

void PromoButton::showRandomPromo() {
    if (entries_.empty()) throw Error("[PromoButton] Add promo entry before calling showRandomPromo()!");
    currentPromo_ = entries_[static_cast<std::size_t>(platform::Random::below(static_cast<int>(entries_.size())))];
    const PromoEntry& entry = *currentPromo_;
    setTexture(entry.texture);
    setReward(entry.currencyType, entry.rewardAmount, entry.rewardCurrencyIcoTexName, entry.uniqueSaveName,
              entry.numOfRewards);
    // Has to follow setReward(), which shows the line whenever rewards are left.
    if (entry.rewardsDisabled) setRewardVisible(false);
}

} // namespace ruze
