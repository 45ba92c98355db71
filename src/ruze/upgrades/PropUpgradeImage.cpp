#include "ruze/upgrades/PropUpgradeImage.h"

#include "platform/render/TextureAtlas.h"
#include "ruze/assets/AAssets.h"

#include <fmt/format.h>

namespace ruze {

PropUpgradeImage::PropUpgradeImage(std::string propertyName, std::string atlasName, std::string textureName,
                                   Path subPropertyNames)
    : APropertyUpgrade(std::move(propertyName), TYPE_SETTER, std::move(subPropertyNames)),
      atlasName_(std::move(atlasName)), textureName_(std::move(textureName)) {}

bool PropUpgradeImage::applyUpgrade(IUpgradeTarget& target) const {
    IUpgradeTarget* owner = findOwner(target);
    if (!owner) return false;

    Ref<Image> image;
    if (!atlasName_.empty() && !textureName_.empty()) {
        const auto atlas = AAssets::getAtlas(atlasName_);
        const Ref<Texture> texture = atlas ? atlas->getTexture(textureName_) : nullptr;
        if (!texture) return false;
        image = make<Image>(texture);
    }
    owner->set(propertyName(), image);
    return true;
}

bool PropUpgradeImage::mergeUpgrade(const IPropertyUpgrade& newcomer) {
    const auto* later = dynamic_cast<const PropUpgradeImage*>(&newcomer);
    if (!later) return false;
    atlasName_ = later->atlasName_;
    textureName_ = later->textureName_;
    return true;
}

Ref<IPropertyUpgrade> PropUpgradeImage::copy() const {
    return make<PropUpgradeImage>(propertyName(), atlasName_, textureName_, subPropertyNames());
}

std::string PropUpgradeImage::toString() const {
    return fmt::format(R"({} with atlas "{}"  and texture "{}")", describe("PropUpgradeImage"), atlasName_,
                       textureName_);
}

} // namespace ruze
