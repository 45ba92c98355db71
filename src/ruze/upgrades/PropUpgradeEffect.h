#pragma once

#include "ruze/effects/Effect.h"
#include "ruze/upgrades/APropertyUpgrade.h"

namespace ruze {

/// Sets a property to a new effect record, which does not come from the pool.
class PropUpgradeEffect final : public APropertyUpgrade {
public:
    PropUpgradeEffect(std::string propertyName, const Effect::Params& effect, Path subPropertyNames = {})
        : APropertyUpgrade(std::move(propertyName), TYPE_SETTER, std::move(subPropertyNames)), effect_(effect) {}

    [[nodiscard]] const Effect::Params& effect() const { return effect_; }

    bool applyUpgrade(IUpgradeTarget& target) const override;
    bool mergeUpgrade(const IPropertyUpgrade& newcomer) override;
    [[nodiscard]] Ref<IPropertyUpgrade> copy() const override;
    [[nodiscard]] std::string toString() const override { return describe("PropUpgradeEffect"); }

private:
    void onDispose() override;

    Effect::Params effect_;
};

} // namespace ruze
