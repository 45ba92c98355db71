// The play of a Level: its rallies, its clock and its end.

#include "team/level/Level.h"

#include "platform/framework/Engine.h"
#include "platform/framework/Input.h"
#include "platform/runtime/Runtime.h"
#include "ruze/display/NumberDisplay.h"
#include "ruze/particles/SimpleParticlesObject.h"
#include "sport/controls/ControlSet.h"
#include "sport/gameData/UserData.h"
#include "sport/level/FrameRateProbe.h"
#include "sport/level/LevelSettings.h"
#include "sport/level/PowerUpSpawner.h"
#include "sport/objects/SpectatorAnimation.h"
#include "sport/objects/Tears.h"
#include "sport/utils/Tracker.h"
#include "team/controls/PlayerAI.h"
#include "team/display/ScoreLine.h"
#include "team/gameData/SportGameAchievements.h"
#include "team/gameSetup/TeamPresets.h"
#include "team/objects/TeamPlayer.h"
#include "team/window/AfterLevelWindow.h"

namespace team {
namespace {

using platform::Engine;
using sport::UserData;

constexpr double SIMULATION_SPEED = 0.8;
/// At this frame rate or less, each frame simulates twice as much.
constexpr int SLOW_FRAME_RATE = 30;
/// The length of a celebration, and of the wait for the kick-up.
constexpr double STEP_SECONDS = 1;
constexpr Point KICK_UP_IMPULSE{0, -50};
/// The share of its speed that the ball keeps at the net.
constexpr double NET_DAMPING = 0.4;
/// A surrender ends with this to nil.
constexpr int SURRENDER_SCORE = 3;

} // namespace

platform::GameObject* Level::add(const Ref<platform::GameObject>& object) { return ALevel::add(object); }

sport::QelPlayer* Level::player_1() const { return player1_; }

sport::QelPlayer* Level::player_2() const { return player2_; }

int Level::player_1Score() const { return scoreLine_ ? scoreLine_->score1().number() : 0; }

int Level::player_2Score() const { return scoreLine_ ? scoreLine_->score2().number() : 0; }

bool Level::isCupMatch() const { return levelSettings_->isCupMatch(); }

void Level::setFartState(const platform::Target& emitter, bool on) {
    if (on)
        fartParticles_->particleSys().addEmitter(emitter);
    else
        fartParticles_->particleSys().removeEmitter(emitter);
}

// The rally

void Level::startLevel() {
    ALevel::startLevel();
    const bool slow = platform::Runtime::current().frameRate() <= SLOW_FRAME_RATE;
    setSimulationSpeed(slow ? 2 * SIMULATION_SPEED : SIMULATION_SPEED);
    frameRateProbe_->restart();
    startMatch();
}

void Level::startMatch() {
    setClocksRunning(true);
    prepareNextSet();
}

void Level::schedule(void (Level::*step)()) {
    engineClock().remove(activeDelayedCall_);
    activeDelayedCall_ = engineClock().delayCall({this, step}, STEP_SECONDS);
}

void Level::prepareNextSet() {
    resetGame();
    schedule(&Level::startGame);
}

void Level::resetGame() {
    player1_->setPosition(p1ResetPoint());
    player2_->setPosition(p2ResetPoint());
    for (TeamPlayer* player : {player1_.get(), player2_.get()}) {
        player->setControlsEnabled(false);
        player->setCelebrate(false);
        player->setCry(false);
    }
    tears_->hide();
    scenery_.spectatorAnim->animateIdle();

    judging_ = true;
    setGameState(player1Serves_ ? P1_SERV : P2_SERV);
    ball_->prepareForGame(ballResetPoint());
}

void Level::startGame() {
    player1_->setControlsEnabled(true);
    player2_->setControlsEnabled(true);
    ball_->startGame();
    ball_->enablePhysics();
    ball_->body()->applyImpulse(KICK_UP_IMPULSE);
    if (player1AI_) player1AI_->updateDifficulty();
    if (player2AI_) player2AI_->updateDifficulty();
}

void Level::setGameState(GameState state) {
    gameState_ = state;
    sideTouched_ = false;
}

void Level::leftSensorInTouched() { judgeTouch(true, true); }
void Level::rightSensorInTouched() { judgeTouch(false, true); }
void Level::leftSensorOutTouched() { judgeTouch(true, false); }
void Level::rightSensorOutTouched() { judgeTouch(false, false); }

void Level::middleSensorTouched() {
    if (judging_) callFault();
}

void Level::middleSensorBallTouched() { ball_->setVelocity(ball_->getVelocity() * NET_DAMPING); }

void Level::judgeTouch(bool leftHalf, bool in) {
    if (!judging_) return;
    const bool onReceiversHalf = gameState_ == (leftHalf ? P1_TURN : P2_TURN);
    if (onReceiversHalf && sideTouched_)
        leftHalf ? player2Scores() : player1Scores();
    else if (onReceiversHalf && in)
        sideTouched_ = true;
    else
        callFault();
}

void Level::callFault() {
    if (gameState_ == P2_SERV || gameState_ == P1_TURN)
        player1Scores();
    else
        player2Scores();
}

void Level::player1Scores() { givePoint(true); }
void Level::player2Scores() { givePoint(false); }

void Level::givePoint(bool toPlayer1) {
    ruze::NumberDisplay& score = toPlayer1 ? scoreLine_->score1() : scoreLine_->score2();
    score.numberAnimateTo(score.number() + 1);
    showWinner(toPlayer1 ? *player1_ : *player2_, toPlayer1 ? *player2_ : *player1_);
    player1Serves_ = !toPlayer1;
    scenery_.spectatorAnim->animateCheer();
    schedule(&Level::prepareNextSet);
    endRound();
    if (playingOverTime_) onMatchEnded();
}

void Level::showWinner(TeamPlayer& winner, TeamPlayer& loser) {
    // Ending a pose drops the arms, so the new pose comes second.
    winner.setCry(false);
    winner.setCelebrate(true);
    loser.setCelebrate(false);
    loser.setCry(true);
    tears_->showOn(loser);
}

void Level::endRound() {
    player1_->turnOffAllPowerUps();
    player2_->turnOffAllPowerUps();
    judging_ = false;
    SportGameAchievements::check(SportGameAchievements::AFTER_SCORED_CHECK);
}

// The clocks

void Level::setClocksRunning(bool running) {
    for (Timer* timer : {powerUpSpawner_ ? &powerUpSpawner_->powerUpTimer() : nullptr, matchTimer_.get()}) {
        if (!timer) continue;
        if (running)
            timer->start();
        else
            timer->stop();
    }
}

void Level::onPlayingChange(bool state) {
    if (state && openedExtWindow())
        Engine::instance().setPlaying(false);
    else
        setClocksRunning(state && !matchEnded_);
}

void Level::onStageDeactivated() {
    if (frameRateProbe_) frameRateProbe_->stop();
}

void Level::onStageActivated() {
    if (frameRateProbe_) frameRateProbe_->restart();
}

void Level::updateTimeDisplay() { timeDisplay_->setNumber(matchTimer_->currentCount()); }

void Level::onMatchTimeEnded() {
    if (levelSettings_->drawNotAllowed && player_1Score() == player_2Score())
        playingOverTime_ = true;
    else
        onMatchEnded();
}

// The end

void Level::onMatchEnded() {
    matchEnded_ = true;
    engineClock().remove(activeDelayedCall_);
    scenery_.spectatorAnim->animateCheer();
    powerUpSpawner_->removeAll();
    endRound();
    showFinalPoses();

    setClocksRunning(false);
    barrier_->setVisible(true);
    controls_->setActive(false);
    recordMatch();
    Engine::instance().input().resetActions();
    showAfterLevelWindow();
}

void Level::showFinalPoses() {
    if (player_1Score() > player_2Score()) return showWinner(*player1_, *player2_);
    if (player_2Score() > player_1Score()) return showWinner(*player2_, *player1_);
    tears_->hide();
    for (TeamPlayer* player : {player1_.get(), player2_.get()}) {
        player->setCry(false);
        player->setCelebrate(true);
    }
}

void Level::recordMatch() {
    if (!isCupMatch()) {
        sport::Tracker::trackEvent("match_end_mp", TeamPresets::getPlayersTeamID(player2preset_).value_or(""),
                                   player2preset_, player_2Score());
        UserData::current().globalStats().increment(sport::UserDataGlobalPID::mpMatchesPlayed);
    }
    UserData::current().flushData();
    SportGameAchievements::check(SportGameAchievements::AFTER_MATCH_CHECK);
}

void Level::showAfterLevelWindow() {
    const auto window = make<AfterLevelWindow>(*this, *levelSettings_, player1preset_, player2preset_);
    window->p1ScoreDisplay().setNumber(player_1Score());
    window->p2ScoreDisplay().setNumber(player_2Score());
    window->onReplay_Sig.add(this, &Level::onRestartMatch);
    window->onContinue_Sig.addOnce(this, [this] { onCupMatchPlayed_Sig.dispatch(player_1Score(), player_2Score()); });
    openExternalWindow(window);
}

void Level::onRestartMatch() {
    closeExternalWindow();
    controls_->setActive(true);
    playingOverTime_ = false;
    scoreLine_->score1().setNumber(0);
    scoreLine_->score2().setNumber(0);
    player1Serves_ = true;
    timeDisplay_->setNumber(0);
    if (matchTimer_) matchTimer_->reset();
    powerUpSpawner_->powerUpTimer().reset();
    matchEnded_ = false;
    barrier_->setVisible(false);
    startMatch();
}

void Level::onSurrendered() {
    ruze::DataStorage& cupStatistics = UserData::current().perCupStats();
    cupStatistics.set(sport::UserDataPerCupPID::scoredPoints, 0);
    cupStatistics.set(sport::UserDataPerCupPID::receivedPoints, SURRENDER_SCORE);
    scoreLine_->score1().setNumber(SURRENDER_SCORE);
    scoreLine_->score2().setNumber(0);
    onMatchEnded();
}

} // namespace team
