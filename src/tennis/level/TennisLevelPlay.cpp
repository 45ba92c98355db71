/*
 * Runs a match from its first serve to its end. `startRound` sets up a point and switches the
 * sensors on; a bounce or a hit is put to the umpire, whose `Call` goes through `actOn` to the
 * award, let or fault handler. These update the match's counts and end the round, from where
 * `setState` climbs through game and set to the end of the match, or stops on the way and
 * schedules the next `startRound`. `currentSet_` and `currentGame_` are cached, so they must be
 * taken again when a game or a set is over.
 */
#include "platform/audio/SoundManager.h"
#include "ruze/QelEngine.h"
#include "sport/assets/SoundAssets.h"
#include "sport/gameData/UserData.h"
#include "sport/level/PowerUpSpawner.h"
#include "sport/objects/SpectatorAnimation.h"
#include "sport/objects/Tears.h"
#include "sport/physx/BallSensor.h"
#include "tennis/controls/TennisPlayerAI.h"
#include "tennis/display/TennisGameScoreDisplay.h"
#include "tennis/display/TennisSetScoreDisplay.h"
#include "tennis/gameData/TennisAchievements.h"
#include "tennis/gameSetup/TMatch.h"
#include "tennis/level/DrawGroup.h"
#include "tennis/level/TennisLevel.h"
#include "tennis/objects/AnnounceBubble.h"
#include "tennis/objects/Net.h"
#include "tennis/objects/TennisBall.h"
#include "tennis/objects/TennisQelPlayer.h"

