#pragma once

#include "ruze/upgrades/UpgradeClass.h"

#include <string>
#include <vector>

namespace ruze {

/// A purchasable improvement of its registered targets. It charges and saves nothing.
class IAUpgrade {
public:
    virtual ~IAUpgrade() = default;

    [[nodiscard]] virtual const std::string& title() const = 0;
    virtual void setTitle(std::string title) = 0;
    [[nodiscard]] virtual const std::string& description() const = 0;
    virtual void setDescription(std::string description) = 0;
    [[nodiscard]] virtual DisplayObject* icon() const = 0;
    virtual void setIcon(Ref<DisplayObject> icon) = 0;
    [[nodiscard]] virtual const UpgradeClass& upgradeClass() const = 0;
    virtual void setUpgradeClass(UpgradeClass upgradeClass) = 0;
    [[nodiscard]] virtual bool isCompatible(const IUpgradeTarget& target) const = 0;

    /// Registers a target, without keeping it alive, and gives it what has been bought so far.
    /// False for one that is registered already, or not compatible.
    virtual bool addUpgradeableObject(IUpgradeTarget& target) = 0;
    /// Answers the target, or null when it was not registered. Like clearing, this undoes no change.
    virtual IUpgradeTarget* removeUpgradeableObject(IUpgradeTarget& target) = 0;
    virtual void clearUpgradeableObjects() = 0;
    /// The registered targets that are still alive.
    [[nodiscard]] virtual std::vector<IUpgradeTarget*> upgradeableObjects() const = 0;

    /// A deep disposal takes the upgrade's parts along; plain `Object::dispose()` is a deep one.
    virtual void dispose(bool deep) = 0;
};

} // namespace ruze
