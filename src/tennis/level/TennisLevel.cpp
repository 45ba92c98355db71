/*
 * Assembles a tennis match and connects it to the engine: scenery, court, ball, two figures with
 * their controllers, score boards and buttons. The constructor picks the settings and the match,
 * `initializeLevel` builds the objects, `startLevel` sets the speed and starts the match, and
 * `onDispose` takes the helpers down. What belongs to one side is kept in its `Contestant`, so the
 * same code sets up left and right. Actions from buttons and keys meet in `doGameAction`, where a
 * derived level may answer first.
 */
#include "tennis/level/TennisLevel.h"

#include "network/pvp/PvPPlayerController.h"
#include "platform/framework/Input.h"
#include "platform/runtime/Runtime.h"
#include "ruze/Game.h"
#include "ruze/QelEngine.h"
#include "ruze/display/Button.h"
#include "ruze/events/GameEvent.h"
#include "ruze/particles/SimpleParticlesObject.h"
#include "ruze/unlockables/AchievementManager.h"
#include "sport/controls/ControlSet.h"
#include "sport/effects/EffectType.h"
#include "sport/gameData/UserData.h"
#include "sport/gameSetup/PlayerSetup.h"
#include "sport/level/FrameRateProbe.h"
#include "sport/level/MatchProps.h"
#include "sport/level/PowerUpSpawner.h"
#include "sport/objects/Tears.h"
#include "sport/window/AchWindow.h"
#include "sport/window/ControlsWindow.h"
#include "tennis/controls/TennisPlayerAI.h"
#include "tennis/display/TennisGameScoreDisplay.h"
#include "tennis/display/TennisSetScoreDisplay.h"
#include "tennis/gameSetup/RacketStats.h"
#include "tennis/level/DrawGroup.h"
#include "tennis/level/TennisLevelSettings.h"
#include "tennis/objects/Net.h"
#include "tennis/objects/TennisBall.h"
#include "tennis/objects/TennisQelPlayer.h"
#include "tennis/window/TennisInAppWindow.h"

