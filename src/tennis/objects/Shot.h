#pragma once

#include "sport/objects/ControlledPlayer.h"
#include "tennis/Prelude.h"
#include "tennis/level/PointState.h"

#include <optional>

namespace sport {
struct PlayerTuning;
}

namespace tennis {

/// Everything about one moment that decides where a swing sends the ball.
struct Swing {
    using Stride = sport::ControlledPlayer::Stride;

    PlayerSide side = LEFT;
    Point figure;
    Point ball;
    double netX = 0;
    double courtSize = 0;
    bool onGround = true;
    Stride stride = Stride::NONE;
    /// The ball's speed after a hit from a stand.
    double strength = 0;
    /// The player's strength stat, 0 for the weakest and 1 for the strongest of the roster.
    double strengthShare = 0;
};

struct Shot {
    Point velocity;
    /// Otherwise it is a lob.
    bool smash = false;
};

/// The shot that the swing would make; none when the ball is out of reach.
[[nodiscard]] std::optional<Shot> computeShot(const sport::PlayerTuning& tuning, const Swing& swing);

} // namespace tennis
