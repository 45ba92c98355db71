#pragma once

#include "ruze/upgrades/APropertyUpgrade.h"

namespace ruze {

/// Sets a property to a new image of an atlas's texture, or to none when either name is empty.
class PropUpgradeImage final : public APropertyUpgrade {
public:
    PropUpgradeImage(std::string propertyName, std::string atlasName, std::string textureName,
                     Path subPropertyNames = {});

    [[nodiscard]] const std::string& atlasName() const { return atlasName_; }
    [[nodiscard]] const std::string& textureName() const { return textureName_; }

    /// False also when the atlas or the texture does not exist.
    bool applyUpgrade(IUpgradeTarget& target) const override;
    bool mergeUpgrade(const IPropertyUpgrade& newcomer) override;
    [[nodiscard]] Ref<IPropertyUpgrade> copy() const override;
    [[nodiscard]] std::string toString() const override;

private:
    std::string atlasName_;
    std::string textureName_;
};

} // namespace ruze
