#pragma once

#include <string_view>

namespace tennis {

/// The numbers that shape one of the computer's styles of play. Lengths are in points.
struct TennisAISetup {
    /// A target this close counts as reached.
    int horizontalPrecision = 5;
    /// The figure walks at its own speed, whatever this says.
    double horizontalSpeed = 5;
    /// How far behind the ball the figure stands.
    int offsetXFromTheBall = 15;
    /// Where it waits for the ball, and for the other's serve: shares of its half, from the net.
    double idleDistFromNet = 0.7;
    double waitForServiceDistFromNet = 0.7;
    /// It jumps for a ball between these two heights that is closer than that distance.
    int maxJumpAtBallHeight = 240;
    int minJumpAtBallHeight = 80;
    int jumpAtBallDistance = 50;
    /// The figure jumps for every such ball, whatever this says.
    double jumpProbability = 0.1;
    /// The chance of a swing in each frame in which the ball is near.
    double hitProbability = 0.4;

    /// Every roster player has the defaults.
    [[nodiscard]] static constexpr TennisAISetup getPreset(std::string_view /*playerPreset*/) { return {}; }
};

} // namespace tennis
