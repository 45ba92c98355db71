#pragma once

#include "ruze/utils/datastructure/IPropertyHolder.h"

#include <span>

namespace ruze {

/// An object that upgrades change by name. A property that holds another target is a step of a sub-property path.
class IUpgradeTarget : public IPropertyHolder {
public:
    virtual void set(std::string_view name, Value value) = 0;
    /// Answers false when the target has no operation of that name.
    virtual bool call(std::string_view /*name*/, std::span<const Value> /*arguments*/) { return false; }
};

} // namespace ruze
