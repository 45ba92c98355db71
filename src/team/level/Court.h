#pragma once

#include "team/Prelude.h"

namespace platform {
class State;
}

namespace sport {
class BallSensor;
}

namespace team {

/// The bodies of a match: floor, net, walls and ceiling, the figures' boundaries, and the sensors that judge the ball.
/// The level owns them.
struct Court {
    /// From the net to the middle of a wall sensor.
    static constexpr int HALF_WIDTH = 340;
    static constexpr int NET_WIDTH = 16;
    static constexpr int NET_HEIGHT = 50;
    /// The stretch of floor on either side of the net on which a ball is in.
    static constexpr int IN_WIDTH = 150;

    Weak<sport::BallSensor> sensorMiddle;
    Weak<sport::BallSensor> sensorLeftIn;
    Weak<sport::BallSensor> sensorRightIn;
    /// The walls.
    Weak<sport::BallSensor> sensorLeftOut_1;
    Weak<sport::BallSensor> sensorRightOut_1;
    /// The floor beyond the lines.
    Weak<sport::BallSensor> sensorLeftOut_2;
    Weak<sport::BallSensor> sensorRightOut_2;

    /// Builds a court with its net in the middle of the level.
    [[nodiscard]] static Court addTo(platform::State& level, const Rect& levelSize, int groundY);
};

} // namespace team
