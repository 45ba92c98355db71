#pragma once

#include "ruze/effects/Effect.h"
#include "ruze/upgrades/AUpgrade.h"
#include "ruze/upgrades/IPropertyUpgrade.h"

namespace ruze {

/// One purchase: a cost, and the changes that it brings.
class ISingleUpgrade : public virtual IAUpgrade {
public:
    [[nodiscard]] virtual int cost() const = 0;
    [[nodiscard]] virtual bool unlocked() const = 0;
    /// Applies every change to every target, each time that it is called.
    virtual void unlock() = 0;

    /// Once the upgrade is unlocked, the new change is applied at once.
    virtual void addPropUpgrade(Ref<IPropertyUpgrade> propertyUpgrade) = 0;
    [[nodiscard]] virtual const std::vector<Ref<IPropertyUpgrade>>& propertyUpgrades() const = 0;
};

class SingleUpgrade final : public AUpgrade, public ISingleUpgrade {
public:
    using Path = IPropertyUpgrade::Path;

    SingleUpgrade(Params params, int cost) : AUpgrade(std::move(params)), cost_(cost) {}
    using AUpgrade::dispose;

    [[nodiscard]] int cost() const override { return cost_; }
    void setCost(int cost) { cost_ = cost; }
    [[nodiscard]] bool unlocked() const override { return unlocked_; }
    void unlock() override;

    void addPropUpgrade(Ref<IPropertyUpgrade> propertyUpgrade) override;
    [[nodiscard]] const std::vector<Ref<IPropertyUpgrade>>& propertyUpgrades() const override { return changes_; }

    /// Shorthands that build a property upgrade of each kind and add it.
    void addIntPU(std::string propertyName, int type, int value, Path subPropertyNames = {});
    void addNumberPU(std::string propertyName, int type, double value, Path subPropertyNames = {});
    void addStringPU(std::string propertyName, int type, std::string value, Path subPropertyNames = {});
    void addFunctionCallPU(std::string functionName, Value arguments = {}, Path subPropertyNames = {});
    void addImagePU(std::string propertyName, std::string atlasName, std::string textureName,
                    Path subPropertyNames = {});
    void addEffectPU(std::string propertyName, const Effect::Params& effect, Path subPropertyNames = {});

private:
    void catchUp(IUpgradeTarget& target) const override;
    void releaseParts(bool deep) override;
    void applyTo(IUpgradeTarget& target) const;

    std::vector<Ref<IPropertyUpgrade>> changes_;
    int cost_;
    bool unlocked_ = false;
};

} // namespace ruze
