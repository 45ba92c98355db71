/*
 * Fills the record of one promotion: link, texture and weight come with the constructor, and a
 * reward may be added later by either setter.
 */
#include "ruze/display/button/promotion/PromoEntry.h"

namespace ruze {

PromoEntry::PromoEntry(std::string link, Ref<Texture> texture, int probabilityModifier)
    : link(std::move(link)), texture(std::move(texture)), probabilityModifier(probabilityModifier) {}

void PromoEntry::setReward(Reward reward, int timesInAll) {
    currencyType = std::move(reward.currencyType);
    uniqueSaveName = std::move(reward.uniqueSaveName);
    rewardCurrencyIcoTexName = std::move(reward.rewardCurrencyIcoTexName);
    rewardAmount = reward.rewardAmount;
    numOfRewards = timesInAll;
}

void PromoEntry::setInstallAppReward(Reward reward, std::string appID) {
    // The count of 1 makes the reward a single one; `setReward` alone leaves
    // `requiredInstalledApp` untouched.
    setReward(std::move(reward), 1);
    requiredInstalledApp = std::move(appID);
}

} // namespace ruze
