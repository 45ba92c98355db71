#include "drive/games/TeamMatch.h"

#include "drive/Driver.h"
#include "platform/framework/Engine.h"
#include "ruze/display/NumberDisplay.h"
#include "sport/level/LevelSettings.h"
#include "sport/objects/QelPlayer.h"
#include "team/level/Level.h"

namespace drive {
namespace {

using platform::Point;
using platform::Value;
using sport::QelPlayer;
using team::Level;

constexpr double BALL_GRAVITY = Level::GRAVITY.y * team::Ball::defaultGravMassScale;
/// The bot waits this far behind the ball's landing place, give or take the tolerance.
constexpr double STANDOFF = 20;
constexpr double TOLERANCE = 8;
constexpr double HOME_DISTANCE = 150;
/// It takes a shot that lands between these two distances behind the net.
constexpr double SHORTEST_SHOT = 55;
constexpr double LONGEST_SHOT = 150;
/// While the ball is above that height, it holds out for a shot this deep against an opponent who is nearer to the net.
constexpr double LAST_MOMENT_HEIGHT = 45;
constexpr double DEEP_SHOT = 115;
/// Two bots would rally for ever, so they stop after this many strikes. The number is odd: each wins its own serve.
constexpr int LONGEST_RALLY = 5;

struct KeyBinding {
    const char* left;
    const char* right;
    const char* kick;
};
constexpr KeyBinding WASD{"A", "D", "S"};
constexpr KeyBinding ARROWS{"Left", "Right", "Down"};

const Level* runningMatch() {
    const platform::Engine* engine = platform::Engine::current();
    const auto* level = engine ? dynamic_cast<const Level*>(engine->state()) : nullptr;
    return level && !level->isDisposed() && level->player_2() ? level : nullptr;
}

Value describe(const QelPlayer& player, int score) {
    return Value::map({{"id", player.name()}, {"x", player.x()}, {"y", player.y()}, {"score", score}});
}

/// Where the ball would come down with that velocity.
double landingX(const Level& level, Point velocity) {
    const team::Ball& ball = *level.ball();
    const double drop = std::max(level.groundY() - ball.radius() - ball.y(), 0.0);
    const double seconds = (std::sqrt(velocity.y * velocity.y + 2 * BALL_GRAVITY * drop) - velocity.y) / BALL_GRAVITY;
    return ball.x() + velocity.x * seconds;
}

} // namespace

bool describeTeamMatch(const Value& state) {
    const Level* level = runningMatch();
    if (!level) return false;
    const team::Ball& ball = *level->ball();
    state.set("gameState", static_cast<int>(level->gameState()));
    state.set("ball",
              Value::map({{"x", ball.x()}, {"y", ball.y()}, {"vx", ball.velocity().x}, {"vy", ball.velocity().y}}));
    state.set("players", Value::list({describe(*level->player_1(), level->player_1Score()),
                                      describe(*level->player_2(), level->player_2Score())}));
    state.set("time", level->timeDisplay().number());
    state.set("overtime", level->playingOverTime());
    state.set("matchEnded", level->matchEnded());
    return true;
}

void TeamBot::play(Driver& driver, BotMode mode) {
    KeyNames keys;
    const Level* level = runningMatch();
    if (level && mode == BotMode::STRONG && !level->matchEnded() && !level->openedExtWindow()) {
        countStrikes(*level);
        const bool againstComputer = level->player1AI() || level->player2AI();
        if (againstComputer || strikes_ < LONGEST_RALLY) {
            for (const QelPlayer* player : {level->player_1(), level->player_2()})
                if (player->keyboardControlsEnabled() && player->controlsEnabled()) playSide(*level, *player, keys);
        }
    }
    hold(driver, std::move(keys));
}

void TeamBot::countStrikes(const Level& level) {
    const Level::GameState state = level.gameState();
    if (state == Level::P1_SERV || state == Level::P2_SERV)
        strikes_ = 0;
    else if (state != lastGameState_)
        ++strikes_;
    lastGameState_ = state;
}

void TeamBot::playSide(const Level& level, const QelPlayer& player, KeyNames& keys) const {
    const bool left = player.isLeftSide();
    const int facing = left ? 1 : -1;
    const double netX = platform::half(level.levelWidth());
    // Against another device only the host, who plays the left side, keeps the rally's state, so the other reads its
    // turn off the ball: a ball that stands still on its own side is its serve, one on or coming to it its return.
    const bool againstDevice = !left && level.levelSettings().player1Controls == sport::LevelSettings::CONTROLS_PVP_MP;
    const bool ballOnOwnSide = (level.ball()->x() - netX) * facing < 0;
    const bool tossed = ballOnOwnSide && std::abs(level.ball()->velocity().x) < 1;
    const bool serving = level.gameState() == (left ? Level::P1_SERV : Level::P2_SERV) || (againstDevice && tossed);
    const bool returning = againstDevice ? !serving && (ballOnOwnSide || level.ball()->velocity().x * facing < 0)
                                         : level.gameState() == (left ? Level::P1_TURN : Level::P2_TURN);
    const KeyBinding& binding = player.inputChannel() == 1 ? WASD : ARROWS;

    if ((serving || returning) && player.inRange() && !held_.contains(binding.kick) &&
        worthKicking(level, player, serving)) {
        // The shot depends on the stride, which therefore has to stay as it is.
        for (const char* key : {binding.left, binding.right})
            if (held_.contains(key)) keys.insert(key);
        keys.insert(binding.kick);
        return;
    }
    if (serving) return;

    const double target =
        returning ? landingX(level, level.ball()->velocity()) - facing * STANDOFF : netX - facing * HOME_DISTANCE;
    if (std::abs(target - player.x()) > TOLERANCE) keys.insert(target < player.x() ? binding.left : binding.right);
}

bool TeamBot::worthKicking(const Level& level, const QelPlayer& player, bool serving) {
    const bool left = player.isLeftSide();
    const int facing = left ? 1 : -1;
    const double netX = platform::half(level.levelWidth());
    const double depth = (landingX(level, player.hitReflect()) - netX) * facing;
    const QelPlayer& opponent = left ? *level.player_2() : *level.player_1();
    const bool playDeep = std::abs(opponent.x() - netX) < DEEP_SHOT &&
                          level.ball()->y() < level.groundY() - LAST_MOMENT_HEIGHT && !serving;
    return depth > (playDeep ? DEEP_SHOT : SHORTEST_SHOT) && depth < LONGEST_SHOT;
}

void TeamBot::hold(Driver& driver, KeyNames keys) {
    for (const std::string& key : held_)
        if (!keys.contains(key)) driver.keyUp(key);
    for (const std::string& key : keys)
        if (!held_.contains(key)) driver.keyDown(key);
    held_ = std::move(keys);
}

} // namespace drive
