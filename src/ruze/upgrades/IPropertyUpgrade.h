#pragma once

#include "ruze/upgrades/IUpgradeTarget.h"

#include <string>
#include <vector>

namespace ruze {

/// One change to one named property of a target.
class IPropertyUpgrade {
public:
    /// The properties that lead from the target to the owner of the one to change.
    using Path = std::vector<std::string>;

    static constexpr int TYPE_SETTER = 0;
    static constexpr int TYPE_ADDER = 1;

    virtual ~IPropertyUpgrade() = default;

    [[nodiscard]] virtual const std::string& propertyName() const = 0;
    [[nodiscard]] virtual const Path& subPropertyNames() const = 0;
    [[nodiscard]] virtual int type() const = 0;

    /// False, and nothing changes, when the target lacks the property or a step of the path.
    virtual bool applyUpgrade(IUpgradeTarget& target) const = 0;
    /// Takes in a later upgrade, so that this one stands for both. False for one of another kind.
    virtual bool mergeUpgrade(const IPropertyUpgrade& newcomer) = 0;
    [[nodiscard]] virtual Ref<IPropertyUpgrade> copy() const = 0;
    [[nodiscard]] virtual std::string toString() const = 0;
    virtual void dispose() = 0;
};

} // namespace ruze
