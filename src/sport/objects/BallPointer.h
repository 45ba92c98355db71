#pragma once

#include "platform/framework/SpriteObject.h"
#include "sport/Prelude.h"

namespace platform {
class PhysicsObject;
}

namespace sport {

class ArrowPointer;

/// Marks the ball at the top edge, with its direction of flight, while it is above the level.
class BallPointer : public platform::SpriteObject {
public:
    /// The gap between the top edge and the marker.
    int topOffset = 0;

    explicit BallPointer(std::string name, const platform::ObjectParams& params = {});

    /// The pointer must be in its level by now.
    void followBall(platform::PhysicsObject& ball);
    /// Null before `followBall`.
    [[nodiscard]] ArrowPointer* directionArrow() const { return directionArrow_; }

    void update(double timeDelta) override;

protected:
    void onDispose() override;

private:
    Weak<platform::PhysicsObject> ball_;
    Weak<ArrowPointer> directionArrow_;
    double displayHeight_ = 0;
};

} // namespace sport
