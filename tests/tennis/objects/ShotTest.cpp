/*
 * Checks how a swing becomes a shot: whether the ball is within reach, at which angle it leaves,
 * how fast, and whether it counts as a smash. Each case describes the swing relative to the figure
 * and the net; swingOf turns that into court coordinates, computeShot answers, and the resulting
 * velocity is turned back into an angle towards the net. One set of expectations can thus serve
 * both sides of the court.
 */
#include "tennis/objects/Shot.h"
#include "sport/gameSetup/PlayerSetup.h"

#include <gtest/gtest.h>

namespace tennis {
namespace {

using Stride = Swing::Stride;

constexpr double NET_X = 500;
constexpr double GROUND_FIGURE_Y = 300;
constexpr double STRENGTH = 400;
/// From the figure's position; the reach is measured from here.
constexpr double ORIGIN_DROP = 25;

// The defaults describe a left figure standing on the ground 200 from the net with the ball level,
// 50 in front of it. A case names only what differs, and one without an angle expects no shot.
struct Case {
    const char* situation;
    PlayerSide side = LEFT;
    /// From the net, into the figure's own half.
    double netDistance = 200;
    /// The ball as seen from the hit origin, towards the net and downwards.
    double distance = 50;
    // 0 is level towards the net, -90 straight above, and anything past -90 lies behind the
    // figure.
    double degrees = 0;
    bool onGround = true;
    Stride stride = Stride::NONE;
    double strengthShare = 0;
    /// Expected: none when out of reach; the angle towards the net, negative upwards.
    std::optional<double> angle;
    bool smash = false;
    // Multiplies STRENGTH to give the expected speed; 1.3 expects 520.
    double strengthFactor = 1;
};

// With facing 1 and the default values the figure is at x 300 and the ball at 350, 325. Facing -1
// mirrors both across the net, to 700 and 650, and leaves the heights alone.
Swing swingOf(const Case& c) {
    const double facing = -outward(c.side);
    const Point figure{NET_X - facing * c.netDistance, GROUND_FIGURE_Y};
    const double theta = degToRad(c.degrees);
    const Point ball{figure.x + facing * c.distance * std::cos(theta),
                     figure.y + ORIGIN_DROP + c.distance * std::sin(theta)};
    return {.side = c.side,
            .figure = figure,
            .ball = ball,
            .netX = NET_X,
            .courtSize = 760,
            .onGround = c.onGround,
            .stride = c.stride,
            .strength = STRENGTH,
            .strengthShare = c.strengthShare};
}

TEST(Shot, FollowsTheBallsPlaceTheFiguresAndItsStride) {
    // The expected numbers hold for the default tuning; a changed default there means new numbers
    // in the cases.
    const sport::PlayerTuning tuning;
    // The angles are written as sums to show their parts. A level ball is 45 above nothing but the
    // dividing angle of -45 out of the 105 between it and the limit of 60, so it leaves at -120 *
    // 45 / 105, about -51.4. In 200.0 / 380 the distance from the net is taken as a share of half
    // the court of 760. Limits come in pairs: 90 is out of reach and 89.999 within it, 95 is not
    // close to the net and 94 is, which adds 30.
    const Case cases[] = {
        {.situation = "straight above, at the net", .netDistance = 0, .degrees = -90, .angle = -10, .smash = true},
        {.situation = "level, far from the net", .degrees = 0, .angle = -120.0 * 45 / 105},
        {.situation = "at the dividing angle", .degrees = -45, .angle = -45},
        {.situation = "half way up to the top",
         .degrees = -67.5,
         .angle = -67.5 + 55 - 15 * 200.0 / 380,
         .smash = true},
        {.situation = "straight above, far", .degrees = -90, .angle = -40, .smash = true},
        {.situation = "behind, far", .degrees = -125, .angle = -125 + 85 + 15 * 200.0 / 380, .smash = true},
        {.situation = "low, far", .degrees = 30, .angle = 30 - 120 * 75.0 / 105},
        {.situation = "95 from the net is not close", .netDistance = 95, .degrees = 0, .angle = -120.0 * 45 / 105},
        {.situation = "94 from the net is close", .netDistance = 94, .degrees = 0, .angle = -120.0 * 45 / 105 + 30},
        {.situation = "in the air close to the net",
         .netDistance = 94,
         .degrees = 0,
         .onGround = false,
         .angle = 0 + 60 * 60.0 / 105 + 30,
         .smash = true},
        {.situation = "in the air away from the net", .degrees = 0, .onGround = false, .angle = -120.0 * 45 / 105},
        {.situation = "walking to the net, smash",
         .degrees = -90,
         .stride = Stride::TOWARDS_NET,
         .angle = -20,
         .smash = true,
         .strengthFactor = 1.3},
        {.situation = "walking to the net, lob",
         .degrees = 0,
         .stride = Stride::TOWARDS_NET,
         .angle = -120.0 * 45 / 105},
        {.situation = "walking away, weak lob",
         .degrees = 0,
         .stride = Stride::AWAY_FROM_NET,
         .angle = -120.0 * 45 / 105,
         .strengthFactor = 1.2},
        {.situation = "walking away, strong lob",
         .degrees = 0,
         .stride = Stride::AWAY_FROM_NET,
         .strengthShare = 1,
         .angle = -120.0 * 45 / 105 - 10,
         .strengthFactor = 1.1},
        {.situation = "walking away, middling smash",
         .degrees = -90,
         .stride = Stride::AWAY_FROM_NET,
         .strengthShare = 0.5,
         .angle = -40 - 25,
         .smash = true,
         .strengthFactor = 1.1},
        {.situation = "the right figure, mirrored", .side = RIGHT, .degrees = -90, .angle = -40, .smash = true},
        {.situation = "the right figure, lob", .side = RIGHT, .degrees = 30, .angle = 30 - 120 * 75.0 / 105},
        {.situation = "at the reach", .distance = 90, .degrees = 0},
        {.situation = "within the reach", .distance = 89.999, .degrees = 0, .angle = -120.0 * 45 / 105},
        {.situation = "behind the smash limit", .degrees = -160.0001},
        {.situation = "within the smash limit",
         .degrees = -159.9999,
         .angle = -159.9999 + 50 + 70 * 69.9999 / 70 + 30 * (200.0 / 380) * 69.9999 / 70,
         .smash = true},
        {.situation = "below the lob limit", .degrees = 60.0001},
    };
    for (const Case& c : cases) {
        const Swing swing = swingOf(c);
        const std::optional<Shot> shot = computeShot(tuning, swing);
        // An assertion, because the expected angle is read further down and must exist whenever
        // there is a shot.
        ASSERT_EQ(shot.has_value(), c.angle.has_value()) << c.situation;
        if (!shot) continue;
        const double facing = -outward(c.side);
        // Multiplying x by facing undoes the mirroring, so 0 points at the net from either side.
        // Heights grow downwards, which makes upward shots negative.
        const double towardsNet = platform::radToDeg(std::atan2(shot->velocity.y, facing * shot->velocity.x));
        EXPECT_NEAR(towardsNet, *c.angle, 1e-6) << c.situation;
        EXPECT_NEAR(shot->velocity.length(), STRENGTH * c.strengthFactor, 1e-6) << c.situation;
        EXPECT_EQ(shot->smash, c.smash) << c.situation;
    }
}

} // namespace
} // namespace tennis
