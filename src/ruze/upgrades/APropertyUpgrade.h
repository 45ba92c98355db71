#pragma once

#include "ruze/upgrades/IPropertyUpgrade.h"

namespace ruze {

/// What all kinds of property upgrade share: the property's address, and the way to its owner.
class APropertyUpgrade : public Object, public IPropertyUpgrade {
public:
    [[nodiscard]] const std::string& propertyName() const final { return propertyName_; }
    [[nodiscard]] const Path& subPropertyNames() const final { return subPropertyNames_; }
    [[nodiscard]] int type() const final { return type_; }

    [[nodiscard]] std::string toString() const override { return describe("PropertyUpgrade"); }
    void dispose() final { Object::dispose(); }

protected:
    APropertyUpgrade(std::string propertyName, int type, Path subPropertyNames)
        : propertyName_(std::move(propertyName)), subPropertyNames_(std::move(subPropertyNames)), type_(type) {}

    void setType(int type) { type_ = type; }
    /// The object at the end of the path; null when a step is missing.
    [[nodiscard]] IUpgradeTarget* followPath(IUpgradeTarget& target) const;
    /// The same, but null also when that object lacks the property.
    [[nodiscard]] IUpgradeTarget* findOwner(IUpgradeTarget& target) const;
    /// "<kind> for <path>.<property>".
    [[nodiscard]] std::string describe(std::string_view kind) const;

private:
    std::string propertyName_;
    Path subPropertyNames_;
    int type_;
};

} // namespace ruze
