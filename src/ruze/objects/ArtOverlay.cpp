/*
 * Copies the followed object's position, and on request its rotation, to a sprite showing a given
 * picture. Once the target is gone or killed, the next update kills the overlay instead of moving
 * it.
 */
#include "ruze/objects/ArtOverlay.h"

#include "ruze/Prelude.h"

namespace ruze {

ArtOverlay::ArtOverlay(std::string name, platform::Target followObject, Ref<DisplayObject> graphic, bool centerGraphics,
                       const platform::ObjectParams& params)
    : SpriteObject(std::move(name), params), graphic_(std::move(graphic)) {
    if (centerGraphics) graphic_->centerPivot();
    setFollowObject(std::move(followObject));
    setView(graphic_);
}

void ArtOverlay::setFollowObject(platform::Target object) {
    followObject_ = std::move(object);
    setUpdateCallEnabled(static_cast<bool>(followObject_));
}

// Switches only the update calls; followObject_ is kept, so enabling again resumes with the same
// target.
void ArtOverlay::setEnabled(bool enabled) {
    enabled_ = enabled;
    setUpdateCallEnabled(enabled);
}

// The target's rotation is checked only at this moment, not when the target is replaced later.
void ArtOverlay::setSameRotation(bool same) { sameRotation_ = same && followObject_.rotation(); }

void ArtOverlay::update(double timeDelta) {
    SpriteObject::update(timeDelta);
    if (followObject_.isGoneOrKilled()) return setKill(true);
    setPosition(followObject_.position());
    // Keeps the current rotation if the target has none now.
    if (sameRotation_) setRotation(followObject_.rotation().value_or(rotation()));
}

void ArtOverlay::onDispose() {
    followObject_ = nullptr;
    graphic_->dispose();
    SpriteObject::onDispose();
}

} // namespace ruze
