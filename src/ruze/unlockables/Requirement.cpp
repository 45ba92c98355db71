#include "ruze/unlockables/Requirement.h"

#include <algorithm>

namespace ruze {

Requirement::Requirement(Ref<IPropertyHolder> statHolder, std::string statistic, ActivationRule rule, double target,
                         double start)
    : propertyName(std::move(statistic)), startValue(start), activationValue(target), activationRule(rule),
      statHolder_(std::move(statHolder)) {}

double Requirement::getUnlockedRatio() const {
    if (unlocked_) return 1;
    if (!statHolder_) return 0;
    const Value statistic = statHolder_->get(propertyName);
    if (statistic.isBool()) return statistic.asBool() ? 1 : 0;

    const double value = statistic.numberOr(startValue);
    if (value == startValue) return activationValue == startValue && isMetBy(value) ? 1 : 0;
    if (activationValue == startValue) return value > startValue ? 1 : 0;
    return std::clamp((value - startValue) / (activationValue - startValue), 0.0, 1.0);
}

bool Requirement::checkUnlocked(bool /*deepCheck*/) {
    if (unlocked_ || !statHolder_ || !statHolder_->has(propertyName)) return unlocked_;
    const Value statistic = statHolder_->get(propertyName);
    if (statistic.isBool()) unlocked_ = isMetBy(statistic.asBool() ? 1 : 0);
    if (statistic.isNumber()) unlocked_ = isMetBy(statistic.asNumber());
    return unlocked_;
}

bool Requirement::isMetBy(double value) const {
    switch (activationRule) {
    case ActivationRule::EQUALS_TO: return value == activationValue;
    case ActivationRule::GREATER_THAN: return value > activationValue;
    case ActivationRule::LESS_THAN: return value < activationValue;
    case ActivationRule::GREATER_OR_EQUALS_TO: return value >= activationValue;
    case ActivationRule::LESS_OR_EQUALS_TO: return value <= activationValue;
    case ActivationRule::IS_TRUE: return value != 0;
    }
    return false;
}

} // namespace ruze
