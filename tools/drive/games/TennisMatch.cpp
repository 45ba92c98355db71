#include "drive/games/TennisMatch.h"

#include "drive/Driver.h"
#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/framework/Engine.h"
#include "ruze/effects/Effect.h"
#include "ruze/effects/EffectHolder.h"
#include "ruze/objects/Collectible.h"
#include "ruze/window/ExternalWindow.h"
#include "sport/objects/MatchBall.h"
#include "tennis/gameSetup/TGame.h"
#include "tennis/gameSetup/TMatch.h"
#include "tennis/gameSetup/TSet.h"
#include "tennis/level/TennisLevel.h"
#include "tennis/objects/AnnounceBubble.h"
#include "tennis/objects/Net.h"
#include "tennis/objects/TennisBall.h"
#include "tennis/objects/TennisQelPlayer.h"
#include "tennis/window/BonusWindow.h"
#include "tennis/window/PauseWindow.h"

#include <cmath>

namespace drive {
namespace {

using platform::Point;
using platform::Value;
using tennis::LEFT;
using tennis::PlayerSide;
using tennis::PointState;
using tennis::RIGHT;
using tennis::TennisLevel;
using tennis::TennisQelPlayer;

/// The level's gravity on a ball in play.
constexpr double BALL_GRAVITY = 300 * sport::MatchBall::defaultGravMassScale;
/// A shot is good when it clears the net by this much and lands between these two distances behind it.
constexpr double NET_CLEARANCE = 6;
constexpr double SHORTEST_SHOT = 60;
constexpr double LONGEST_SHOT = 290;
/// A serve has the receiver's court only, but no one to outrun.
constexpr double SHORTEST_SERVE = 40;
constexpr double LONGEST_SERVE = 300;
/// Below this height over the floor, a falling ball that has bounced is hit if it only clears the net.
constexpr double LAST_CHANCE_HEIGHT = 40;
/// The bot waits this far behind the ball's landing place, give or take the tolerance.
constexpr double STANDOFF = 22;
constexpr double TOLERANCE = 6;
/// Where it waits while the ball is on the other side, from the net, as a share of its half.
constexpr double HOME_SHARE = 0.55;
/// Two bots would rally for ever, so after this many hits only one of them plays on. Which one is known before the
/// point: a set needs a lead of two games, so the server cannot always win. The right side wins two points of three.
constexpr int LONGEST_RALLY = 5;
constexpr int POINTS_PER_ROUND = 3;
/// Ten minutes of play without a call.
constexpr int HANG_FRAMES = 60 * 60 * 10;
/// A call follows its bounce within the same step; this leaves room for the order of the updates.
constexpr int JUDGEMENT_FRAMES = 3;

struct KeyBinding {
    const char* left;
    const char* right;
    const char* jump;
    const char* hit;
};
constexpr KeyBinding WASD{"A", "D", "W", "S"};
constexpr KeyBinding ARROWS{"Left", "Right", "Up", "Down"};

const TennisLevel* runningMatch() {
    const platform::Engine* engine = platform::Engine::current();
    const auto* level = engine ? dynamic_cast<const TennisLevel*>(engine->state()) : nullptr;
    // Leaving a two-player match releases it while its level lives on for a moment.
    return level && !level->isDisposed() && level->player_2() && level->currentMatch().initialized() ? level : nullptr;
}

Value describe(const TennisQelPlayer& player, const tennis::TMatch& match, int points) {
    const int idx = player.playerIdx();
    return Value::map({{"id", player.name()},
                       {"x", player.x()},
                       {"y", player.y()},
                       {"score", points},
                       {"games", match.sets().back()->gamesWon(idx)},
                       {"sets", match.setsWonByPlayerIndex(idx)}});
}

/// All points played in the match.
int pointsPlayed(const tennis::TMatch& match) {
    int points = 0;
    for (const auto& set : match.sets())
        for (const auto& game : set->games()) points += game->p1Score() + game->p2Score();
    return points;
}

/// The first moment at which a ball from `from` with that velocity comes down to the height `y`.
std::optional<double> timeToFall(Point from, Point velocity, double y) {
    const double drop = y - from.y;
    const double discriminant = velocity.y * velocity.y + 2 * BALL_GRAVITY * drop;
    if (discriminant < 0) return {};
    return (std::sqrt(discriminant) - velocity.y) / BALL_GRAVITY;
}

struct Flight {
    /// At the floor.
    double landingX = 0;
    /// How far the ball passes over the top of the net; negative when it hits it.
    double netClearance = 0;
};

std::optional<Flight> flight(const TennisLevel& level, Point from, Point velocity) {
    const double radius = level.tennisBall().radius();
    const std::optional<double> landing = timeToFall(from, velocity, level.groundY() - radius);
    if (!landing) return {};
    Flight path{.landingX = from.x + velocity.x * *landing};
    const double netTop = level.court().net().y() - level.court().net().netWidth() / 2.0;
    const double toNet = velocity.x == 0 ? -1 : (level.netX() - from.x) / velocity.x;
    if (toNet < 0 || toNet > *landing) {
        path.netClearance = -1;
    } else {
        const double yAtNet = from.y + velocity.y * toNet + BALL_GRAVITY * toNet * toNet / 2;
        path.netClearance = netTop - radius - yAtNet;
    }
    return path;
}

bool isInPlay(int state) { return state >= PointState::P_LEFT_TO_SERVE && state <= PointState::P_RIGHT_RECEIVING; }

PlayerSide sideOf(const TennisQelPlayer& player) { return player.isLeftSide() ? LEFT : RIGHT; }

const ruze::ExternalWindow* topWindow() {
    const ruze::ExternalWindow* top = nullptr;
    for (const auto& child : platform::Display::current()->stage().children())
        if (const auto* window = child.as<ruze::ExternalWindow>()) top = window;
    return top;
}

} // namespace

Value TennisTally::toValue() const {
    Value effects = Value::map({});
    for (const auto& [type, count] : powerUps) effects.set(std::to_string(type), count);
    return Value::map({{"points", points},
                       {"hits", hits},
                       {"playSeconds", playFrames / 60.0},
                       {"aces", aces},
                       {"lets", lets},
                       {"faults", faults},
                       {"doubleFaults", doubleFaults},
                       {"outs", outs},
                       {"hangs", hangs},
                       {"bounces", bounces},
                       {"unjudged", unjudged},
                       {"matches", matches},
                       {"matchesWon", matchesWon},
                       {"powerUps", effects}});
}

bool describeTennisMatch(const Value& state) {
    const TennisLevel* level = runningMatch();
    if (!level) return false;
    const tennis::TennisBall& ball = level->tennisBall();
    const tennis::TMatch& match = level->currentMatch();
    state.set("gameState", level->gameState());
    state.set("ball",
              Value::map({{"x", ball.x()}, {"y", ball.y()}, {"vx", ball.velocity().x}, {"vy", ball.velocity().y}}));
    state.set("players", Value::list({describe(level->player1(), match, level->player_1Score()),
                                      describe(level->player2(), match, level->player_2Score())}));
    state.set("matchEnded", level->matchEnded());
    return true;
}

void TennisBot::play(Driver& driver, BotMode mode) {
    KeyNames keys;
    const TennisLevel* level = runningMatch();
    if (!level || mode == BotMode::OFF) {
        seen_.reset();
        return hold(driver, std::move(keys));
    }
    observe(*level);
    if (topWindow()) {
        hold(driver, {});
        return dismissWindow(driver);
    }
    const bool againstComputer = level->player1AI() || level->playerAI(RIGHT);
    const bool leftWins = pointsPlayed(level->currentMatch()) % POINTS_PER_ROUND == POINTS_PER_ROUND - 1;
    if (!level->matchEnded()) {
        for (const TennisQelPlayer* player : {&level->player1(), &level->player2()}) {
            if (!player->keyboardControlsEnabled() || !player->controlsEnabled()) continue;
            const bool winsThePoint = player->isLeftSide() == leftWins;
            if (!againstComputer && !winsThePoint && rallyHits_ >= LONGEST_RALLY) continue;
            if (mode == BotMode::STRONG)
                playSide(*level, *player, keys);
            else
                serveBlindly(*level, *player, keys);
        }
    }
    hold(driver, std::move(keys));
}

void TennisBot::observe(const TennisLevel& level) {
    Seen now = look(level);
    // A match met anew, as after a restart, may be in the middle of a point that the bot did not see begin.
    if (seen_)
        compare(level, *seen_, now);
    else
        forgetPoint();
    seen_ = std::move(now);
}

TennisBot::Seen TennisBot::look(const TennisLevel& level) {
    const tennis::TennisBall& ball = level.tennisBall();
    Seen now{.gameState = level.gameState(),
             .points = pointsPlayed(level.currentMatch()),
             .matchEnded = level.matchEnded(),
             .ballY = ball.y(),
             .ballVY = ball.velocity().y};
    for (const auto& object : level.objects()) {
        if (object->kill()) continue;
        if (const auto* bubble = object.as<tennis::AnnounceBubble>()) {
            if (const auto* image = dynamic_cast<const platform::Image*>(bubble->view()); image && image->texture())
                ++now.bubbles[image->texture()->name()];
        } else if (const auto* powerUp = object.as<ruze::Collectible>()) {
            if (powerUp->effectHolder() && !powerUp->effectHolder()->effects().empty())
                now.powerUp = powerUp->effectHolder()->effects().front()->effectType;
        }
    }
    return now;
}

void TennisBot::compare(const TennisLevel& level, const Seen& before, const Seen& now) {
    const int state = now.gameState;
    const bool inPlay = isInPlay(state);
    if (inPlay && !isInPlay(before.gameState)) forgetPoint();
    if (inPlay) {
        ++tally_.playFrames;
        if (++pointFrames_ == HANG_FRAMES) ++tally_.hangs;
    }
    const bool hit = countHits(before.gameState, state);
    countCalls(before, now);
    countOutcomes(level, before, now);
    // Bounces: the ball turns upwards at the floor, unless a hit or the foot of the net turned it.
    const tennis::TennisBall& ball = level.tennisBall();
    const double floorY = level.groundY() - ball.radius();
    const bool atNet = std::abs(ball.x() - level.netX()) < level.court().net().netWidth() / 2.0 + ball.radius() + 2;
    if (inPlay && !hit && !atNet && before.ballVY > 0 && now.ballVY <= 0 && ball.y() > floorY - 12)
        countBounce(level, ball.x(), before.gameState);
    awaitJudgement(state);
}

bool TennisBot::countHits(int before, int state) {
    bool hit = false;
    for (const PlayerSide side : {LEFT, RIGHT}) {
        const bool served = before == PointState::serving(side) && state == PointState::served(side);
        const bool returnedNow =
            before == PointState::receiving(side) && state == PointState::receiving(tennis::opposite(side));
        if (served || returnedNow) {
            hit = true;
            ++tally_.hits;
            ++rallyHits_;
            bounces_ = {};
            returned_ = returned_ || returnedNow;
        }
    }
    return hit;
}

void TennisBot::countCalls(const Seen& before, const Seen& now) {
    for (const auto& [texture, count] : now.bubbles) {
        const auto old = before.bubbles.find(texture);
        const int added = count - (old == before.bubbles.end() ? 0 : old->second);
        if (added <= 0) continue;
        if (texture == "bubble_ace") tally_.aces += added;
        if (texture == "bubble_out") tally_.outs += added;
        if (texture == "bubble_net") tally_.lets += added;
        if (texture == "bubble_fault") tally_.faults += added;
        if (texture == "bubble_doublefault") tally_.doubleFaults += added;
    }
}

void TennisBot::countOutcomes(const TennisLevel& level, const Seen& before, const Seen& now) {
    if (now.points > before.points) tally_.points += now.points - before.points;
    // A power-up that went while the match went on was collected.
    if (before.powerUp && !now.powerUp && !now.matchEnded) ++tally_.powerUps[*before.powerUp];
    if (now.matchEnded && !before.matchEnded) {
        ++tally_.matches;
        const TennisQelPlayer& winner =
            level.player1().playerIdx() == level.currentMatch().winnerIdx() ? level.player1() : level.player2();
        const TennisQelPlayer& loser = &winner == &level.player1() ? level.player2() : level.player1();
        if (winner.keyboardControlsEnabled() && !loser.keyboardControlsEnabled()) ++tally_.matchesWon;
    }
}

void TennisBot::awaitJudgement(int state) {
    if (!pendingJudgement_) return;
    if (state != *pendingJudgement_) {
        pendingJudgement_.reset();
    } else if (--judgementFrames_ == 0) {
        ++tally_.unjudged;
        pendingJudgement_.reset();
    }
}

void TennisBot::forgetPoint() {
    pointFrames_ = 0;
    returned_ = false;
    rallyHits_ = 0;
    bounces_ = {};
    pendingJudgement_.reset();
}

void TennisBot::countBounce(const TennisLevel& level, double ballX, int before) {
    const PlayerSide side = ballX < level.netX() ? LEFT : RIGHT;
    const int state = level.gameState();
    ++bounces_[static_cast<std::size_t>(side)];
    ++tally_.bounces;
    // Every landing changes the state but the first one in the court of the side that is to return the ball, which
    // only counts it. A landed serve has already made that side the one to return it.
    const bool inCourt = std::abs(ballX - level.netX()) <= tennis::Court::LINE_DISTANCE;
    const bool firstInCourt =
        state == PointState::receiving(side) && bounces_[static_cast<std::size_t>(side)] == 1 && inCourt;
    if (!firstInCourt && state == before) {
        pendingJudgement_ = state;
        judgementFrames_ = JUDGEMENT_FRAMES;
    }
}

void TennisBot::playSide(const TennisLevel& level, const TennisQelPlayer& player, KeyNames& keys) const {
    const PlayerSide side = sideOf(player);
    const int state = level.gameState();
    const bool serving = state == PointState::serving(side);
    const bool returning = state == PointState::receiving(side);
    const KeyBinding& binding = player.inputChannel() == 1 ? WASD : ARROWS;

    if (state == PointState::toServe(side)) {
        if (!held_.contains(binding.hit)) keys.insert(binding.hit);
        return;
    }
    if ((serving || returning) && player.inRange() && !held_.contains(binding.hit) &&
        worthStriking(level, player, serving)) {
        // The shot depends on the stride, which therefore has to stay as it is.
        for (const char* key : {binding.left, binding.right})
            if (held_.contains(key)) keys.insert(key);
        keys.insert(binding.hit);
        return;
    }
    if (serving) return;

    const double target = waitingPlace(level, player, returning);
    if (std::abs(target - player.x()) > TOLERANCE) keys.insert(target < player.x() ? binding.left : binding.right);
}

bool TennisBot::worthStriking(const TennisLevel& level, const TennisQelPlayer& player, bool serving) const {
    const PlayerSide side = sideOf(player);
    const int facing = -tennis::outward(side);
    const tennis::TennisBall& ball = level.tennisBall();
    const std::optional<Flight> path = flight(level, {ball.x(), ball.y()}, player.hitReflect());
    const double depth = path ? (path->landingX - level.netX()) * facing : 0;
    const bool clears = path && path->netClearance > NET_CLEARANCE;
    const bool good = clears && depth > (serving ? SHORTEST_SERVE : SHORTEST_SHOT) &&
                      depth < (serving ? LONGEST_SERVE : LONGEST_SHOT);
    const bool lastChance = ball.velocity().y > 0 && ball.y() > level.groundY() - LAST_CHANCE_HEIGHT &&
                            (serving || bounces_[static_cast<std::size_t>(side)] > 0);
    return good || (lastChance && clears && depth > 0 && depth < tennis::Court::HALF_SIZE);
}

double TennisBot::waitingPlace(const TennisLevel& level, const TennisQelPlayer& player, bool returning) const {
    const PlayerSide side = sideOf(player);
    const int facing = -tennis::outward(side);
    const tennis::TennisBall& ball = level.tennisBall();
    if (!returning) return level.netX() - facing * tennis::Court::HALF_SIZE * HOME_SHARE;
    const Point velocity = ball.velocity();
    if (velocity.x * facing >= 0 || bounces_[static_cast<std::size_t>(side)] != 0) return ball.x() - facing * STANDOFF;
    if (const std::optional<Flight> path = flight(level, {ball.x(), ball.y()}, velocity))
        return path->landingX - facing * STANDOFF;
    return level.netX() - facing * tennis::Court::HALF_SIZE * HOME_SHARE;
}

void TennisBot::serveBlindly(const TennisLevel& level, const TennisQelPlayer& player, KeyNames& keys) const {
    const PlayerSide side = sideOf(player);
    const int state = level.gameState();
    const char* hit = (player.inputChannel() == 1 ? WASD : ARROWS).hit;
    const bool mayServe =
        state == PointState::toServe(side) || (state == PointState::serving(side) && player.inRange());
    if (mayServe && !held_.contains(hit)) keys.insert(hit);
}

void TennisBot::dismissWindow(Driver& driver) {
    const ruze::ExternalWindow* window = topWindow();
    if (!dynamic_cast<const tennis::BonusWindow*>(window) && !dynamic_cast<const tennis::PauseWindow*>(window)) return;
    if (driver.showsTexture("btn_ico_play")) driver.tap("btn_ico_play", -1);
}

void TennisBot::hold(Driver& driver, KeyNames keys) {
    for (const std::string& key : held_)
        if (!keys.contains(key)) driver.keyUp(key);
    for (const std::string& key : keys)
        if (!held_.contains(key)) driver.keyDown(key);
    held_ = std::move(keys);
}

} // namespace drive
