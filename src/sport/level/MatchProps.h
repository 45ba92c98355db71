#pragma once

#include "sport/Prelude.h"

#include <string>

namespace platform {
class PhysicsObject;
class SpriteObject;
class State;
} // namespace platform

namespace ruze {
class Button;
class Shadow;
class SimpleParticlesObject;
} // namespace ruze

// What every sport's match level puts around its ball and figures. Each function adds its result to the level.
namespace sport {

class BallPointer;

/// Marks the ball at the top edge while it is out of sight.
Ref<BallPointer> addBallPointer(platform::State& level, platform::PhysicsObject& ball);

/// Both shadows lie on the floor line, in draw group 3.
Ref<ruze::Shadow> addBallShadow(platform::State& level, platform::PhysicsObject& ball, int groundY);
Ref<ruze::Shadow> addPlayerShadow(platform::State& level, std::string name, platform::SpriteObject& figure,
                                  int groundY);

struct BallTrailParams {
    /// Dots a second, and the seconds that each lasts.
    double emissionRate = 0;
    double lifespan = 0;
    double startScale = 1;
    int group = 0;
};
/// A running trail of dots behind the ball, under the medium and high graphics presets.
Ref<ruze::SimpleParticlesObject> addBallTrail(platform::State& level, platform::PhysicsObject& ball,
                                              const BallTrailParams& params);

/// Running, in draw group 3, and without an emitter until a figure farts.
Ref<ruze::SimpleParticlesObject> addFartParticles(platform::State& level);

/// The button in the top left corner, over the view, that sends "WND_OPTIONS".
Ref<ruze::Button> addOptionsButton(platform::State& level);

} // namespace sport
