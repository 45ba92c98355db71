#pragma once

#include "platform/display/ParticleSystem.h"

namespace ruze {

/// One particle with its motion; all changes are per second.
struct Particle : platform::ParticleBase {
    double rotationDelta = 0;
    double scaleDelta = 0;
    double alphaDelta = 0;
    double velocityX = 0;
    double velocityY = 0;
};

} // namespace ruze
