#pragma once

#include "ruze/upgrades/SingleUpgrade.h"

#include <map>

namespace ruze {

/// A chain of upgrades that are bought strictly in order, on top of an optional base level.
class ILeveledUpgrade : public virtual IAUpgrade {
public:
    /// One property upgrade for each property, which stands for all that was bought. Its key is the property's path and
    /// name, run together.
    using Accumulator = std::map<std::string, Ref<IPropertyUpgrade>>;

    /// False for a level whose `upgradeClass` is not the very same as this one's.
    virtual bool addUpgrade(Ref<SingleUpgrade> level) = 0;
    [[nodiscard]] virtual const std::vector<Ref<SingleUpgrade>>& singleUpgrades() const = 0;
    [[nodiscard]] virtual int numOfUpgrades() const = 0;
    /// The starting values; never bought. Setting it gives the targets what it adds to the levels that they have.
    [[nodiscard]] virtual SingleUpgrade* initUpgrade() const = 0;
    virtual void setInitUpgrade(Ref<SingleUpgrade> baseLevel) = 0;

    /// The highest level bought; -1, and null, while there is none.
    [[nodiscard]] virtual int activeUpgradeIndex() const = 0;
    [[nodiscard]] virtual SingleUpgrade* activeUpgrade() const = 0;
    /// Null after the last level.
    [[nodiscard]] virtual SingleUpgrade* nextUpgrade() const = 0;
    /// True also without any levels.
    [[nodiscard]] virtual bool isAllUnlocked() const = 0;
    [[nodiscard]] virtual const Accumulator& activePropUpgrades() const = 0;

    /// False when there is no next level. The cost is the caller's to charge.
    virtual bool unlockNextUpgrade() = 0;
    /// Forgets what was bought, applies the base level, and answers the cost of the forgotten levels.
    /// Without a base level the targets keep their values.
    virtual int resetUnlockedUpgrades() = 0;
};

class LeveledUpgrade final : public AUpgrade, public ILeveledUpgrade {
public:
    explicit LeveledUpgrade(Params params = {}) : AUpgrade(std::move(params)) {}
    using AUpgrade::dispose;

    bool addUpgrade(Ref<SingleUpgrade> level) override;
    [[nodiscard]] const std::vector<Ref<SingleUpgrade>>& singleUpgrades() const override { return levels_; }
    [[nodiscard]] int numOfUpgrades() const override { return static_cast<int>(levels_.size()); }
    [[nodiscard]] SingleUpgrade* initUpgrade() const override { return baseLevel_; }
    void setInitUpgrade(Ref<SingleUpgrade> baseLevel) override;

    [[nodiscard]] int activeUpgradeIndex() const override { return bought_ - 1; }
    [[nodiscard]] SingleUpgrade* activeUpgrade() const override { return levelAt(bought_ - 1); }
    [[nodiscard]] SingleUpgrade* nextUpgrade() const override { return levelAt(bought_); }
    [[nodiscard]] bool isAllUnlocked() const override { return bought_ == numOfUpgrades(); }
    [[nodiscard]] const Accumulator& activePropUpgrades() const override { return accumulator_; }

    bool unlockNextUpgrade() override;
    int resetUnlockedUpgrades() override;

private:
    void catchUp(IUpgradeTarget& target) const override;
    void releaseParts(bool deep) override;
    [[nodiscard]] SingleUpgrade* levelAt(int index) const;
    void applyToTargets(const IPropertyUpgrade& change) const;
    void applyLevel(const SingleUpgrade& level) const;
    void accumulate(const SingleUpgrade& level);
    void rebuildAccumulator();

    Ref<SingleUpgrade> baseLevel_;
    std::vector<Ref<SingleUpgrade>> levels_;
    Accumulator accumulator_;
    int bought_ = 0;
};

} // namespace ruze
