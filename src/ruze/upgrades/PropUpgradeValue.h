#pragma once

#include "ruze/upgrades/APropertyUpgrade.h"

namespace ruze {

/// Sets a property to a value, or adds the value to it; texts are added by appending. Any other type changes nothing.
template <class T>
class PropUpgradeValue final : public APropertyUpgrade {
public:
    PropUpgradeValue(std::string propertyName, int type, T value, Path subPropertyNames = {})
        : APropertyUpgrade(std::move(propertyName), type, std::move(subPropertyNames)), value_(std::move(value)) {}

    [[nodiscard]] const T& value() const { return value_; }

    bool applyUpgrade(IUpgradeTarget& target) const override;
    /// A setter replaces this upgrade; an adder adds to its value.
    bool mergeUpgrade(const IPropertyUpgrade& newcomer) override;
    [[nodiscard]] Ref<IPropertyUpgrade> copy() const override;
    [[nodiscard]] std::string toString() const override;

private:
    void onDispose() override;

    T value_;
};

using PropUpgradeInt = PropUpgradeValue<int>;
using PropUpgradeNumber = PropUpgradeValue<double>;
using PropUpgradeString = PropUpgradeValue<std::string>;

extern template class PropUpgradeValue<int>;
extern template class PropUpgradeValue<double>;
extern template class PropUpgradeValue<std::string>;

} // namespace ruze
