/*
 * Plays one figure by pressing and releasing actions. In each frame update measures the ball from
 * the figure, asks defend or attack for an x to walk to, and gotoX and hold turn that into the
 * left and right actions; decide picks between the two every few frames. At a kick-off
 * updateDifficulty draws a behaviour and adjusts the figure's copy of its stats to the score. The
 * behaviour, its numbers and the attack zone belong together, so a change has to go through
 * setBehaviour.
 */
#include "team/controls/PlayerAI.h"

#include "ruze/utils/Utils.h"
#include "sport/controls/PlayerAction.h"
#include "sport/gameSetup/PlayerSetup.h"
#include "sport/level/ILevel.h"
#include "sport/objects/IBall.h"
#include "sport/objects/QelPlayer.h"
#include "team/gameSetup/Cup.h"

namespace team {
namespace {

using ruze::Utils;
using sport::PlayerAction;

constexpr int PLAYER_HEIGHT = 95;
/// From a figure's origin down to its feet.
constexpr int FEET_OFFSET = 40;
constexpr int FRAMES_PER_DECISION = 7;

constexpr double OFFENSIVE_BELOW = 0.2;
constexpr double DEFENSIVE_BELOW = 0.6;
/// In the knock-out stage, a lead up to this one is defended.
constexpr int NARROW_LEAD = 2;
/// What each knock-out level adds to the strength and the speed.
constexpr double GROWTH_PER_LEVEL = 0.05;
/// In percent, for each point of difference.
constexpr int HANDICAP_WHEN_LEADING = 10;
constexpr int BOOST_WHEN_BEHIND = 4;
constexpr double GROUP_STAGE_JUMP_SHARE = 0.25;

/// A ball is defended while its x is below the first share of the range; the second gives the place to wait for it.
constexpr double DEFENCE_ZONE = 0.7;
constexpr double DEFENCE_SPOT = 0.8;
constexpr double DEFENCE_JUMP_CHANCE = 0.15;

/// Indexed by behaviour.
constexpr std::array<AISetup, 3> BEHAVIOURS{{
    {.offsetFromTheBall = 20,
     .idleDistFromNet = 0.66,
     .attackDistFromNet = 0.05,
     .maxJumpAtBallHeight = 280,
     .kickRandomness = 0.05},
    {.offsetFromTheBall = 30,
     .idleDistFromNet = 0.8,
     .attackDistFromNet = 0.4,
     .maxJumpAtBallHeight = 280,
     .kickRandomness = 0.2},
    {.offsetFromTheBall = 25,
     .idleDistFromNet = 0.75,
     .attackDistFromNet = 0.2,
     .maxJumpAtBallHeight = 280,
     .kickRandomness = 0.1},
}};

// The limits add up: below 0.2 is offensive, from there to 0.6 defensive and the rest mixed, which
// makes chances of 20, 40 and 40 percent for an even draw.
PlayerAI::Behaviour drawBehaviour() {
    const double draw = Utils::fastRandom();
    if (draw < OFFENSIVE_BELOW) return PlayerAI::OFFENSIVE;
    return draw < DEFENSIVE_BELOW ? PlayerAI::DEFENSIVE : PlayerAI::MIXED;
}

} // namespace

PlayerAI::PlayerAI(sport::QelPlayer& player, sport::QelPlayer& opponent, sport::ILevel& level, const AISetup& aiSetup)
    : InputController(player.name() + "_ctrl"), player_(&player), opponent_(&opponent), levelReference_(&level),
      originalPlayerSetup_(player.playerSetup()),
      adaptivePlayerSetup_(sport::PlayerSetup::getPlayerSetupCopy(player.name())), aiSetup_(aiSetup),
      leftSide_(player.x() < opponent.x()) {
    // From here on the figure plays with the copy, and the original stays unchanged as the basis
    // for scaling.
    player.setPlayerSetup(adaptivePlayerSetup_);
    // A faster figure needs more room to stop in.
    aiSetup_.horizontalPrecision = toInt(originalPlayerSetup_->speedBasic() / 10.0 + 7);
    // Called directly, since setBehaviour returns early for the behaviour already set and would
    // leave the attack zone empty.
    onBehaviourChanged();
}

int PlayerAI::range() const { return player_->maxX() - player_->minX(); }

// Counts back from the net end. In a range from 100 to 500, a share of 0.8 is x 180 for the left
// figure and 420 for the right one.
double PlayerAI::spotAt(double share) const {
    return (leftSide_ ? player_->maxX() : player_->minX()) - facing() * range() * share;
}

double PlayerAI::spotBehindBall() const { return levelReference_->ball()->x() - facing() * distanceFromBall(); }

// Difficulty

void PlayerAI::setBehaviour(Behaviour behaviour) {
    if (behaviour == behaviour_) return;
    behaviour_ = behaviour;
    onBehaviourChanged();
}

void PlayerAI::onBehaviourChanged() {
    currentAISetup_ = BEHAVIOURS.at(behaviour_);
    // The line above overwrote the precision with the default, so the one worked out from this
    // figure's speed is put back.
    currentAISetup_.horizontalPrecision = aiSetup_.horizontalPrecision;
    const int edge = toInt(spotAt(currentAISetup_.attackDistFromNet));
    // The zone reaches from the figure's own edge of the level to this spot. A mixed left figure
    // with a range from 100 to 500 attacks up to x 420.
    minX_ = leftSide_ ? 0 : edge;
    maxX_ = leftSide_ ? edge : levelReference_->levelWidth();
}

int PlayerAI::lead() const {
    const int difference = levelReference_->player_1Score() - levelReference_->player_2Score();
    return player_.get() == levelReference_->player_1() ? difference : -difference;
}

void PlayerAI::updateDifficulty() {
    setBehaviour(drawBehaviour());
    const int ahead = lead();
    if (Cup::cupState() == Cup::KO_STATE) {
        // Comes after the draw, so that a narrow lead overrides it.
        if (ahead > 0 && ahead <= NARROW_LEAD) setBehaviour(DEFENSIVE);
        // Scales the original stats, so the growth does not pile up over kick-offs: cup level 1
        // gives a factor of 1.1 each time.
        scaleBasics(1 + (Cup::currentCupLevel() + 1) * GROWTH_PER_LEVEL);
    }
    applyHandicaps(ahead);
}

void PlayerAI::scaleBasics(double factor) {
    adaptivePlayerSetup_->setStrengthBasic(toInt(originalPlayerSetup_->strengthBasic() * factor));
    adaptivePlayerSetup_->setSpeedBasic(toInt(originalPlayerSetup_->speedBasic() * factor));
}

void PlayerAI::applyHandicaps(int lead) {
    // A lead of 3 gives -30, so strength and speed fall to 70 percent and the jump to 85. Being 5
    // behind gives 20, so they rise to 120 and 110. A lead above 5 stops at the lower bound.
    const int offset = -lead * (lead > 0 ? HANDICAP_WHEN_LEADING : BOOST_WHEN_BEHIND);
    const int handicap = std::clamp(100 + offset, minStrengthMod, maxStrengthMod);
    const int jumpHandicap = std::clamp(100 + offset / 2, minStrengthMod, maxStrengthMod);
    adaptivePlayerSetup_->setStrengthHandicap(handicap);
    adaptivePlayerSetup_->setSpeedHandicap(handicap);
    adaptivePlayerSetup_->setJumpHandicap(jumpHandicap);

    // A jump handicap of 110 leaves a boost of 10: 0.1 more jump chance, or 0.025 in the group
    // stage, and 20 pixels more distance from the ball.
    const int boost = std::max(jumpHandicap - 100, 0);
    jumpChanceModifier_ = boost / 100.0 * (Cup::cupState() == Cup::GROUP_STATE ? GROUP_STAGE_JUMP_SHARE : 1);
    quickSpeedOffset_ = 2 * boost;
}

// Play

void PlayerAI::update() {
    if (!player_->controlsEnabled()) return hold(Direction::STOP);
    if (!opponent_->controlsEnabled()) setBehaviour(OFFENSIVE);

    const sport::IBall& ball = *levelReference_->ball();
    // Facing mirrors dx, so the same tests serve both sides; a negative dx means that the ball is
    // behind the figure.
    const Sighting sighting{.dx = facing() * toInt(ball.x() - player_->x()),
                            .dy = toInt(player_->y() + FEET_OFFSET - ball.y())};
    if (--framesToDecision_ <= 0) decide();

    double target = defending_ ? defend(sighting) : attack(sighting);
    if (wantsToStrike(sighting, player_->y())) {
        // The step forward is a whole precision, while gotoX ignores less than half of one, so the
        // figure does move unless it is at its limit.
        if (behaviour_ == DEFENSIVE) target = player_->x() + facing() * currentAISetup_.horizontalPrecision;
        triggerONCE(PlayerAction::KICK);
    }
    gotoX(target);
}

void PlayerAI::decide() {
    framesToDecision_ = FRAMES_PER_DECISION;
    const sport::IBall& ball = *levelReference_->ball();
    defending_ = ball.getVelocity().x < 0 && ball.y() < player_->y() && ball.x() < DEFENCE_ZONE * range();
}

double PlayerAI::defend(Sighting ball) {
    const sport::PlayerSetup& setup = *adaptivePlayerSetup_;
    if (ball.dx < setup.reachDistance) {
        // Above the figure's height but within two jump heights, it may jump: with a jump height
        // of 60, dy from 96 to 214. At other heights it may strike, and update tries a strike
        // again afterwards.
        if (ball.dy > PLAYER_HEIGHT && ball.dy < PLAYER_HEIGHT + 2 * setup.jumpHeight()) {
            if (Utils::fastRandom() < DEFENCE_JUMP_CHANCE + jumpChanceModifier_) triggerONCE(PlayerAction::JUMP);
        } else if (wantsToStrike(ball, player_->y() + setup.hitOrigin.y)) {
            triggerONCE(PlayerAction::KICK);
        }
    }
    // A ball too close or already behind makes the figure retreat behind it.
    return ball.dx < distanceFromBall() ? spotBehindBall() : spotAt(DEFENCE_SPOT);
}

double PlayerAI::attack(Sighting ball) {
    const AISetup& setup = currentAISetup_;
    const sport::IBall& realBall = *levelReference_->ball();
    const bool outOfSight = realBall.y() < 0 && behaviour_ == MIXED;
    // A ball outside the zone is not chased, nor, by a mixed figure, one above the top of the
    // level.
    if (realBall.x() > maxX_ || realBall.x() < minX_ || outOfSight) return spotAt(setup.idleDistFromNet);

    if (std::abs(ball.dx) < setup.jumpAtBallDistance && ball.dy > setup.minJumpAtBallHeight &&
        ball.dy < setup.maxJumpAtBallHeight + randomness_) {
        triggerONCE(PlayerAction::JUMP);
        // Drawn anew only after a jump. A span of 50 shifts the limit of 280 to somewhere between
        // 255 and 305.
        if (setup.jumpRandomness != 0) randomness_ = (Utils::fastRandom() - 0.5) * setup.jumpRandomness;
    }
    return spotBehindBall();
}

bool PlayerAI::wantsToStrike(Sighting ball, double strikingY) const {
    const double reach = player_->playerSetup()->reachDistance;
    return ball.dx > 0 && ball.dx < reach && std::abs(levelReference_->ball()->y() - strikingY) < reach &&
           Utils::fastRandom() < currentAISetup_.kickRandomness;
}

void PlayerAI::gotoX(double target) {
    const int distance = toInt(std::clamp(toInt(target), player_->minX(), player_->maxX()) - player_->x());
    // With a precision of 12, the figure stands still when less than 6 pixels from its target,
    // instead of trembling around it.
    const int tolerance = currentAISetup_.horizontalPrecision / 2;
    if (distance <= -tolerance)
        hold(Direction::GO_LEFT);
    else
        hold(distance >= tolerance ? Direction::GO_RIGHT : Direction::STOP);
}

void PlayerAI::hold(Direction direction) {
    using enum Direction;
    if (direction != GO_LEFT && state_ != STOP) triggerOFF(PlayerAction::LEFT);
    if (direction != GO_RIGHT && state_ != STOP) triggerOFF(PlayerAction::RIGHT);
    // A reversal spends one frame with neither held.
    if (direction == GO_LEFT && state_ != GO_RIGHT) triggerON(PlayerAction::LEFT);
    if (direction == GO_RIGHT && state_ != GO_LEFT) triggerON(PlayerAction::RIGHT);
    // Stored even when a reversal pressed nothing: the next call then sees the new direction as
    // its own and presses it.
    state_ = direction;
}

} // namespace team
