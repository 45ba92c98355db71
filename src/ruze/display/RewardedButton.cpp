/*
 * Keeps the number of rewards left in the engine's utility store, under a save name, and shows the
 * reward line while that number is above zero. setReward() has to come first, because the member
 * versions of the count methods need the name it records; the static ones take any name and need
 * no button.
 */
#include "ruze/display/RewardedButton.h"

#include "ruze/QelEngine.h"
#include "ruze/utils/datastructure/DataStorage.h"

namespace ruze {
namespace {

DataStorage& counts() { return QelEngine::instance().utilsData(); }

} // namespace

void RewardedButton::setNumberOfRewards(const std::string& uniqueSaveName, int remaining) {
    // A damaged count would make the store refuse a number in its place.
    if (counts().has(uniqueSaveName) && !counts().get(uniqueSaveName).isNumber()) counts().remove(uniqueSaveName);
    counts().set(uniqueSaveName, remaining);
    counts().flushData();
}

int RewardedButton::getNumberOfRewards(const std::string& uniqueSaveName) {
    // A stored value that is not a number also reads as -1.
    return counts().has(uniqueSaveName) ? counts().get(uniqueSaveName).intOr(-1) : -1;
}

void RewardedButton::setReward(const std::optional<std::string>& currencyType, int amount,
                               const std::string& rewardCurrencyIcoTexName, const std::string& uniqueSaveName,
                               int numOfRewards, bool showInRightCorner) {
    if (!currencyType) {
        // Without a name, the member count methods throw again. currencyType_ keeps its former
        // value.
        uniqueSaveName_.reset();
        setRewardVisible(false);
        return;
    }
    currencyType_ = currencyType;
    uniqueSaveName_ = uniqueSaveName;
    // Must precede the count query below, which throws for a name that the store does not have.
    counts().addDefaultValue(uniqueSaveName, numOfRewards);
    setupRewardDisplay(amount, rewardCurrencyIcoTexName, showInRightCorner);
    setRewardVisible(getNumberOfRewards() > 0);
}

void RewardedButton::setNumberOfRewards(int remaining) {
    setNumberOfRewards(knownSaveName(), remaining);
    setRewardVisible(remaining > 0);
}

int RewardedButton::getNumberOfRewards() const { return getNumberOfRewards(knownSaveName()); }

const std::string& RewardedButton::knownSaveName() const {
    if (!uniqueSaveName_ || !counts().has(*uniqueSaveName_))
        throw Error("[RewardedButton].getRewardState() Reward was not initialized!");
    return *uniqueSaveName_;
}

} // namespace ruze
