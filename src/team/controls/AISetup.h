#pragma once

#include <string_view>

namespace team {

/// The numbers that shape one way of playing for the computer. Lengths are in level pixels.
struct AISetup {
    /// Twice the distance from its target at which the figure stops.
    int horizontalPrecision = 10;
    double horizontalSpeed = 5;
    /// How far behind the ball the figure wants to stand.
    int offsetFromTheBall = 25;
    /// Where it waits, and where it starts to go for the ball, as shares of its range.
    double idleDistFromNet = 0.7;
    double attackDistFromNet = 0.8;
    int groundY = 390;
    /// It jumps at a ball between these two heights that is closer than that distance.
    int maxJumpAtBallHeight = 240;
    int minJumpAtBallHeight = 80;
    int jumpAtBallDistance = 50;
    /// The span by which the upper height varies from jump to jump.
    double jumpRandomness = 50;
    /// The chance, in each frame, to strike a ball within reach.
    double kickRandomness = 0.07;

    /// Every roster player has the same.
    [[nodiscard]] static constexpr AISetup getPreset(std::string_view /*playerPreset*/) { return {}; }
};

} // namespace team
