#include "ruze/upgrades/PropUpgradeEffect.h"

namespace ruze {

bool PropUpgradeEffect::applyUpgrade(IUpgradeTarget& target) const {
    IUpgradeTarget* owner = findOwner(target);
    if (!owner) return false;
    owner->set(propertyName(), make<Effect>(effect_));
    return true;
}

bool PropUpgradeEffect::mergeUpgrade(const IPropertyUpgrade& newcomer) {
    const auto* later = dynamic_cast<const PropUpgradeEffect*>(&newcomer);
    if (!later) return false;
    effect_ = later->effect_;
    return true;
}

Ref<IPropertyUpgrade> PropUpgradeEffect::copy() const {
    return make<PropUpgradeEffect>(propertyName(), effect_, subPropertyNames());
}

void PropUpgradeEffect::onDispose() {
    effect_.modifier2.reset();
    APropertyUpgrade::onDispose();
}

} // namespace ruze
