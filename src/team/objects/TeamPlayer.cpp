#include "team/objects/TeamPlayer.h"

#include "platform/audio/SoundManager.h"
#include "platform/framework/Engine.h"
#include "ruze/levels/ALevel.h"
#include "sport/assets/SoundAssets.h"
#include "sport/gameSetup/PlayerSetup.h"
#include "sport/level/ILevel.h"
#include "sport/objects/FixedHands.h"
#include "sport/objects/MatchBall.h"
#include "sport/objects/OneShotEffects.h"
#include "team/level/Court.h"

namespace team {
namespace {

constexpr double BALL_GRAVITY = ruze::ALevel::GRAVITY.y * sport::MatchBall::defaultGravMassScale;

/// A ball this close to the net cannot be struck, so nobody can simply block it.
constexpr double NET_ZONE = 20;
/// A standing figure lands a ball that is this far ahead of it that far behind the net.
constexpr double SWEET_SPOT = 25;
constexpr double BASE_DEPTH = 95;
/// What each pixel by which the ball is behind the sweet spot adds to the depth, and what a stride adds or takes.
constexpr double DEPTH_PER_PIXEL = 1;
constexpr double STRIDE_DEPTH = 45;

/// The share of the figure's strength that goes into the ball's speed along the court.
constexpr double STANDING_PACE = 0.5;
constexpr double JUMPING_PACE = 0.7;
/// The heights of the ball's centre above the floor when it lands, and above the net when it crosses.
constexpr double LANDING_HEIGHT = 12;
constexpr double NET_CLEARANCE = 35;
/// In simulated seconds. The first leaves a person time to answer; a ball that would need longer than the second to
/// clear the net does not clear it.
constexpr double SHORTEST_FLIGHT = 1.8;
constexpr double LONGEST_FLIGHT = 3;

constexpr int HIT_EFFECT_GROUP = 7;

/// The velocity that carries the ball to `landing` at that pace, or on the flattest slower arc that is above `netTop`.
Point launchVelocity(Point start, Point landing, Point netTop, double pace) {
    const Point way = landing - start;
    double seconds = std::abs(way.x) / pace;

    // At the share s of the way, an arc of t seconds runs g t^2 s (1 - s) / 2 above its chord.
    const double share = (netTop.x - start.x) / way.x;
    const double shortfall = start.y + way.y * share - netTop.y;
    if (shortfall > 0 && share > 0 && share < 1)
        seconds = std::max(seconds, std::sqrt(2 * shortfall / (BALL_GRAVITY * share * (1 - share))));
    seconds = std::clamp(seconds, SHORTEST_FLIGHT, LONGEST_FLIGHT);

    return {way.x / seconds, way.y / seconds - BALL_GRAVITY * seconds / 2};
}

double strideDepth(sport::ControlledPlayer::Stride stride) {
    using enum sport::ControlledPlayer::Stride;
    if (stride == NONE) return 0;
    return stride == TOWARDS_NET ? STRIDE_DEPTH : -STRIDE_DEPTH;
}

platform::ManagedSound* sound(const char* name) { return platform::Engine::instance().sound().getSound(name); }

} // namespace

std::optional<Point> TeamPlayer::aimShot(Stride stride) {
    const sport::PlayerSetup& setup = *playerSetup();
    const double netX = half(levelRef()->levelWidth());
    const double floorY = levelRef()->groundY();
    const Point ball{ballRef().x(), ballRef().y()};

    playerOrigin_ = position() + Point{-facing() * setup.hitOrigin.x, setup.hitOrigin.y};
    const Point reach = ball - playerOrigin_;
    const bool playable = (netX - ball.x) * facing() > NET_ZONE && ballRef().lastPlayerTouched() != this;
    if (!playable || reach.lengthSquared() >= setup.reachDistanceSquared) return std::nullopt;

    const double depth = BASE_DEPTH + (SWEET_SPOT - reach.x * facing()) * DEPTH_PER_PIXEL + strideDepth(stride);
    const double pace = setup.hitStrength() * hitStrengthModifier() * (onGround() ? STANDING_PACE : JUMPING_PACE);
    return launchVelocity(ball, {netX + depth * facing(), floorY - LANDING_HEIGHT},
                          {netX, floorY - Court::NET_HEIGHT - NET_CLEARANCE}, pace);
}

void TeamPlayer::hitTheBall() {
    ControlledPlayer::hitTheBall();
    state()->add(make<sport::HitEffect>(
        "hitEffect", platform::ObjectParams{.x = ballRef().x(), .y = ballRef().y(), .group = HIT_EFFECT_GROUP}));
    if (onGround()) {
        hands().startLobAnimation();
        playSound(sound(sport::SoundAssets::Tenis_Odraz_2));
    } else {
        hands().startSmashAnimation();
        playSound(sound(sport::SoundAssets::Tenis_Odraz_1));
    }
    onBallHit_Sig.dispatch();
}

void TeamPlayer::outOfReachHit() {
    hands().startLobAnimation();
    playSound(sound(sport::SoundAssets::Tennis_Swing_Backhand));
}

} // namespace team