namespace tennis {

using platform::ObjectParams;
using ruze::GameEvent;
using sport::EffectType;
using sport::PlayerControls;

namespace {

/// Behind the level until its sky is drawn.
constexpr Color FIRST_STAGE_COLOR = 0x8BC5EE;

/// The game runs equally fast at either frame rate.
constexpr double LOW_FRAME_RATE = 30;
// Fewer frames need larger steps: 60 frames at 0.7 and 30 frames at 1.4 both come to 42 a second.
constexpr double SIMULATION_SPEED = 0.7;
constexpr double SIMULATION_SPEED_AT_LOW_RATE = 1.4;

constexpr sport::BallTrailParams BALL_TRAIL{
    .emissionRate = 60, .lifespan = 1, .startScale = 0.75, .group = DrawGroup::BALL_TRAIL};
constexpr double SET_SCORE_MARGIN = 5;
constexpr double GAME_SCORE_Y = 100;
/// The buttons that are being moved must show through.
constexpr double CONTROLS_BARRIER_ALPHA = 0.3;

struct PowerUpKind {
    int type;
    int target;
};
// The cup level adds one more kind, the cash bonus, to the list that is filled from this table.
constexpr std::array<PowerUpKind, 9> POWER_UPS{{
    {EffectType::BALL_ENLARGE, EffectType::OPPONENT},
    {EffectType::ICE_CUBE, EffectType::OPPONENT},
    {EffectType::NO_JUMP, EffectType::OPPONENT},
    {EffectType::SLIME, EffectType::OPPONENT},
    {EffectType::GYPSUM, EffectType::OPPONENT},
    {EffectType::STRENGTH, EffectType::SELF},
    {EffectType::JUMP, EffectType::SELF},
    {EffectType::SPEED, EffectType::SELF},
    {EffectType::FART, EffectType::OPPONENT},
}};

} // namespace

// Without settings, those of `getLevelSettings()` are used. The match is read from the member and
// not from the parameter, which may have been moved from, so `levelSettings_` has to be declared
// before `currentMatch_`.
TennisLevel::TennisLevel(ruze::ALevelScreen* parentScreen, Ref<TennisLevelSettings> levelSettings)
    : ALevel(parentScreen),
      levelSettings_(levelSettings ? std::move(levelSettings) : TennisLevelSettings::getLevelSettings()),
      currentMatch_(levelSettings_->match) {
    takeCurrentSetAndGame();
    engine().stage().setColor(FIRST_STAGE_COLOR);
}

// The order matters. The spawner takes the spectators from the scenery and its area from the
// court, the figures take the ball, and a computer controller takes both figures, so both players
// come before the first controller. `extendedInitialisation` runs last, so that a derived level
// can change what was built.
void TennisLevel::initializeLevel() {
    scenery_ = sport::Scenery::addForMatch(*this, requestedLvlSize());
    court_ = Court(*this, requestedLvlSize());
    court_.net().onNetTouched_Sig.add(this, &TennisLevel::middleSensorBallTouched);
    addPowerUpSpawner();
    addBall();
    addPlayer(LEFT, currentMatch_->player1ID(), currentMatch_->racket1ID());
    addPlayer(RIGHT, currentMatch_->player2ID(), currentMatch_->racket2ID());
    fartParticles_ = sport::addFartParticles(*this);
    tears_ = make<sport::Tears>(*this, DrawGroup::OVER_FIGURES);
    addController(LEFT);
    addController(RIGHT);
    addScoreBoards();

    optionsBtn_ = sport::addOptionsButton(*this);
    controls_ = make<sport::ControlSet>(*this, sport::ControlSet::Params{.kickIcon = KICK_ICON});
    doGameAction(sport::ControlSet::singlePlayerLayout());
    frameRateProbe_ = make<sport::FrameRateProbe>(*this);
    extendedInitialisation();
}

void TennisLevel::addPowerUpSpawner() {
    powerUpSpawner_ =
        make<sport::PowerUpSpawner>(*this, sport::PowerUpSpawner::Params{.powerUpRect = court_.powerUpRect(),
                                                                         .spectatorAnim = scenery_.spectatorAnim});
    // `allowedPowerUps()` reaches into the spawner, so the list can be filled only once that
    // exists.
    for (const auto [type, target] : POWER_UPS)
        allowedPowerUps().push_back(EffectType::getDefaultEffectOfType(type, target));
}

void TennisLevel::addBall() {
    const Point start = court_.servePoint(LEFT);
    ball_ = add(make<TennisBall>("ball", ObjectParams{.x = start.x, .y = start.y, .group = DrawGroup::BALL}));
    ball_->prepareForGame(start);
    ball_->startGame();
    sport::addBallPointer(*this, *ball_);
    sport::addBallShadow(*this, *ball_, groundY());
    sport::addBallTrail(*this, *ball_, BALL_TRAIL);
}

// The figure's range ends at the middle of the net: with the net at 400 the left one gets 20 to
// 400 and the right one 400 to 780. The ball must exist by now, as the figure is given it.
void TennisLevel::addPlayer(PlayerSide side, const std::string& playerID, const std::string& racketID) {
    Contestant& player = contestant(side);
    player.preset = sport::PlayerSetup::getPlayerSetupCached(playerID);
    player.racket = RacketPresets::getRacket(racketID);
    player.racketStats = RacketStats::getCachedRacketStats(racketID);

    const Point start = court_.resetPoint(side);
    player.figure =
        add(make<TennisQelPlayer>(playerID, court_.minX(side), court_.maxX(side), ball_, side, player.preset,
                                  player.racketStats, ObjectParams{.x = start.x, .y = start.y}));
    player.figure->setGroup(DrawGroup::FIGURES);
    sport::addPlayerShadow(*this, side == LEFT ? "player1Shadow" : "player2Shadow", *player.figure, groundY());
}

// Decides who drives the figure: the computer, a player over the network or, for any other kind,
// the keyboard. In that last case the contestant gets no controller.
void TennisLevel::addController(PlayerSide side) {
    const auto [kind, channel] = side == LEFT ? PlayerControls::ofPlayer1(levelSettings_->player1Controls)
                                              : PlayerControls::ofPlayer2(levelSettings_->player2Controls);
    Contestant& driven = contestant(side);
    driven.inputChannel = channel;
    driven.figure->setInputChannel(channel);
    if (kind == PlayerControls::AI) {
        driven.controller = make<TennisPlayerAI>(*driven.figure, player(opposite(side)), *this,
                                                 TennisAISetup::getPreset(driven.figure->name()));
        driven.controller->setDefaultChannel(channel);
    } else if (kind == PlayerControls::PVP_MP) {
        driven.controller = make<network::PvPPlayerController>(channel);
    } else {
        driven.figure->setUpKeyboardControls(true, channel);
    }
}

void TennisLevel::addScoreBoards() {
    setScoreDisplay_ = make<TennisSetScoreDisplay>(currentMatch_);
    // Centred by its own width: a level of 800 and a display of 200 give x 300.
    setScoreDisplayCS_ = add(make<platform::SpriteObject>(
        "setScore", ObjectParams{.x = half(levelWidth() - setScoreDisplay_->width()),
                                 .y = levelHeight() - setScoreDisplay_->height() - SET_SCORE_MARGIN,
                                 .view = setScoreDisplay_,
                                 .group = DrawGroup::SET_SCORE}));
    gameScoreDisplay_ = make<TennisGameScoreDisplay>(currentMatch_);
    add(make<platform::SpriteObject>("gameScore", ObjectParams{.x = half(levelWidth()),
                                                               .y = GAME_SCORE_Y,
                                                               .view = gameScoreDisplay_,
                                                               .group = DrawGroup::GAME_SCORE}));
}

void TennisLevel::startLevel() {
    ALevel::startLevel();
    const bool lowRate = platform::Runtime::current().frameRate() <= LOW_FRAME_RATE;
    setSimulationSpeed(lowRate ? SIMULATION_SPEED_AT_LOW_RATE : SIMULATION_SPEED);
    startMatch();
}

// Playing is refused while a window is open, whoever asks for it. The spawner is missing before
// `initializeLevel` and after `onDispose`, and then there is no timer to switch.
void TennisLevel::onPlayingChange(bool playing) {
    if (playing && openedExtWindow()) return engine().setPlaying(false);
    if (!powerUpSpawner_) return;
    // The timer counts real time, so it would run on through a pause.
    if (playing && currentGame_ && !matchEnded_)
        powerUpTimer().start();
    else
        powerUpTimer().stop();
}

// The system may end a game in the background without warning, so progress is saved now.
void TennisLevel::onStageDeactivated() { sport::UserData::current().flushData(); }

// The spawner, the probe, the controls and a computer controller were given this level, so they go
// while it is still whole, and the base class comes last.
void TennisLevel::onDispose() {
    disposeAndReset(powerUpSpawner_);
    disposeAndReset(frameRateProbe_);
    disposeAndReset(controls_);
    for (Contestant& player : contestants_) disposeAndReset(player.controller);
    engineClock().purge();
    ALevel::onDispose();
}

// Does nothing over another window, which already holds the game, or after the match, when there
// is no play to interrupt.
void TennisLevel::pause() {
    if (!matchEnded_ && !openedExtWindow()) doGameAction(GameEvent::SHOW_OPTIONS_WINDOW);
}

bool TennisLevel::doGameAction(const std::string& action, const Value& params) {
    using sport::ControlsWindow;
    // Layout names are tried first. `controls_` is still empty if an action comes before
    // `initializeLevel` has made it.
    if (controls_ && controls_->applyLayout(action, requestedLvlSize())) return true;

    if (action == TennisInAppWindow::SHOW_PURCHASE_WINDOW)
        openExternalWindow(make<TennisInAppWindow>(params));
    else if (action == SHOW_CONTROLS)
        openExternalWindow(
            make<ControlsWindow>(params[ControlsWindow::CONTROLS_KEY].textOr(ControlsWindow::SINGLE_PLAYER_CONTROLS),
                                 CONTROLS_BARRIER_ALPHA));
    else if (action == GameEvent::SHOW_ACHIEVEMENTS_WINDOW)
        openExternalWindow(make<sport::AchWindow>(ruze::Game::achievementsManager()->achievements()));
    else
        return ALevel::doGameAction(action, params);
    return true;
}

bool TennisLevel::onMobileKeyPressed(platform::KeyEvent& event) {
    // Other keys return true untouched. For back and menu, `preventDefault` keeps the system's own
    // handling from running as well.
    if (event.keyCode != platform::KeyCode::BACK && event.keyCode != platform::KeyCode::MENU) return true;
    event.preventDefault();
    doGameAction(GameEvent::SHOW_OPTIONS_WINDOW);
    return false;
}

void TennisLevel::setControlsActive(bool active) {
    controls_->setActive(active);
    // An action held during the switch could otherwise stay on, with no release to end it.
    engine().input().resetActions();
}

void TennisLevel::setFartState(const platform::Target& emitter, bool on) {
    if (!fartParticles_) return;
    // All emitters share one particle system, so a target is added or removed instead of switching
    // the whole effect.
    if (on)
        fartParticles_->particleSys().addEmitter(emitter);
    else
        fartParticles_->particleSys().removeEmitter(emitter);
}

// The contestant and the figure both hold the stats and must change together. The reference is
// copied first, because the second line moves it away.
void TennisLevel::setPlayer1RacketStats(Ref<RacketStats> stats) {
    contestant(LEFT).racketStats = stats;
    player1().setRacketStats(std::move(stats));
}

Rect TennisLevel::requestedLvlSize() const {
    const Stage& screen = engine().stage();
    return requestedLvlSize_.value_or(
        Rect{0, 0, static_cast<double>(screen.stageWidth()), static_cast<double>(screen.stageHeight())});
}

// Null when a person or the network drives the figure, so callers have to check, as the cup level
// does before each service.
TennisPlayerAI* TennisLevel::playerAI(PlayerSide side) const {
    return contestant(side).controller.as<TennisPlayerAI>();
}

sport::IBall* TennisLevel::ball() const { return ball_; }
sport::QelPlayer* TennisLevel::player_1() const { return contestant(LEFT).figure; }
sport::QelPlayer* TennisLevel::player_2() const { return contestant(RIGHT).figure; }
// There may be no game in play, and the score then reads 0.
int TennisLevel::player_1Score() const { return currentGame_ ? currentGame_->p1Score() : 0; }
int TennisLevel::player_2Score() const { return currentGame_ ? currentGame_->p2Score() : 0; }
bool TennisLevel::isCupMatch() const { return levelSettings_->isCupMatch(); }
// Usable only between `initializeLevel` and `onDispose`, as the spawner is not checked here; the
// same holds for `allowedPowerUps()`.
Timer& TennisLevel::powerUpTimer() const { return powerUpSpawner_->powerUpTimer(); }
std::vector<Ref<ruze::Effect>>& TennisLevel::allowedPowerUps() const { return powerUpSpawner_->allowedPowerUps(); }

} // namespace tennis
