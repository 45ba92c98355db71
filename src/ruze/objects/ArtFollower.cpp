/*
 * Moves a sprite to its target's position plus an offset on each update, or part of the way when
 * easing is set. Setting a target also switches updating on or off.
 */
#include "ruze/objects/ArtFollower.h"

#include "ruze/Prelude.h"

namespace ruze {

void ArtFollower::setTarget(platform::Target target) {
    target_ = std::move(target);
    setUpdateCallEnabled(static_cast<bool>(target_));
    if (target_) update(0);
}

void ArtFollower::update(double timeDelta) {
    SpriteObject::update(timeDelta);
    if (killWithTarget_ && updateCallEnabled() && target_.isGoneOrKilled()) setKill(true);
    if (!target_) return;

    Point next = destination();
    // From x 100 towards 200 with an easing of 0.25, the first update gives 125 and the next
    // 143.75. timeDelta plays no part.
    if (easing_) next = {x() + (next.x - x()) * easing_->x, y() + (next.y - y()) * easing_->y};
    setPosition(next);
    if (!updateRotation_) return;
    if (const std::optional<double> rotation = target_.rotation()) setRotation(*rotation + rotationBaseOffset_);
}

Point ArtFollower::destination() const {
    Point place = target_.position();
    if (transformToStageCoords_) {
        if (const auto* space = dynamic_cast<const DisplayObject*>(target_.object()))
            place = space->localToGlobal(place);
    }
    return place + offset_.value_or(Point{});
}

void ArtFollower::onDispose() {
    // Clearing the target also turns off update calls.
    setTarget(nullptr);
    SpriteObject::onDispose();
}

} // namespace ruze
