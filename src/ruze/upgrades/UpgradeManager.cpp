/*
 * Upgrades are kept in two stores that are filled separately: the lists, which feed the counts,
 * refunds and bulk operations, and the alias map, which serves lookups by name. An upgrade
 * registered through an alias method alone can be found by name but takes no part in the totals.
 */
#include "ruze/upgrades/UpgradeManager.h"

#include <algorithm>

namespace ruze {

void UpgradeManager::addSingleUpgrade(Ref<SingleUpgrade> upgrade, const std::optional<std::string>& alias) {
    // The alias must be stored first, because the next line moves the handle away.
    if (alias) addSingleUpgradeAlias(*alias, upgrade);
    singleUpgrades_.push_back(std::move(upgrade));
}

void UpgradeManager::addLeveledUpgrade(Ref<LeveledUpgrade> upgrade, const std::optional<std::string>& alias) {
    if (alias) addLeveledUpgradeAlias(*alias, upgrade);
    leveledUpgrades_.push_back(std::move(upgrade));
}

SingleUpgrade* UpgradeManager::getSingleUpgrade(std::string_view alias) const {
    // Both kinds share one map, so the cast sorts them out: an alias of the other kind gives null,
    // as does a null from find().
    return dynamic_cast<SingleUpgrade*>(find(alias));
}

LeveledUpgrade* UpgradeManager::getLeveledUpgrade(std::string_view alias) const {
    return dynamic_cast<LeveledUpgrade*>(find(alias));
}

bool UpgradeManager::isUpgradeUnlocked(std::string_view alias) const {
    if (const LeveledUpgrade* leveled = getLeveledUpgrade(alias)) return leveled->isAllUnlocked();
    const SingleUpgrade* single = getSingleUpgrade(alias);
    // An unknown alias ends here with a null `single` and counts as locked.
    return single && single->unlocked();
}

bool UpgradeManager::isAllUnlocked() const {
    // Empty lists pass both tests, so a manager without upgrades answers true.
    return std::ranges::all_of(singleUpgrades_, &SingleUpgrade::unlocked) &&
           std::ranges::all_of(leveledUpgrades_, &LeveledUpgrade::isAllUnlocked);
}

int UpgradeManager::numOfUnlockedLvlUpgrades() const {
    return static_cast<int>(std::ranges::count_if(leveledUpgrades_, &LeveledUpgrade::isAllUnlocked));
}

int UpgradeManager::getNumOfAvailableLvlUpgrades(int resources) const {
    return static_cast<int>(std::ranges::count_if(leveledUpgrades_, [resources](const LeveledUpgrade* upgrade) {
        // Each upgrade is measured against the full amount, not against what the others would
        // leave. With 50 resources and next levels at 30 and 40, the answer is 2, though only one
        // can be paid for.
        return upgrade->nextUpgrade() && upgrade->nextUpgrade()->cost() <= resources;
    }));
}

int UpgradeManager::resetLvlUpgrades() {
    int refund = 0;
    for (const auto& upgrade : leveledUpgrades_) refund += upgrade->resetUnlockedUpgrades();
    return refund;
}

void UpgradeManager::clearRegisteredObjects() {
    for (const auto& upgrade : singleUpgrades_) upgrade->clearUpgradeableObjects();
    for (const auto& upgrade : leveledUpgrades_) upgrade->clearUpgradeableObjects();
}

AUpgrade* UpgradeManager::find(std::string_view alias) const {
    const auto entry = aliases_.find(alias);
    return entry == aliases_.end() ? nullptr : entry->second.get();
}

} // namespace ruze
