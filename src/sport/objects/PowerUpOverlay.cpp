/*
 * Stacks two images in one sprite, a picture centred on the followed figure and an icon above it.
 * Callers choose the texture of either and then show the overlay, and it is enabled only while it
 * is shown.
 */
#include "sport/objects/PowerUpOverlay.h"

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "ruze/assets/AAssets.h"
#include "sport/effects/EffectType.h"

namespace sport {
namespace {

/// From the head's centre up to the icon's bottom edge.
constexpr double ICON_GAP = 30;

} // namespace

PowerUpOverlay::PowerUpOverlay(platform::Target figure, double figureScale)
    : ArtOverlay("slime", std::move(figure), make<Sprite>(), false),
      effectImage_(make<Image>(ruze::AAssets::getTexture(SLIME))),
      effectIcon_(make<Image>(EffectType::getPowerUpTexture(EffectType::SLIME))) {
    effectImage_->setScale(figureScale);
    effectImage_->setPosition(-half(effectImage_->width()), -half(effectImage_->height()));
    // Puts the icon's bottom edge 30 above the origin: an icon 40 high gets y = -70 and ends at
    // -30.
    effectIcon_->setPosition(-half(effectIcon_->width()), -effectIcon_->height() - ICON_GAP);

    DisplayObjectContainer& effectSprite = *view()->asContainer();
    effectSprite.addChild(effectImage_);
    effectSprite.addChild(effectIcon_);
    setShown(false);
}

void PowerUpOverlay::setPicture(std::string_view textureName) {
    effectImage_->setTexture(ruze::AAssets::getTexture(textureName));
}

void PowerUpOverlay::setIcon(int effectType) {
    // The lookup may yield null; the image then keeps its old texture but is hidden.
    if (const Ref<Texture> icon = EffectType::getPowerUpTexture(effectType))
        effectIcon_->setTexture(icon);
    else
        effectIcon_->setVisible(false);
}

void PowerUpOverlay::setShown(bool shown) {
    setVisible(shown);
    setEnabled(shown);
    // While hidden it has stayed behind, and its turn in this frame may be over.
    if (shown && followObject()) setPosition(followObject().position());
}

} // namespace sport
