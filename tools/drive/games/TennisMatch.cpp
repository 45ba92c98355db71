#include "drive/games/TennisMatch.h"

#include "drive/Driver.h"
#include "platform/framework/Engine.h"
#include "ruze/levels/ALevel.h"
#include "sport/objects/MatchBall.h"
#include "tennis/level/TennisLevel.h"
#include "tennis/objects/Net.h"
#include "tennis/objects/TennisBall.h"
#include "tennis/objects/TennisQelPlayer.h"

#include <cmath>

namespace drive {
namespace {

using platform::Point;
using platform::Value;
using tennis::Court;
using tennis::PlayerSide;
using tennis::PointState;
using tennis::TennisLevel;
using tennis::TennisQelPlayer;

constexpr double BALL_GRAVITY = ruze::ALevel::GRAVITY.y * sport::MatchBall::defaultGravMassScale;
constexpr double BALL_RADIUS = 8;
/// The bot waits this far behind the place where the ball comes down to the height of a swing.
constexpr double STANDOFF = 22;
constexpr double SWING_HEIGHT = 45;
constexpr double TOLERANCE = 6;
/// Where it waits for the other's shot.
constexpr double HOME_DISTANCE = 200;
/// It takes a shot that clears the net by this much and lands this far inside the lines.
constexpr double NET_CLEARANCE = 12;
constexpr double SAFETY = 25;
/// Two bots would hold their serves for ever, and a set needs a lead of two games, so each point has a winner
/// beforehand: the right side wins two of three, the left the third. The loser only serves.
constexpr int POINTS_PER_ROUND = 3;

struct KeyBinding {
    const char* left;
    const char* right;
    const char* hit;
};
constexpr KeyBinding WASD{"A", "D", "S"};
constexpr KeyBinding ARROWS{"Left", "Right", "Down"};

const TennisLevel* runningMatch() {
    const platform::Engine* engine = platform::Engine::current();
    const auto* level = engine ? dynamic_cast<const TennisLevel*>(engine->state()) : nullptr;
    return level && !level->isDisposed() && level->player_2() && level->currentSet() ? level : nullptr;
}

Value describe(const TennisQelPlayer& player, int score) {
    return Value::map({{"id", player.name()}, {"x", player.x()}, {"y", player.y()}, {"score", score}});
}

/// The time until a ball at height `rise` above its resting place, rising at `-vy`, comes down to `height`; none when
/// it never gets there.
std::optional<double> secondsUntilDownTo(double rise, double vy, double height) {
    const double drop = rise - height;
    const double discriminant = vy * vy + 2 * BALL_GRAVITY * drop;
    if (discriminant < 0) return {};
    const double seconds = (std::sqrt(discriminant) - vy) / BALL_GRAVITY;
    return seconds >= 0 ? std::optional(seconds) : std::nullopt;
}

double heightAbove(const TennisLevel& level, double y) { return level.groundY() - BALL_RADIUS - y; }

/// Whether a ball sent off at `velocity` from where it is clears the net and lands well inside the court of the side
/// `target`.
bool landsIn(const TennisLevel& level, Point velocity, PlayerSide target) {
    const sport::IBall& ball = *level.ball();
    const double netX = level.netX();
    const int inward = -tennis::outward(target);
    if (velocity.x * inward >= 0) return false;
    const double toNet = (netX - ball.x()) / velocity.x;
    const double netTop = level.court().net().y() - level.court().net().netWidth() / 2.0;
    if (toNet > 0) {
        const double yAtNet = ball.y() + velocity.y * toNet + BALL_GRAVITY * toNet * toNet / 2;
        if (yAtNet > netTop - BALL_RADIUS - NET_CLEARANCE) return false;
    }
    const std::optional<double> seconds = secondsUntilDownTo(heightAbove(level, ball.y()), velocity.y, 0);
    if (!seconds) return false;
    const double depth = (ball.x() + velocity.x * *seconds - netX) * tennis::outward(target);
    return depth > level.court().net().netWidth() / 2.0 + SAFETY && depth < Court::LINE_DISTANCE - SAFETY;
}

/// Where the ball, as it flies now, comes down to the height of a swing; where it lands, if it is lower already.
double meetingX(const TennisLevel& level) {
    const sport::IBall& ball = *level.ball();
    const Point velocity = ball.getVelocity();
    const double rise = heightAbove(level, ball.y());
    const std::optional<double> seconds = secondsUntilDownTo(rise, velocity.y, std::min(rise, SWING_HEIGHT));
    return ball.x() + velocity.x * seconds.value_or(0);
}

} // namespace

bool describeTennisMatch(const Value& state) {
    const TennisLevel* level = runningMatch();
    if (!level) return false;
    const sport::IBall& ball = *level->ball();
    const Point velocity = ball.getVelocity();
    state.set("gameState", level->gameState());
    state.set("ball", Value::map({{"x", ball.x()}, {"y", ball.y()}, {"vx", velocity.x}, {"vy", velocity.y}}));
    state.set("players", Value::list({describe(level->player1(), level->player_1Score()),
                                      describe(level->player2(), level->player_2Score())}));
    state.set("matchEnded", level->matchEnded());
    return true;
}

void TennisBot::play(Driver& driver, BotMode mode) {
    KeyNames keys;
    const TennisLevel* level = runningMatch();
    if (level && mode == BotMode::STRONG && !level->matchEnded() && platform::Engine::instance().playing()) {
        countCalls(*level);
        const bool againstComputer = level->playerAI(tennis::LEFT) || level->playerAI(tennis::RIGHT);
        const PlayerSide pointWinner = calls_ % POINTS_PER_ROUND == POINTS_PER_ROUND - 1 ? tennis::LEFT : tennis::RIGHT;
        for (const PlayerSide side : {tennis::LEFT, tennis::RIGHT}) {
            const TennisQelPlayer& player = level->player(side);
            const int state = level->gameState();
            const bool serves = state == PointState::toServe(side) || state == PointState::serving(side);
            const bool plays = againstComputer || side == pointWinner || serves;
            if (plays && player.keyboardControlsEnabled() && player.controlsEnabled()) playSide(*level, player, keys);
        }
    }
    hold(driver, std::move(keys));
}

void TennisBot::countCalls(const TennisLevel& level) {
    const int state = level.gameState();
    if (state == PointState::ROUND_ENDED && state != lastGameState_) ++calls_;
    lastGameState_ = state;
}

void TennisBot::playSide(const TennisLevel& level, const TennisQelPlayer& player, KeyNames& keys) const {
    const PlayerSide side = player.playerSide();
    const PlayerSide other = tennis::opposite(side);
    const int state = level.gameState();
    const KeyBinding& binding = player.inputChannel() == 1 ? WASD : ARROWS;
    const bool switched = player.switchedControls();
    const char* leftKey = switched ? binding.right : binding.left;
    const char* rightKey = switched ? binding.left : binding.right;
    const bool hitHeld = held_.contains(binding.hit);

    if (state == PointState::toServe(side)) {
        if (!hitHeld) keys.insert(binding.hit);
        return;
    }
    if (PointState::mayHit(state, side) && player.inRange() && !hitHeld && landsIn(level, player.hitReflect(), other)) {
        // The shot depends on the stride, which therefore has to stay as it is.
        for (const char* key : {leftKey, rightKey})
            if (held_.contains(key)) keys.insert(key);
        keys.insert(binding.hit);
        return;
    }
    if (state == PointState::serving(side)) return;

    const double netX = level.netX();
    const int outward = tennis::outward(side);
    const bool comingHere = state == PointState::receiving(side) || state == PointState::served(other);
    const double target = comingHere ? meetingX(level) + outward * STANDOFF : netX + outward * HOME_DISTANCE;
    const double clamped = std::clamp(target, static_cast<double>(player.minX()), static_cast<double>(player.maxX()));
    if (std::abs(clamped - player.x()) > TOLERANCE) keys.insert(clamped < player.x() ? leftKey : rightKey);
}

void TennisBot::hold(Driver& driver, KeyNames keys) {
    for (const std::string& key : held_)
        if (!keys.contains(key)) driver.keyUp(key);
    for (const std::string& key : keys)
        if (!held_.contains(key)) driver.keyDown(key);
    held_ = std::move(keys);
}

} // namespace drive
