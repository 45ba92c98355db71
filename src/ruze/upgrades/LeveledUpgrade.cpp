#include "ruze/upgrades/LeveledUpgrade.h"

#include <set>

namespace ruze {
namespace {

std::string keyOf(const IPropertyUpgrade& change) {
    std::string key;
    for (const std::string& step : change.subPropertyNames()) key += step;
    return key + change.propertyName();
}

} // namespace

bool LeveledUpgrade::addUpgrade(Ref<SingleUpgrade> level) {
    if (level->upgradeClass() != upgradeClass()) return false;
    levels_.push_back(std::move(level));
    return true;
}

void LeveledUpgrade::setInitUpgrade(Ref<SingleUpgrade> baseLevel) {
    baseLevel_ = std::move(baseLevel);
    rebuildAccumulator();
    if (!baseLevel_) return;

    // The targets have the bought levels already. An accumulated setter states the whole result; otherwise only the
    // base level's own share is missing.
    std::set<std::string> settled;
    for (const auto& change : baseLevel_->propertyUpgrades()) {
        const std::string key = keyOf(*change);
        const IPropertyUpgrade& total = *accumulator_.at(key);
        if (total.type() != IPropertyUpgrade::TYPE_SETTER)
            applyToTargets(*change);
        else if (settled.insert(key).second)
            applyToTargets(total);
    }
}

bool LeveledUpgrade::unlockNextUpgrade() {
    SingleUpgrade* level = nextUpgrade();
    if (!level) return false;
    level->unlock();
    ++bought_;
    applyLevel(*level);
    accumulate(*level);
    return true;
}

int LeveledUpgrade::resetUnlockedUpgrades() {
    int refund = 0;
    for (int index = 0; index < bought_; ++index) refund += levels_[index]->cost();
    bought_ = 0;
    rebuildAccumulator();
    if (baseLevel_) applyLevel(*baseLevel_);
    return refund;
}

void LeveledUpgrade::catchUp(IUpgradeTarget& target) const {
    for (const auto& [key, total] : accumulator_) total->applyUpgrade(target);
}

void LeveledUpgrade::releaseParts(bool deep) {
    for (const auto& level : std::exchange(levels_, {})) {
        if (deep) level->dispose();
    }
    baseLevel_.reset();
    bought_ = 0;
    rebuildAccumulator();
}

SingleUpgrade* LeveledUpgrade::levelAt(int index) const {
    return index >= 0 && index < numOfUpgrades() ? levels_[index].get() : nullptr;
}

void LeveledUpgrade::applyToTargets(const IPropertyUpgrade& change) const {
    for (IUpgradeTarget* target : upgradeableObjects()) change.applyUpgrade(*target);
}

void LeveledUpgrade::applyLevel(const SingleUpgrade& level) const {
    for (const auto& change : level.propertyUpgrades()) applyToTargets(*change);
}

void LeveledUpgrade::accumulate(const SingleUpgrade& level) {
    for (const auto& change : level.propertyUpgrades()) {
        Ref<IPropertyUpgrade>& total = accumulator_[keyOf(*change)];
        if (total)
            total->mergeUpgrade(*change);
        else
            total = change->copy();
    }
}

void LeveledUpgrade::rebuildAccumulator() {
    for (const auto& [key, total] : std::exchange(accumulator_, {})) total->dispose();
    if (baseLevel_) accumulate(*baseLevel_);
    for (int index = 0; index < bought_; ++index) accumulate(*levels_[index]);
}

} // namespace ruze