namespace tennis {
namespace {

// Straight up, as y grows downwards.
constexpr Point TOSS_VELOCITY{0, -200};
/// The share of its speed that the ball keeps when it touches the net.
constexpr double NET_DAMPING = 0.7;
constexpr double SECONDS_BETWEEN_POINTS = 1;

constexpr double BUBBLE_POP_SECONDS = 0.5;
constexpr double BUBBLE_MOVE_SECONDS = 0.5;
/// From the winner's position to the top of the head.
constexpr Point ACE_BUBBLE_OFFSET{0, -35};

} // namespace

// Starting

void TennisLevel::startMatch() {
    // An ended match gets no round and no power-up timer. The figures are still placed and
    // dressed, because `MATCH_ENDED` goes on to show one of them as the winner.
    if (currentMatch_->matchEnded()) {
        prepareService();
        setState(MATCH_ENDED);
    } else {
        powerUpTimer().start();
        startRound();
    }
}

void TennisLevel::replayMatch() {
    currentMatch_->resetMatch();
    // The reset has emptied the store, and a cup cannot go on without its match.
    currentMatch_->saveData();
    // In a level opened on an ended match both are null until now, and `awardPoint` uses
    // `currentGame_` without a check.
    takeCurrentSetAndGame();
    matchEnded_ = false;

    setControlsActive(true);
    setScoreDisplayCS_->setVisible(true);
    setScoreDisplay_->setVisible(true);
    updateScoreBoards();
    powerUpTimer().reset();
    powerUpTimer().start();
    startRound();
}

void TennisLevel::startRound() {
    // A round that starts before the scheduled call is due would otherwise be started a second
    // time by it.
    cancelNextPoint();
    for (const Contestant& player : contestants_) {
        player.figure->setCelebrate(false);
        player.figure->setCry(false);
    }
    tears_->hide();
    scenery_.spectatorAnim->animateIdle();

    prepareService();
    // On only when the figures and the ball are in place and the umpire has begun the point, so
    // that no contact is judged as part of the last one.
    setSensorsActive(true);
    ball_->startGame();
    for (const PlayerSide side : {LEFT, RIGHT}) {
        player(side).setControlsEnabled(true);
        if (TennisPlayerAI* computer = playerAI(side)) computer->updateDifficulty();
    }
}

void TennisLevel::prepareService() {
    for (const PlayerSide side : {LEFT, RIGHT}) {
        const int playerIdx = playerIdxOn(side);
        // A figure belongs to a side, but preset, racket and input channel belong to a player.
        // After a change of ends the left figure is therefore dressed from the right contestant,
        // and its channel moves with it.
        const Contestant& dressed = contestant(playerIdx == PlayerIdx::PLAYER1 ? LEFT : RIGHT);
        player(side).setPosition(court_.resetPoint(side));
        player(side).updatePlayer(playerIdx, *dressed.preset, *dressed.racket, *dressed.racketStats,
                                  dressed.inputChannel);
    }
    const PlayerSide server = sideOf(currentMatch_->currentServicePlayer());
    umpire_.beginPoint(server);
    ball_->prepareForGame(court_.servePoint(server));
}

int TennisLevel::playerIdxOn(PlayerSide side) const {
    // The `!=` flips the answer when the ends are swapped: LEFT is PLAYER1 for true != false, and
    // PLAYER2 for true != true.
    return (side == LEFT) != currentMatch_->endsSwapped() ? PlayerIdx::PLAYER1 : PlayerIdx::PLAYER2;
}

// Tests the left side alone, so an index that is not found there gives RIGHT, `NO_ONE` included.
// Ask only for a real player.
PlayerSide TennisLevel::sideOf(int playerIdx) const { return playerIdxOn(LEFT) == playerIdx ? LEFT : RIGHT; }

// The ball in play

void TennisLevel::setSensorsActive(bool on) {
    const auto connect = [this, on](Signal<>& signal, void (TennisLevel::*handler)()) {
        on ? signal.add(this, handler) : signal.remove(this, handler);
    };
    // The wall and the run-back share one handler, as a touch of either is out. Each handler is
    // removed by the same pointer that added it, so both directions have to go through here.
    const auto connectSide = [&](PlayerSide side, auto inHandler, auto outHandler) {
        const Court::Sensors& sensors = court_.sensors(side);
        connect(sensors.court->onSensorTouched_Sig, inHandler);
        connect(sensors.wall->onSensorTouched_Sig, outHandler);
        connect(sensors.runBack->onSensorTouched_Sig, outHandler);
    };
    connectSide(LEFT, &TennisLevel::leftSensorInTouched, &TennisLevel::leftSensorOutTouched);
    connectSide(RIGHT, &TennisLevel::rightSensorInTouched, &TennisLevel::rightSensorOutTouched);
    connect(court_.net().onNetTouched_Sig, &TennisLevel::middleSensorTouched);
}

void TennisLevel::playerHitTheBall(PlayerSide side) { actOn(umpire_.ballHit(side)); }

// Scales both components, so the ball slows down but keeps its direction: (100, -50) becomes (70,
// -35).
void TennisLevel::middleSensorBallTouched() { ball_->setVelocity(ball_->velocity() * NET_DAMPING); }

// The kinds that return leave the score alone here. Those that break end in `callPoint`, so for
// `ACE`, `OUT` and `POINT` the call's side is the winner of the point, while for `LET` and `FAULT`
// it is the server.
void TennisLevel::actOn(Call call) {
    switch (call.kind) {
    case Call::PLAY_ON: return;
    case Call::TOSS: ball_->enablePhysics(); return ball_->setVelocity(TOSS_VELOCITY);
    case Call::LET: return callLet(call.side);
    case Call::FAULT: return callFault(call.side);
    case Call::ACE: announce("bubble_ace", player(call.side).position() + ACE_BUBBLE_OFFSET); break;
    case Call::OUT: announce("bubble_out", ball_->position()); break;
    case Call::POINT: break;
    }
    callPoint(call.side);
}

// Calls

void TennisLevel::awardPoint(PlayerSide winner) {
    showWinner(winner);
    // The score is kept by player, not by side: with the ends swapped, a point won on the left
    // goes to PLAYER2.
    currentGame_->addPoint(playerIdxOn(winner));
    // Both counts belong to a single point. They are cleared before `setState` saves the match, so
    // that it is saved as it stands before a first serve.
    currentMatch_->setLetCounter(0);
    currentMatch_->setFaultCounter(0);
    engine().sound().playSound(sport::SoundAssets::Tenis_Odraz_Potlesk);
    setState(ROUND_ENDED);
}

// The first let takes the counter from 0 to 1 and leaves the fault count alone, so a second serve
// is replayed as a second serve. The next let makes it 2 and goes on as a fault, even with a fault
// in between, since a fault does not clear the let counter.
void TennisLevel::serveLet(PlayerSide server) {
    stopSwings();
    currentMatch_->setLetCounter(currentMatch_->letCounter() + 1);
    // Only the first let of a point is replayed for free.
    if (currentMatch_->letCounter() > 1) return callFault(server);
    announce("bubble_net", ball_->position());
    // No point was added, so the game goes on and the same server's point is scheduled again.
    setState(ROUND_ENDED);
}

void TennisLevel::serveFault(PlayerSide server) {
    stopSwings();
    currentMatch_->setFaultCounter(currentMatch_->faultCounter() + 1);
    // The first fault makes the count 1 and the serve is repeated; the second makes it 2 and gives
    // the point away. That branch must return, because `awardPoint` ends the round itself.
    if (currentMatch_->faultCounter() > 1) {
        announce("bubble_doublefault", ball_->position());
        return callPoint(opposite(server));
    }
    announce("bubble_fault", ball_->position());
    setState(ROUND_ENDED);
}

void TennisLevel::announce(const char* bubble, Point position) {
    add(make<AnnounceBubble>(
        "bubble", bubble, BUBBLE_POP_SECONDS, BUBBLE_MOVE_SECONDS,
        platform::ObjectParams{.x = position.x, .y = position.y, .group = DrawGroup::OVER_FIGURES}));
}

void TennisLevel::showWinner(PlayerSide winner) {
    TennisQelPlayer& loser = player(opposite(winner));
    // After a surrender, the winner may still be crying over the last point.
    player(winner).setCry(false);
    player(winner).setCelebrate(true);
    loser.setCelebrate(false);
    loser.setCry(true);
    tears_->showOn(loser);
    scenery_.spectatorAnim->animateCheer();
}

void TennisLevel::stopSwings() {
    for (const Contestant& player : contestants_) player.figure->noAnimation();
}

// From point to point

void TennisLevel::setGameState(int state) {
    umpire_.setState(state);
    umpire_.forgetBounces();
}

// Enters itself again for each stage that is over, so the last point of a match runs from
// `ROUND_ENDED` to `MATCH_ENDED` within one call. A stage that is not over schedules the next
// point instead.
void TennisLevel::setState(int state) {
    umpire_.setState(state);
    switch (state) {
    case ROUND_ENDED:
        endRound();
        // Saved before the hooks for game, set and match run, so the point just played is stored
        // first.
        currentMatch_->saveData();
        if (!currentGame_ || currentGame_->winner() != PlayerIdx::NO_ONE) return setState(GAME_ENDED);
        return scheduleNextPoint();
    case GAME_ENDED:
        onGameEnded();
        if (!currentSet_ || currentSet_->setEnded()) return setState(SET_ENDED);
        // The set goes on with another game, which must be taken before `scheduleNextPoint`
        // redraws the boards.
        takeCurrentSetAndGame();
        return scheduleNextPoint();
    case SET_ENDED:
        onSetEnded();
        if (currentMatch_->matchEnded()) return setState(MATCH_ENDED);
        takeCurrentSetAndGame();
        return scheduleNextPoint();
    case MATCH_ENDED:
        // A surrender can come in the second between two points.
        cancelNextPoint();
        // This path skips `scheduleNextPoint`, which otherwise redraws the boards.
        updateScoreBoards();
        return onMatchEnded();
    default: return;
    }
}

void TennisLevel::endRound() {
    for (const Contestant& player : contestants_) player.figure->turnOffAllPowerUps();
    // The ball may go on bouncing until the next point; with the sensors off, that cannot score
    // again.
    setSensorsActive(false);
    TennisAchievements::check(TennisAchievements::AFTER_SCORED_CHECK);
}

void TennisLevel::takeCurrentSetAndGame() {
    currentSet_ = currentMatch_->currentSet();
    currentGame_ = currentSet_ ? currentSet_->currentGame() : nullptr;
}

void TennisLevel::updateScoreBoards() {
    gameScoreDisplay_->updateDisplay();
    setScoreDisplay_->updateDisplay();
}

void TennisLevel::scheduleNextPoint() {
    updateScoreBoards();
    // `nextPoint_` holds a single call. An older one still pending would slip out of reach of
    // `cancelNextPoint`.
    cancelNextPoint();
    nextPoint_ = engineClock().delayCall({this, &TennisLevel::startRound}, SECONDS_BETWEEN_POINTS);
}

void TennisLevel::cancelNextPoint() {
    engineClock().remove(nextPoint_);
    nextPoint_.reset();
}

// Ending

void TennisLevel::onMatchEnded() {
    matchEnded_ = true;
    powerUpSpawner_->removeAll();
    powerUpTimer().stop();
    // Taken from the match and not from the last point, as the two can differ after a surrender.
    showWinner(sideOf(currentMatch_->winnerIdx()));
    setControlsActive(false);
    sport::UserData::current().flushData();
    TennisAchievements::check(TennisAchievements::AFTER_MATCH_CHECK);
}

void TennisLevel::abandonMatch() {
    // A pending `startRound` would read the match in `prepareService`, and a bounce could still
    // add a point to it, so both are cut off before a caller disposes it.
    cancelNextPoint();
    setSensorsActive(false);
    umpire_.setState(START_GAME);
}

} // namespace tennis
