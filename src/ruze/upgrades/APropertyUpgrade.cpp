#include "ruze/upgrades/APropertyUpgrade.h"

namespace ruze {

IUpgradeTarget* APropertyUpgrade::followPath(IUpgradeTarget& target) const {
    IUpgradeTarget* current = &target;
    for (const std::string& step : subPropertyNames_) {
        current = current->has(step) ? current->get(step).object<IUpgradeTarget>() : nullptr;
        if (!current) break;
    }
    return current;
}

IUpgradeTarget* APropertyUpgrade::findOwner(IUpgradeTarget& target) const {
    IUpgradeTarget* owner = followPath(target);
    return owner && owner->has(propertyName_) ? owner : nullptr;
}

std::string APropertyUpgrade::describe(std::string_view kind) const {
    std::string text = std::string(kind) + " for ";
    for (const std::string& step : subPropertyNames_) text += step + ".";
    return text + propertyName_;
}

} // namespace ruze
