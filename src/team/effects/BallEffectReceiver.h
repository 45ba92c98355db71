#pragma once

#include "ruze/effects/EffectReceiver.h"
#include "team/Prelude.h"

namespace sport {
class IBall;
}

namespace team {

/// Gets every power-up that the ball collects, and turns a cash bonus into coins.
class BallEffectReceiver final : public ruze::EffectReceiver {
public:
    BallEffectReceiver(std::string name, platform::Body* receivingPhysicsBody, sport::IBall* ball);

private:
    void extendedApplyEffect(const ruze::Effect& effect, int objectIndex, std::optional<Point> position) override;

    Weak<sport::IBall> ball_;
};

} // namespace team
