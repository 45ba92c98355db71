// How a Level is built and taken down.

#include "platform/framework/Engine.h"
#include "ruze/display/NumberDisplay.h"
#include "ruze/effects/Effect.h"
#include "ruze/particles/SimpleParticlesObject.h"
#include "sport/controls/ControlSet.h"
#include "sport/display/Skin.h"
#include "sport/gameSetup/PlayerSetup.h"
#include "sport/level/FrameRateProbe.h"
#include "sport/level/LevelSettings.h"
#include "sport/level/MatchProps.h"
#include "sport/level/PowerUpSpawner.h"
#include "sport/objects/Tears.h"
#include "sport/physx/BallSensor.h"
#include "team/controls/PlayerAI.h"
#include "team/display/ScoreLine.h"
#include "team/level/Level.h"
#include "team/objects/TeamPlayer.h"

namespace team {
namespace {

using platform::ObjectParams;
using sport::PlayerControls;

/// Until the sky is drawn.
constexpr Color STAGE_COLOR = 0x8BC5EE;

constexpr int TITLE_GROUP = 1;
constexpr int PLAYER_1_GROUP = 4;
constexpr int PLAYER_2_GROUP = 6;
// Follows PLAYER_2_GROUP, so it comes to 7. The ball's trail takes BALL_GROUP - 1, which is 7 as
// well, so the two share a group.
constexpr int TEARS_GROUP = PLAYER_2_GROUP + 1;
constexpr int BALL_GROUP = 8;

constexpr double TITLE_SCALE = 0.7;
constexpr double TITLE_Y = 110;
constexpr double CLOCK_Y = 15;
constexpr double CLOCK_MARGIN = 5;
constexpr double COIN_DISPLAY_MARGIN = 10;
constexpr double BARRIER_ALPHA = 0.001;

// The x of these is measured from the net.
constexpr int PLAYER_MIN_X = -325;
// With the net at x 400 the limits come to 75 and 720, and both players get the same pair. The
// start points, 260 either side of the net, fall at 140 and 660, inside that range.
constexpr int PLAYER_MAX_X = 320;
constexpr Point PLAYER_START{260, 350};
// Only x is relative to the net; y is a plain level coordinate. The area reaches 300 to each side
// and covers y 130 to 230.
constexpr Rect POWER_UP_AREA{-300, 130, 600, 100};
/// From the net, and from the floor.
constexpr Point BALL_START{255, -70};

} // namespace

// A null levelSettings falls back to the shared settings, which is why the building steps read
// levelSettings_ without checking it.
Level::Level(ruze::ALevelScreen* parentScreen, Ref<sport::LevelSettings> levelSettings, std::string player1preset,
             std::string player2preset)
    : ALevel(parentScreen),
      levelSettings_(levelSettings ? std::move(levelSettings) : sport::LevelSettings::getLevelSettings()),
      player1preset_(std::move(player1preset)), player2preset_(std::move(player2preset)) {}

void Level::construct() {
    ALevel::construct();
    platform::Engine::instance().stage().setColor(STAGE_COLOR);
    share_.onPosted_Sig.add(this, &Level::onPhotoPosted);
}

// Releases what this class made before the base class takes down the level. Some of these
// references can be null by now: a side without a computer player has no AI,
// createRemoteController gives null, and removeMatchTimer may already have dropped the timer.
void Level::onDispose() {
    disposeAndReset(frameRateProbe_);
    disposeAndReset(player1AI_);
    disposeAndReset(player2AI_);
    for (Ref<platform::InputController>& controller : remoteControllers_) disposeAndReset(controller);
    disposeAndReset(controls_);
    disposeAndReset(matchTimer_);
    disposeAndReset(powerUpSpawner_);
    share_.dispose();
    ALevel::onDispose();
}

Rect Level::stageRect() {
    const Stage& stage = platform::Engine::instance().stage();
    return {.width = static_cast<double>(stage.stageWidth()), .height = static_cast<double>(stage.stageHeight())};
}

// The ball starts on the server's side, 255 from the net and 70 above the ground. With the net at
// 400 and the ground at 420 that is (145, 350) when player 1 serves and (655, 350) otherwise. It
// reads groundY_, so it is valid only after initializeLevel has set that.
Point Level::ballResetPoint() const {
    return {centerX() + (player1Serves_ ? -BALL_START.x : BALL_START.x), groundY_ + BALL_START.y};
}

// The two reset points mirror each other about the net. Their y is absolute, unlike the ball's, so
// a change in ground height does not move them.
Point Level::p1ResetPoint() const { return {centerX() - PLAYER_START.x, PLAYER_START.y}; }

Point Level::p2ResetPoint() const { return {centerX() + PLAYER_START.x, PLAYER_START.y}; }

// The steps build on each other. The size comes first because the ground is derived from it; the
// ground must be known before the court, the ball and the shadows; the ball must exist before the
// players, who are given it; and the scenery must exist before the timers, which hand its
// spectators to the power-up spawner.
void Level::initializeLevel() {
    // A size set earlier is kept, as when SplitScreenLevel sets one in construct. Otherwise the
    // level is as large as the stage.
    if (!requestedLvlSize_) requestedLvlSize_ = stageRect();
    groundY_ = levelHeight() - sport::Scenery::GROUND_HEIGHT;

    addScenery();
    addCourt();
    addClockDisplay();
    addBall();
    addPlayers();
    createTimers();
    addHud();
    // A virtual call that reaches SplitScreenLevel's override before its own controls exist, so
    // that override has to cope with their absence.
    doGameAction(sport::ControlSet::singlePlayerLayout());
    frameRateProbe_ = make<sport::FrameRateProbe>(*this);
    // Kept last, since overrides rely on the finished HUD: SplitScreenLevel reads the controls,
    // the options button and the clock here.
    extendedInitialisation();
}

void Level::addScenery() {
    scenery_ = sport::Scenery::addForMatch(*this, requestedLvlSize());
    gameTitle_ = ruze::makeImage("title");
    gameTitle_->setScale(TITLE_SCALE);
    add(make<platform::SpriteObject>("title", ObjectParams{.x = half(levelWidth()),
                                                           .y = TITLE_Y,
                                                           .view = gameTitle_,
                                                           .group = TITLE_GROUP,
                                                           .registration = platform::Registration::CENTER}));
}

// The sensors turn the ball's contacts into rule decisions in the handlers. The middle sensor has
// two separate handlers, and each side's pair of out sensors shares one, so it makes no difference
// to the handler's choice which of the pair was touched.
void Level::addCourt() {
    court_ = Court::addTo(*this, requestedLvlSize(), groundY_);
    court_.sensorMiddle->onSensorTouched_Sig.add(this, &Level::middleSensorBallTouched);
    court_.sensorMiddle->onSensorTouched_Sig.add(this, &Level::middleSensorTouched);
    court_.sensorLeftIn->onSensorTouched_Sig.add(this, &Level::leftSensorInTouched);
    court_.sensorRightIn->onSensorTouched_Sig.add(this, &Level::rightSensorInTouched);
    court_.sensorLeftOut_1->onSensorTouched_Sig.add(this, &Level::leftSensorOutTouched);
    court_.sensorLeftOut_2->onSensorTouched_Sig.add(this, &Level::leftSensorOutTouched);
    court_.sensorRightOut_1->onSensorTouched_Sig.add(this, &Level::rightSensorOutTouched);
    court_.sensorRightOut_2->onSensorTouched_Sig.add(this, &Level::rightSensorOutTouched);
}

// The background is added before the digits so that it lies behind them.
void Level::addClockDisplay() {
    timerBkg_ = addChild(ruze::makeImage("podklad_ko_stage1"));
    timeDisplay_ = addChild(make<ruze::NumberDisplay>(
        ruze::NumberDisplay::Params{.maxDigits = 2, .registration = ruze::NumberDisplay::CENTER, .suffix = "b"}));
    timeDisplay_->setPosition(centerX(), CLOCK_Y);
    // Sized from the largest text and not the current one, so the background need not change as
    // the time runs down. A maximum of 60 by 30 gives a background of 70 by 40, centred on the net
    // with its top at y 10.
    timerBkg_->setWidth(timeDisplay_->maxSize().x + 2 * CLOCK_MARGIN);
    timerBkg_->setHeight(timeDisplay_->maxSize().y + 2 * CLOCK_MARGIN);
    timerBkg_->setPosition(centerX() - half(timerBkg_->width()), CLOCK_Y - CLOCK_MARGIN);
}

// The ball is placed before its game starts, and the pointer, shadow and trail come last because
// each is attached to the existing ball.
void Level::addBall() {
    ball_ = add(make<Ball>("ball", ObjectParams{.group = BALL_GROUP}));
    ball_->prepareForGame(ballResetPoint());
    ball_->startGame();
    sport::addBallPointer(*this, *ball_);
    sport::addBallShadow(*this, *ball_, groundY_);
    sport::addBallTrail(*this, *ball_, {.emissionRate = 18, .lifespan = 3, .group = BALL_GROUP - 1});
}

// Both players are made before either gets a controller, because a computer player needs its
// opponent too. A hit by one player passes the turn to the other.
void Level::addPlayers() {
    player1_ = addPlayer(player1preset_, true);
    player2_ = addPlayer(player2preset_, false);
    player1_->onBallHit_Sig.add(this, [this] { setGameState(P2_TURN); });
    player2_->onBallHit_Sig.add(this, [this] { setGameState(P1_TURN); });
    fartParticles_ = sport::addFartParticles(*this);
    tears_ = make<sport::Tears>(*this, TEARS_GROUP);

    // Each result is null unless that side is played by the computer.
    player1AI_ = attachController(*player1_, *player2_, PlayerControls::ofPlayer1(levelSettings_->player1Controls));
    player2AI_ = attachController(*player2_, *player1_, PlayerControls::ofPlayer2(levelSettings_->player2Controls));
}

// Group, position and shadow depend on the side, while the movement limits do not. The position is
// set before the player joins the level, and the shadow needs the player and groundY_.
Ref<TeamPlayer> Level::addPlayer(const std::string& preset, bool leftSide) {
    using enum sport::PlayerSide;
    // Both may roam the whole court; it is the boundary over the net that parts them.
    const auto player = make<TeamPlayer>(preset, centerX() + PLAYER_MIN_X, centerX() + PLAYER_MAX_X, ball_,
                                         leftSide ? PLAYER_LEFT_SIDE : PLAYER_RIGHT_SIDE,
                                         sport::PlayerSetup::getPlayerSetupCached(preset));
    player->setGroup(leftSide ? PLAYER_1_GROUP : PLAYER_2_GROUP);
    player->setPosition(leftSide ? p1ResetPoint() : p2ResetPoint());
    add(player);
    sport::addPlayerShadow(*this, leftSide ? "player1Shadow" : "player2Shadow", *player, groundY_);
    return player;
}

// Sets the channel first, whatever drives the player, then picks one of three sources: the
// computer, a remote controller, or the keyboard for every other kind. Only a computer player is
// returned for the caller to keep; a remote controller goes into remoteControllers_, from where
// onDispose releases it.
Ref<PlayerAI> Level::attachController(TeamPlayer& player, TeamPlayer& opponent, const PlayerControls& controls) {
    player.setInputChannel(controls.channel);
    if (controls.kind == PlayerControls::AI) {
        const auto computer = make<PlayerAI>(player, opponent, *this, AISetup::getPreset(player.name()));
        computer->setDefaultChannel(controls.channel);
        return computer;
    }
    if (controls.kind == PlayerControls::PVP_MP)
        remoteControllers_.push_back(createRemoteController(controls.channel));
    else
        player.setUpKeyboardControls(true, controls.channel);
    return nullptr;
}

// Gives no controller, so a PVP_MP side handled by this version adds a null entry to
// remoteControllers_.
Ref<platform::InputController> Level::createRemoteController(int /*channel*/) { return nullptr; }

void Level::createTimers() {
    // The area is copied and shifted from net-relative to level coordinates. With the net at 400
    // its x of -300 becomes 100, and it spans 100 to 700.
    Rect powerUpRect = POWER_UP_AREA;
    powerUpRect.x += centerX();
    powerUpSpawner_ = make<sport::PowerUpSpawner>(
        *this, sport::PowerUpSpawner::Params{.powerUpRect = powerUpRect,
                                             .maxPowerUps = maxPowerUps,
                                             .powerUpSpawnRate = powerUpSpawnRate,
                                             .allowedPowerUps = levelSettings_->allowedPowerUps,
                                             .spectatorAnim = scenery_.spectatorAnim});

    matchTimer_ = make<Timer>(1000, levelSettings_->matchTime);
    matchTimer_->onTimer_Sig.add(this, &Level::updateTimeDisplay);
    matchTimer_->onComplete_Sig.add(this, &Level::onMatchTimeEnded);
}

// Leaves matchTimer_ null, so code that runs later must not assume a timer.
void Level::removeMatchTimer() { disposeAndReset(matchTimer_); }

void Level::addHud() {
    scoreLine_ = addChild(make<ScoreLine>(player1preset_, player2preset_, requestedLvlSize()));
    if (isCupMatch()) {
        const auto coinDisplay = addChild(sport::makeCoinCounter());
        // Aligned by its right edge: in a level 800 wide, a counter 90 wide goes to x 700, leaving
        // the margin of 10.
        coinDisplay->setPosition(levelWidth() - coinDisplay->width() - COIN_DISPLAY_MARGIN, COIN_DISPLAY_MARGIN);
    }
    // Covers the whole level but starts hidden, and even when shown its alpha of 0.001 leaves it
    // practically invisible.
    barrier_ = addChild(make<Quad>(levelWidth(), levelHeight(), platform::COLOR_BLACK));
    barrier_->setAlpha(BARRIER_ALPHA);
    barrier_->setVisible(false);
    optionsBtn_ = sport::addOptionsButton(*this);
    controls_ = make<sport::ControlSet>(*this, sport::ControlSet::Params{.kickIcon = KICK_ICON});
}

} // namespace team
