#pragma once

#include "tennis/Prelude.h"
#include "tennis/level/PointState.h"

#include <array>

namespace platform {
class State;
}

namespace sport {
class BallSensor;
}

namespace tennis {

class Net;

/// The measures of the court, and its lines, net, sensors, floor and walls. It keeps its size on every stage: it is
/// centred, and stands on the scenery's ground.
class Court {
public:
    /// From the net to a side wall, and to a line.
    static constexpr int HALF_SIZE = 380;
    static constexpr int LINE_DISTANCE = 330;
    static constexpr int SIZE = 2 * HALF_SIZE;

    /// The three sensors of one side.
    struct Sensors {
        Weak<sport::BallSensor> court;
        Weak<sport::BallSensor> wall;
        /// The floor behind the line.
        Weak<sport::BallSensor> runBack;
    };

    Court() = default;
    /// Adds the court to a level of that size, which owns its objects from then on.
    Court(platform::State& level, const Rect& levelSize);

    [[nodiscard]] int netX() const { return netX_; }
    [[nodiscard]] int groundY() const { return groundY_; }
    /// The range within which that side's figure moves.
    [[nodiscard]] int minX(PlayerSide side) const { return side == LEFT ? netX_ - HALF_SIZE : netX_; }
    [[nodiscard]] int maxX(PlayerSide side) const { return minX(side) + HALF_SIZE; }
    /// Where that side's figure starts a point, and where the ball waits for its serve.
    [[nodiscard]] Point resetPoint(PlayerSide side) const;
    [[nodiscard]] Point servePoint(PlayerSide side) const;
    [[nodiscard]] Rect powerUpRect() const;

    [[nodiscard]] Net& net() const { return *net_; }
    [[nodiscard]] const Sensors& sensors(PlayerSide side) const { return sensors_[static_cast<std::size_t>(side)]; }

private:
    /// The x at that distance from the net.
    [[nodiscard]] double xOn(PlayerSide side, double distance) const { return netX_ + outward(side) * distance; }
    [[nodiscard]] Rect wall(PlayerSide side) const;
    void addLines(platform::State& level) const;
    void addNet(platform::State& level);
    void addSensors(platform::State& level, int netHalf);
    void addEnclosure(platform::State& level, int netHalf) const;

    int netX_ = 0;
    int groundY_ = 0;
    Weak<Net> net_;
    std::array<Sensors, 2> sensors_;
};

} // namespace tennis
