#include "ruze/upgrades/PropUpgradeValue.h"

#include <fmt/format.h>

namespace ruze {
namespace {

Value sum(const Value& current, double addend) { return current.numberOr(0) + addend; }
Value sum(const Value& current, const std::string& addend) { return current.textOr("") + addend; }

} // namespace

template <class T>
bool PropUpgradeValue<T>::applyUpgrade(IUpgradeTarget& target) const {
    IUpgradeTarget* owner = findOwner(target);
    if (!owner) return false;
    if (type() == TYPE_SETTER) owner->set(propertyName(), value_);
    if (type() == TYPE_ADDER) owner->set(propertyName(), sum(owner->get(propertyName()), value_));
    return true;
}

template <class T>
bool PropUpgradeValue<T>::mergeUpgrade(const IPropertyUpgrade& newcomer) {
    const auto* later = dynamic_cast<const PropUpgradeValue*>(&newcomer);
    if (!later) return false;
    if (later->type() == TYPE_ADDER) value_ += later->value_;
    if (later->type() == TYPE_SETTER) {
        setType(TYPE_SETTER);
        value_ = later->value_;
    }
    return true;
}

template <class T>
Ref<IPropertyUpgrade> PropUpgradeValue<T>::copy() const {
    return make<PropUpgradeValue>(propertyName(), type(), value_, subPropertyNames());
}

template <class T>
std::string PropUpgradeValue<T>::toString() const {
    if constexpr (std::same_as<T, int>)
        return fmt::format("{} with value {}", describe("PropUpgradeInt"), value_);
    else if constexpr (std::same_as<T, double>)
        return fmt::format("{} with value {:.4f}", describe("PropUpgradeNumber"), value_);
    else
        return fmt::format("{} with text \"{}\"", describe("PropUpgradeString"), value_);
}

template <class T>
void PropUpgradeValue<T>::onDispose() {
    if constexpr (std::same_as<T, std::string>) value_.clear();
    APropertyUpgrade::onDispose();
}

template class PropUpgradeValue<int>;
template class PropUpgradeValue<double>;
template class PropUpgradeValue<std::string>;

} // namespace ruze
