/*
 * Plays a figure by pressing actions. On each update the state of the point, the ball and the
 * drawn style give a target x, perhaps with a jump or a swing, and steerTo() turns that target
 * into a held left or right action. Between points updateDifficulty() draws the style and rewrites
 * the adaptive setup and the swing factor, which the updates then read. The side and the walking
 * range are cached, and the choice of position rests on both, so preGameUpdate() and
 * onBehaviourChanged() must run again when the figure's place or range changes.
 */
#include "tennis/controls/TennisPlayerAI.h"

#include "platform/framework/Input.h"
#include "ruze/utils/Utils.h"
#include "sport/gameSetup/PlayerSetup.h"
#include "sport/objects/IBall.h"
#include "sport/objects/QelPlayer.h"
#include "tennis/gameSetup/TCup.h"
#include "tennis/gameSetup/TMatchHistory.h"
#include "tennis/level/ITennisLevel.h"

namespace tennis {
namespace {

constexpr TennisAISetup OFFENSIVE_STYLE{.offsetXFromTheBall = 25,
                                        .idleDistFromNet = 0.2,
                                        .maxJumpAtBallHeight = 280,
                                        .minJumpAtBallHeight = 40,
                                        .jumpAtBallDistance = 80,
                                        .jumpProbability = 0.2,
                                        .hitProbability = 0.2};
// Fields that are not named keep the defaults of TennisAISetup, so this style jumps only for balls
// above 80, where the offensive one starts above 40.
constexpr TennisAISetup DEFENSIVE_STYLE{
    .offsetXFromTheBall = 25, .idleDistFromNet = 0.9, .maxJumpAtBallHeight = 280, .hitProbability = 0.2};
constexpr TennisAISetup MIXED_STYLE{.offsetXFromTheBall = 25, .maxJumpAtBallHeight = 280, .hitProbability = 0.05};

/// A draw below the first is offensive, below the second defensive, and otherwise mixed.
constexpr double OFFENSIVE_BELOW = 0.3;
// A cumulative limit, not a share: draws from 0.3 up to 0.5 are defensive, so 0.4 is defensive and
// 0.5 is already mixed.
constexpr double DEFENSIVE_BELOW = 0.5;
constexpr double SERVE_HIT_PROBABILITY = 0.7;

/// A faster figure overshoots more, so it aims less precisely.
constexpr int BEST_PRECISION = 7;
constexpr int SPEED_PER_PRECISION = 10;

/// The human's success when nothing is known; it leaves the speed, the jump and the eagerness as they are.
constexpr double EVEN = 0.5;
/// Between a human who wins nothing and one who wins everything.
constexpr double REACH_LOSS = 0.2;
constexpr double STAT_GAIN = 100;
/// Where a frozen figure would like to go.
constexpr int FROZEN_TARGET_X = 2;

double successInHistory() {
    const double ratio = TMatchHistory::getInstance().getGameWinningRatio();
    return ratio == TMatchHistory::NO_RATIO ? EVEN : ratio;
}

// Without a cup, a started match or a finished game the answer is EVEN, which also keeps the
// division from a zero count. With 3 of 4 games won it is 0.75; the cast prevents an integer
// division.
double successInMatch() {
    const TCup* cup = TCup::currentCup();
    const TMatch* match = cup ? cup->currentMatch() : nullptr;
    if (!match || !match->initialized() || match->gamesPlayed() == 0) return EVEN;
    return static_cast<double>(match->gamesWonByPlayerID(cup->playerID())) / match->gamesPlayed();
}

} // namespace

TennisPlayerAI::TennisPlayerAI(sport::QelPlayer& player, sport::QelPlayer& opponent, ITennisLevel& level,
                               TennisAISetup aiSetup)
    : InputController("tennisAI"), player_(&player), opponent_(&opponent), level_(&level), aiSetup_(aiSetup),
      basePlayerSetup_(player.playerSetup()),
      adaptivePlayerSetup_(sport::PlayerSetup::getPlayerSetupCopy(player.name())), styles_{OFFENSIVE_STYLE,
                                                                                           DEFENSIVE_STYLE,
                                                                                           MIXED_STYLE} {
    player.setPlayerSetup(adaptivePlayerSetup_);
    // A basic speed of 50 gives 7 + 50 / 10 = 12 points. All styles get the same value, since
    // steerTo() reads it from the current style.
    aiSetup_.horizontalPrecision = BEST_PRECISION + basePlayerSetup_->speedBasic() / SPEED_PER_PRECISION;
    for (TennisAISetup& style : styles_) style.horizontalPrecision = aiSetup_.horizontalPrecision;
    preGameUpdate();
    onBehaviourChanged();
}

void TennisPlayerAI::preGameUpdate() { side_ = player_->x() < opponent_->x() ? LEFT_SIDE : RIGHT_SIDE; }

void TennisPlayerAI::onBehaviourChanged() {
    minX_ = player_->minX();
    maxX_ = player_->maxX();
}

void TennisPlayerAI::setBehaviour(Behaviour behaviour) {
    if (behaviour == behaviour_) return;
    behaviour_ = currentStyle_ = behaviour;
    onBehaviourChanged();
}

void TennisPlayerAI::updateDifficulty() {
    const double draw = ruze::Utils::fastRandom();
    setBehaviour(draw < OFFENSIVE_BELOW ? OFFENSIVE : draw < DEFENSIVE_BELOW ? DEFENSIVE : MIXED);

    // The better the human does, the shorter the figure's reach, but the faster, higher-jumping
    // and keener it gets. At success 1 the reach is 80% of the base, the swing factor 1.5 and the
    // stats 50 higher; at 0 the reach is full, the factor 0.5 and the stats 50 lower.
    const double success = (successInHistory() + successInMatch()) / 2;
    // Each value is worked out from the untouched base, so the changes do not pile up from point
    // to point.
    const sport::PlayerSetup& base = *basePlayerSetup_;
    sport::PlayerSetup& adapted = *adaptivePlayerSetup_;
    adapted.reachDistance = base.reachDistance * (1 - REACH_LOSS * success);
    // Stored separately, so it must be renewed whenever the reach changes.
    adapted.reachDistanceSquared = adapted.reachDistance * adapted.reachDistance;
    hitProbabilityFactor_ = 1 + success - EVEN;
    const double statGain = STAT_GAIN * (success - EVEN);
    adapted.setStrengthBasic(base.strengthBasic());
    adapted.setSpeedBasic(toInt(base.speedBasic() + statGain));
    adapted.setJumpBasic(toInt(base.jumpBasic() + statGain));
}

void TennisPlayerAI::update() {
    if (!player_->controlsEnabled()) return steerTo(FROZEN_TARGET_X);
    if (!isActive() || !ballIsOnItsSide()) return steerTo(toInt(idlePosition()));

    // The sign of outward() points away from the net, so the product is negative only for a ball
    // that flies towards the net. A ball without sideways speed counts as approaching.
    const bool approaching = level_->ball()->getVelocity().x * outward(side_) >= 0;
    double target = approaching ? followBall() : idlePosition();
    if (decidesToSwing()) {
        // A target this near counts as reached, so the figure hits from a stand.
        if (stopsToSwing()) target = player_->x() - outward(side_) * style().horizontalPrecision;
        if (!input().isDoing(HIT_ACTION, defaultChannel())) triggerONCE(HIT_ACTION);
    }
    steerTo(toInt(target));
}

bool TennisPlayerAI::isOthersServe() const {
    const int state = level_->gameState();
    const PlayerSide other = opposite(side_);
    return state == PointState::toServe(other) || state == PointState::serving(other) ||
           state == PointState::served(other);
}

bool TennisPlayerAI::isActive() const {
    const int state = level_->gameState();
    // The last test relies on the numeric order of the states: ROUND_ENDED and whatever is
    // numbered above it leave the figure idle.
    return !isOthersServe() && state != PointState::P_LEFT_TO_LET && state != PointState::P_RIGHT_TO_LET &&
           state < PointState::ROUND_ENDED;
}

bool TennisPlayerAI::ballIsOnItsSide() const {
    const double ballX = level_->ball()->x();
    // Only the end of the range nearest the net is tested, so a ball beyond the outer end still
    // belongs to this side.
    return side_ == LEFT_SIDE ? ballX <= maxX_ : ballX >= minX_;
}

int TennisPlayerAI::ballDistance() const { return toInt(std::abs(level_->ball()->x() - player_->x())); }

double TennisPlayerAI::idlePosition() const {
    const double share = isOthersServe() ? style().waitForServiceDistFromNet : style().idleDistFromNet;
    const int netEnd = side_ == LEFT_SIDE ? maxX_ : minX_;
    // On the left, with a range from 100 to 500 and a share of 0.2, the figure waits at 500 - 400
    // * 0.2 = 420.
    return netEnd + outward(side_) * (maxX_ - minX_) * share;
}

double TennisPlayerAI::followBall() {
    const sport::IBall& ball = *level_->ball();
    // The y axis points down, so the height is the ground's y less the ball's.
    const int ballHeight = toInt(level_->groundY() - ball.y());
    if (ballDistance() < style().jumpAtBallDistance) {
        // The chance of a jump decides nothing, but its draw moves on the generator that the swings draw from.
        (void)random_.nextRand();
        if (ballHeight > style().minJumpAtBallHeight && ballHeight < style().maxJumpAtBallHeight)
            triggerONCE(JUMP_ACTION);
    }
    // The offset puts the figure on the side of the ball away from the net: on the left, a ball at
    // 300 and an offset of 25 give 275.
    return ball.x() + outward(side_) * style().offsetXFromTheBall;
}

bool TennisPlayerAI::decidesToSwing() {
    // A ball out of reach ends the method before a number is drawn.
    if (ballDistance() >= player_->playerSetup()->reachDistance) return false;
    const bool serving = level_->gameState() == PointState::serving(side_);
    // While its own side serves, the style's probability is replaced. With a factor of 0.5 a serve
    // has 0.7 * 0.5 = 0.35 in each frame, and a style with 0.2 has 0.1.
    return random_.nextRand() < (serving ? SERVE_HIT_PROBABILITY : style().hitProbability) * hitProbabilityFactor_;
}

// The defensive style stops for every swing and the mixed one for none. The offensive one stops
// when the ball is above the figure, or when the figure is high enough for its distance: 100
// points from the net it must be 50 above the ground.
bool TennisPlayerAI::stopsToSwing() const {
    if (behaviour_ != OFFENSIVE) return behaviour_ == DEFENSIVE;
    const int height = toInt(level_->groundY() - player_->y());
    return height >= half(std::abs(player_->x() - level_->netX())) || level_->ball()->y() < player_->y();
}

void TennisPlayerAI::steerTo(int targetX) {
    // The clamp lets callers pass targets outside the range, such as FROZEN_TARGET_X. With a
    // precision of 12, a delta of 12 stops the figure and 13 sends it right.
    const int delta = toInt(std::clamp(targetX, minX_, maxX_) - player_->x());
    Direction wanted = STOP;
    if (std::abs(delta) > style().horizontalPrecision) wanted = delta <= 0 ? GO_LEFT : GO_RIGHT;

    // The old direction is released before the new one is pressed, so that left and right are not
    // held together after a turn.
    if (direction_ != wanted && direction_ != STOP) triggerOFF(direction_ == GO_LEFT ? LEFT_ACTION : RIGHT_ACTION);
    // Pressed anew in every frame, since a pause ends all actions.
    if (wanted != STOP) triggerON(wanted == GO_LEFT ? LEFT_ACTION : RIGHT_ACTION);
    direction_ = wanted;
}

} // namespace tennis
