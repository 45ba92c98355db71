#pragma once

#include "ruze/upgrades/IUpgradeTarget.h"

#include <typeindex>

namespace ruze {

/// The type of target that an upgrade is meant for. The default one admits every target.
class UpgradeClass {
public:
    UpgradeClass() = default;
    /// Admits a `T`, and anything derived from it.
    template <class T>
    [[nodiscard]] static UpgradeClass of() {
        return {typeid(T), [](const IUpgradeTarget& target) { return dynamic_cast<const T*>(&target) != nullptr; }};
    }

    [[nodiscard]] bool admits(const IUpgradeTarget& target) const { return !test_ || test_(target); }
    /// True for the very same type alone.
    [[nodiscard]] bool operator==(const UpgradeClass& other) const { return type_ == other.type_; }

private:
    using Test = bool (*)(const IUpgradeTarget&);

    UpgradeClass(std::type_index type, Test test) : type_(type), test_(test) {}

    std::type_index type_ = typeid(void);
    Test test_ = nullptr;
};

} // namespace ruze
