#include "ruze/upgrades/AUpgrade.h"

#include <algorithm>

namespace ruze {

bool AUpgrade::addUpgradeableObject(IUpgradeTarget& target) {
    std::erase_if(targets_, std::mem_fn(&Weak<IUpgradeTarget>::expired));
    if (!isCompatible(target) || std::ranges::count(upgradeableObjects(), &target) > 0) return false;
    targets_.emplace_back(&target);
    catchUp(target);
    return true;
}

IUpgradeTarget* AUpgrade::removeUpgradeableObject(IUpgradeTarget& target) {
    return std::erase(targets_, &target) > 0 ? &target : nullptr;
}

std::vector<IUpgradeTarget*> AUpgrade::upgradeableObjects() const {
    std::vector<IUpgradeTarget*> alive(targets_.begin(), targets_.end());
    std::erase(alive, nullptr);
    return alive;
}

void AUpgrade::dispose(bool deep) {
    releaseParts(deep);
    dispose();
}

void AUpgrade::onDispose() {
    releaseParts(true);
    params_ = {};
    targets_.clear();
    Object::onDispose();
}

} // namespace ruze
