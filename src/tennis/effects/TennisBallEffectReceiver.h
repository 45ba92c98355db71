#pragma once

#include "ruze/effects/EffectReceiver.h"
#include "tennis/Prelude.h"

namespace tennis {

class TennisBall;

/// The first to get every power-up: it resizes the ball and pays the coins, and leaves the rest to the figures.
class TennisBallEffectReceiver final : public ruze::EffectReceiver {
public:
    TennisBallEffectReceiver(std::string name, platform::Body* receivingPhysicsBody, TennisBall* ball);

private:
    void extendedApplyEffect(const ruze::Effect& effect, int objectIndex, std::optional<Point> position) override;

    Weak<TennisBall> ball_;
};

} // namespace tennis
