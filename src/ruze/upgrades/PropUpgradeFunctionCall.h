#pragma once

#include "ruze/upgrades/APropertyUpgrade.h"

namespace ruze {

/// Calls an operation of the target; its name takes the place of the property's.
class PropUpgradeFunctionCall final : public APropertyUpgrade {
public:
    /// `arguments` is a list, or null for none.
    explicit PropUpgradeFunctionCall(std::string functionName, Value arguments = {}, Path subPropertyNames = {})
        : APropertyUpgrade(std::move(functionName), TYPE_SETTER, std::move(subPropertyNames)),
          arguments_(std::move(arguments)) {}

    bool applyUpgrade(IUpgradeTarget& target) const override;
    /// A later call is accepted and dropped: the first one stays.
    bool mergeUpgrade(const IPropertyUpgrade& newcomer) override;
    [[nodiscard]] Ref<IPropertyUpgrade> copy() const override;
    [[nodiscard]] std::string toString() const override;

private:
    void onDispose() override;

    Value arguments_;
};

} // namespace ruze
