#pragma once

#include "ruze/upgrades/LeveledUpgrade.h"

namespace ruze {

/// Holds upgrades of both kinds, some of them under an alias. An upgrade that is added twice counts twice.
class UpgradeManager final : public Object {
public:
    void addSingleUpgrade(Ref<SingleUpgrade> upgrade, const std::optional<std::string>& alias = {});
    void addLeveledUpgrade(Ref<LeveledUpgrade> upgrade, const std::optional<std::string>& alias = {});
    /// An alias names one upgrade, of either kind: the one that got it last.
    void addSingleUpgradeAlias(const std::string& alias, const Ref<SingleUpgrade>& upgrade) {
        aliases_[alias] = upgrade;
    }
    void addLeveledUpgradeAlias(const std::string& alias, const Ref<LeveledUpgrade>& upgrade) {
        aliases_[alias] = upgrade;
    }
    /// Null for an alias that is unknown, or names the other kind.
    [[nodiscard]] SingleUpgrade* getSingleUpgrade(std::string_view alias) const;
    [[nodiscard]] LeveledUpgrade* getLeveledUpgrade(std::string_view alias) const;
    [[nodiscard]] const std::vector<Ref<SingleUpgrade>>& singleUpgrades() const { return singleUpgrades_; }
    [[nodiscard]] const std::vector<Ref<LeveledUpgrade>>& leveledUpgrades() const { return leveledUpgrades_; }

    /// A leveled upgrade counts as unlocked when all of its levels are.
    [[nodiscard]] bool isUpgradeUnlocked(std::string_view alias) const;
    [[nodiscard]] bool isAllUnlocked() const;
    [[nodiscard]] int numOfUnlockedLvlUpgrades() const;
    /// How many leveled upgrades have a next level that costs no more than that.
    [[nodiscard]] int getNumOfAvailableLvlUpgrades(int resources) const;

    /// Resets the leveled upgrades and answers the sum of their refunds.
    int resetLvlUpgrades();
    /// Makes every upgrade forget its targets.
    void clearRegisteredObjects();

private:
    [[nodiscard]] AUpgrade* find(std::string_view alias) const;

    std::vector<Ref<SingleUpgrade>> singleUpgrades_;
    std::vector<Ref<LeveledUpgrade>> leveledUpgrades_;
    std::map<std::string, Ref<AUpgrade>, std::less<>> aliases_;
};

} // namespace ruze
