#include "ruze/upgrades/SingleUpgrade.h"

#include "ruze/upgrades/PropUpgradeEffect.h"
#include "ruze/upgrades/PropUpgradeFunctionCall.h"
#include "ruze/upgrades/PropUpgradeImage.h"
#include "ruze/upgrades/PropUpgradeValue.h"

namespace ruze {

void SingleUpgrade::unlock() {
    unlocked_ = true;
    for (IUpgradeTarget* target : upgradeableObjects()) applyTo(*target);
}

void SingleUpgrade::applyTo(IUpgradeTarget& target) const {
    for (const auto& change : changes_) change->applyUpgrade(target);
}

void SingleUpgrade::addPropUpgrade(Ref<IPropertyUpgrade> propertyUpgrade) {
    changes_.push_back(propertyUpgrade);
    if (!unlocked_) return;
    for (IUpgradeTarget* target : upgradeableObjects()) propertyUpgrade->applyUpgrade(*target);
}

void SingleUpgrade::addIntPU(std::string propertyName, int type, int value, Path subPropertyNames) {
    addPropUpgrade(make<PropUpgradeInt>(std::move(propertyName), type, value, std::move(subPropertyNames)));
}

void SingleUpgrade::addNumberPU(std::string propertyName, int type, double value, Path subPropertyNames) {
    addPropUpgrade(make<PropUpgradeNumber>(std::move(propertyName), type, value, std::move(subPropertyNames)));
}

void SingleUpgrade::addStringPU(std::string propertyName, int type, std::string value, Path subPropertyNames) {
    addPropUpgrade(
        make<PropUpgradeString>(std::move(propertyName), type, std::move(value), std::move(subPropertyNames)));
}

void SingleUpgrade::addFunctionCallPU(std::string functionName, Value arguments, Path subPropertyNames) {
    addPropUpgrade(
        make<PropUpgradeFunctionCall>(std::move(functionName), std::move(arguments), std::move(subPropertyNames)));
}

void SingleUpgrade::addImagePU(std::string propertyName, std::string atlasName, std::string textureName,
                               Path subPropertyNames) {
    addPropUpgrade(make<PropUpgradeImage>(std::move(propertyName), std::move(atlasName), std::move(textureName),
                                          std::move(subPropertyNames)));
}

void SingleUpgrade::addEffectPU(std::string propertyName, const Effect::Params& effect, Path subPropertyNames) {
    addPropUpgrade(make<PropUpgradeEffect>(std::move(propertyName), effect, std::move(subPropertyNames)));
}

void SingleUpgrade::catchUp(IUpgradeTarget& target) const {
    if (unlocked_) applyTo(target);
}

void SingleUpgrade::releaseParts(bool deep) {
    for (const auto& change : std::exchange(changes_, {})) {
        if (deep) change->dispose();
    }
}

} // namespace ruze
