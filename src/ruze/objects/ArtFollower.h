#pragma once

#include "platform/framework/SpriteObject.h"
#include "platform/framework/Target.h"

namespace ruze {

/// A picture that follows a target.
class ArtFollower : public platform::SpriteObject {
public:
    using SpriteObject::SpriteObject;

    [[nodiscard]] const platform::Target& target() const { return target_; }
    /// Takes a first step towards it at once. Without a target the follower is not updated.
    void setTarget(platform::Target target);

    [[nodiscard]] const std::optional<platform::Point>& offset() const { return offset_; }
    void setOffset(std::optional<platform::Point> offset) { offset_ = offset; }
    /// The share of the remaining way that is covered per update; without one the follower jumps.
    [[nodiscard]] const std::optional<platform::Point>& easing() const { return easing_; }
    void setEasing(std::optional<platform::Point> easing) { easing_ = easing; }
    [[nodiscard]] bool killWithTarget() const { return killWithTarget_; }
    void setKillWithTarget(bool kill) { killWithTarget_ = kill; }
    /// Whether it turns with the target, `rotationBaseOffset` ahead of it.
    [[nodiscard]] bool updateRotation() const { return updateRotation_; }
    void setUpdateRotation(bool update) { updateRotation_ = update; }
    [[nodiscard]] double rotationBaseOffset() const { return rotationBaseOffset_; }
    void setRotationBaseOffset(double offset) { rotationBaseOffset_ = offset; }
    /// Whether the position of a target that is a display object is taken from its space to the stage's.
    [[nodiscard]] bool transformToStageCoords() const { return transformToStageCoords_; }
    void setTransformToStageCoords(bool transform) { transformToStageCoords_ = transform; }

    void update(double timeDelta) override;

protected:
    void onDispose() override;

private:
    [[nodiscard]] platform::Point destination() const;

    platform::Target target_;
    std::optional<platform::Point> offset_;
    std::optional<platform::Point> easing_;
    double rotationBaseOffset_ = 0;
    bool killWithTarget_ = true;
    bool updateRotation_ = false;
    bool transformToStageCoords_ = false;
};

} // namespace ruze
