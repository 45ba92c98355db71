#include "ruze/upgrades/PropUpgradeFunctionCall.h"

#include "ruze/utils/Utils.h"

#include <fmt/format.h>

namespace ruze {

bool PropUpgradeFunctionCall::applyUpgrade(IUpgradeTarget& target) const {
    IUpgradeTarget* owner = followPath(target);
    return owner && owner->call(propertyName(), arguments_.isNull() ? Value::List() : arguments_.asList());
}

bool PropUpgradeFunctionCall::mergeUpgrade(const IPropertyUpgrade& newcomer) {
    return dynamic_cast<const PropUpgradeFunctionCall*>(&newcomer) != nullptr;
}

Ref<IPropertyUpgrade> PropUpgradeFunctionCall::copy() const {
    return make<PropUpgradeFunctionCall>(propertyName(), arguments_, subPropertyNames());
}

std::string PropUpgradeFunctionCall::toString() const {
    const std::string start = describe("PropUpgradeFunctionCall") + " with arguments: ";
    if (arguments_.isNull()) return start + "null";
    std::vector<std::string> texts;
    for (const Value& argument : arguments_.asList()) texts.push_back(Utils::valueToString(argument));
    return fmt::format("{}{}", start, fmt::join(texts, ","));
}

void PropUpgradeFunctionCall::onDispose() {
    arguments_ = nullptr;
    APropertyUpgrade::onDispose();
}

} // namespace ruze
