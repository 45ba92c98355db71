/*
 * Runs the single player's setup as a small state machine over one sliding stage. onStateReady
 * opens either on the gender choice or, when a cup is continued, straight on that cup's player.
 * After that changeState starts each way between views, and the way's completion handler calls it
 * again to settle the view it led to. Play leads to the results screen, either with a new cup
 * built from both pickers or with the current cup and its chosen racket. mode_ has to be set
 * before the base activation and stays fixed until the next one.
 */
#include "tennis/screen/TennisPlayerPickScreen.h"

#include "ruze/events/GameEvent.h"
#include "sport/display/CurrencyDisplay.h"
#include "sport/display/PurchaseDialog.h"
#include "sport/display/Skin.h"
#include "sport/gameSetup/PlayerPresets.h"
#include "tennis/display/GenderPicker.h"
#include "tennis/gameData/TennisUserData.h"
#include "tennis/gameSetup/RacketPresets.h"
#include "tennis/gameSetup/TCup.h"
#include "tennis/level/TennisPlayerPickLevel.h"
#include "tennis/screen/TennisResultsScreen.h"
#include "tennis/screen/Unlocking.h"
#include "tennis/window/DeleteCupConfirmWindow.h"
#include "tennis/window/TennisInAppWindow.h"

namespace tennis {
namespace {

using Level = TennisPlayerPickLevel;

// Must fit CUP_8_PLAYERS in prepareCup: 7 opponents and the player make 8.
constexpr int CUP_OPPONENTS = 7;
constexpr int CUP_SETS_TO_WIN = 2;
constexpr int CUP_GAMES_TO_WIN = 6;

// In seconds. On the way to a pick the gender choice leaves first, and then the camera moves; on the way back the
// camera moves first. The controls of one view follow each other within the phase.
constexpr double GROUP_OUT_TIME = 0.5;
constexpr double TO_MALE_TIME = 0.7;
constexpr double TO_FEMALE_TIME = 0.5;
constexpr double TO_GROUP_TIME = 0.7;
constexpr double GROUP_IN_TIME = 0.7;
// Taken off the duration of a pick's controls, so it must stay below the shortest of these:
// TO_FEMALE_TIME leaves 0.5 - 0.2 = 0.3 seconds for a slide.
constexpr double PHASE = 0.2;
constexpr double GROUP_IN_PHASE = 0.3;

} // namespace

void TennisPlayerPickScreen::construct() {
    SetupScreen::construct();
    coinDisplay_ = addChild(sport::makeCoinCounter());
    coinDisplay_->setPosition(MARGIN, MARGIN);
    // The stat panel stands close under the counter.
    dynamic_cast<sport::CurrencyDisplay&>(*coinDisplay_->icon()).setBadgesBeside(true);
    genderPicker_ = addChild(make<GenderPicker>(ruze::ButtonCallback{this, &TennisPlayerPickScreen::onMaleClicked},
                                                ruze::ButtonCallback{this, &TennisPlayerPickScreen::onFemaleClicked}));
    genderPicker_->setX(half(stageWidth()));
    deactivateScreen();
    hideScreen();
}

Signal<>* TennisPlayerPickScreen::activateScreen(const Value& params) {
    // The mode is granted only with a cup at hand, because the continuing paths dereference
    // TCup::currentCup() without a test.
    const bool canContinue = params[MODE_KEY].textOr("") == CONTINUE_MODE && TCup::currentCup();
    mode_ = canContinue ? CONTINUE_MODE : NEW_GAME_MODE;
    return SetupScreen::activateScreen(params);
}

Ref<ruze::ALevel> TennisPlayerPickScreen::createLevel(const Value&) { return make<Level>(this); }

Level& TennisPlayerPickScreen::pickLevel() const { return dynamic_cast<Level&>(*currentLevel()); }

Ref<ruze::ExternalWindow> TennisPlayerPickScreen::createStoreWindow(const Value& params) {
    return make<TennisInAppWindow>(params);
}

bool TennisPlayerPickScreen::doGameAction(const std::string& action, const Value& params) {
    if (action == DeleteCupConfirmWindow::DELETE_CUP_CONFIRM_WINDOW) {
        const auto window = make<DeleteCupConfirmWindow>();
        window->onAnswerChosen_Sig.add(this, &TennisPlayerPickScreen::onDeleteCupResult);
        openExternalWindow(window);
        return true;
    }
    if (action == ruze::GameEvent::SHOW_ACHIEVEMENTS_WINDOW) {
        showAchievements();
        return true;
    }
    return SetupScreen::doGameAction(action, params);
}

// The views

void TennisPlayerPickScreen::onStateReady() {
    // A way cut short when the screen was left may still have slides waiting, which would move the
    // controls placed below and run their callbacks.
    stopControls();
    pickLevel().playerPicker().setSelectEnabled(!continuing());
    if (continuing())
        initializeToCupPlayer();
    else
        initializeToGroupState();
    SetupScreen::onStateReady();
}

void TennisPlayerPickScreen::initializeToGroupState() {
    placeControl(playBtn(), playRestPosition(), false);
    placeControl(backBtn(), backRestPosition());
    backBtn().setIcon("btn_ico_cancel");
    placeControl(*coinDisplay_, {MARGIN, MARGIN}, false);
    genderPicker_->setToPostAnimInState();
    genderPicker_->setVisible(true);

    pickLevel().jumpToSegment(Level::GROUP_SEGMENT);
    changeState(PICK_GROUP);
}

void TennisPlayerPickScreen::initializeToCupPlayer() {
    placeControl(playBtn(), playRestPosition());
    playBtn().setIcon("btn_iko_kostage");
    placeControl(backBtn(), backRestPosition());
    backBtn().setIcon("btn_ico_cancel");
    placeControl(*coinDisplay_, {MARGIN, MARGIN});
    genderPicker_->setToPreAnimInState();
    genderPicker_->setVisible(false);

    const TCup& cup = *TCup::currentCup();
    const Level::Segment segment = Level::segmentOf(cup.playerID());
    pickLevel().showPlayer(cup.playerID());
    pickLevel().racketPicker().setRacket(cup.racketID());
    pickLevel().jumpToSegment(segment);
    changeState(segment == Level::MALE_SEGMENT ? PICK_MALE : PICK_FEMALE);
}

// A finger that went down on a gender button before the screen was left still ends its touch there, when the stage is
// gone or another view is on its way.
void TennisPlayerPickScreen::onGenderClicked(State way) {
    if (state_ == PICK_GROUP && currentLevel()) changeState(way);
}

// The resting states prepare a view for input; the three ANIM states only start a way, whose
// completion handler calls back in with the resting state. state_ is written first, so that
// onGenderClicked already turns down a second click on a gender button.
void TennisPlayerPickScreen::changeState(State state) {
    state_ = state;
    switch (state) {
    case PICK_GROUP:
        genderPicker_->setBtnsEnabled(true);
        setPlayAndBackEnabled(true);
        coinDisplay_->setVisible(false);
        break;
    case PICK_MALE:
    case PICK_FEMALE:
        pickLevel().onPlayerClicked_Sig.add(this, &TennisPlayerPickScreen::playerUnlock);
        pickLevel().onRacketClicked_Sig.add(this, &TennisPlayerPickScreen::racketUnlock);
        break;
    case GROUP_TO_MALE_ANIM: return animGroup2Male();
    case GROUP_TO_FEMALE_ANIM: return animGroup2Female();
    case PLAYER_TO_GROUP_ANIM: return animPlayer2Group();
    }
}

// The ways between them

void TennisPlayerPickScreen::animGroup2Male() {
    pickLevel().setUpMalePick();
    pickLevel().onAnimationComplete_Sig.add(this, &TennisPlayerPickScreen::onGroup2MaleAnimComplete);
    animGroup2Player(Level::MALE_SEGMENT, TO_MALE_TIME);
}

void TennisPlayerPickScreen::animGroup2Female() {
    pickLevel().setUpFemalePick();
    pickLevel().onAnimationComplete_Sig.add(this, &TennisPlayerPickScreen::onGroup2FemaleAnimComplete);
    animGroup2Player(Level::FEMALE_SEGMENT, TO_FEMALE_TIME);
}

// Everything is scheduled at once and kept in order by delays. For the male pick, back leaves from
// 0 to 0.5 seconds, and the camera runs from 0.5 to 1.2 while the new controls arrive. Both
// buttons stay disabled until play is in place.
void TennisPlayerPickScreen::animGroup2Player(int segment, double duration) {
    setPlayAndBackEnabled(false);
    slide(backBtn(), stageHeight(), GROUP_OUT_TIME, "easeIn");
    genderPicker_->animateOut(GROUP_OUT_TIME, 0, PHASE);
    animatePlayerPickIn(duration, GROUP_OUT_TIME, PHASE);
    pickLevel().racketPicker().loadSavedRacket();
    animateCameraToSegment(segment, duration, GROUP_OUT_TIME);
}

void TennisPlayerPickScreen::onGroup2MaleAnimComplete() {
    // The way back moves the same camera, whose arrival would otherwise call this handler again
    // and switch to PICK_MALE.
    pickLevel().onAnimationComplete_Sig.removeAll();
    changeState(PICK_MALE);
}

void TennisPlayerPickScreen::onGroup2FemaleAnimComplete() {
    pickLevel().onAnimationComplete_Sig.removeAll();
    changeState(PICK_FEMALE);
}

void TennisPlayerPickScreen::animPlayer2Group() {
    // Has to come before the new slides are made, as it would remove those too. A slide in that
    // was still running would also enable both buttons again when it finished, in the middle of
    // this way.
    stopControls();
    setPlayAndBackEnabled(false);
    pickLevel().onPlayerClicked_Sig.removeAll();
    pickLevel().onPlayerChanged_Sig.removeAll();
    // The back key gets past an upgrade's bubble, which would be left hanging over the gender choice.
    sport::PurchaseDialog::dismissAllOn(*this);

    animateCameraToSegment(Level::GROUP_SEGMENT, TO_GROUP_TIME, 0);
    animatePlayerPickOut(TO_GROUP_TIME, 0, PHASE);
    // This is the second slide of the same button: animatePlayerPickOut takes it below the stage
    // from 0.1 to 0.6 seconds, and this one brings it back from 0.7 to 1.4. The icon changes at
    // its start, while the button is out of sight.
    slide(backBtn(), backRestPosition().y, GROUP_IN_TIME, "easeOut", TO_GROUP_TIME).onStart({this, [this] {
                                                                                                 backBtn().setIcon(
                                                                                                     "btn_ico_cancel");
                                                                                             }});
    genderPicker_->animateIn(GROUP_IN_TIME, TO_GROUP_TIME, GROUP_IN_PHASE);
    genderPicker_->onAnimateInComplete_Sig.add(this, &TennisPlayerPickScreen::onPlayer2GroupAnimComplete);
}

void TennisPlayerPickScreen::onPlayer2GroupAnimComplete() {
    genderPicker_->onAnimateInComplete_Sig.removeAll();
    changeState(PICK_GROUP);
}

void TennisPlayerPickScreen::animateCameraToSegment(int segment, double duration, double delay) {
    pickLevel().animateToSegment(segment, duration, delay);
}

// Each slide lasts duration - phase, so those delayed by a full phase end together with the
// camera. The male pick, with 0.7, 0.5 and 0.2, moves coins and play from 0.7 to 1.2 seconds and
// back from 0.6 to 1.1.
void TennisPlayerPickScreen::animatePlayerPickIn(double duration, double delay, double phase) {
    const double time = duration - phase;

    coinDisplay_->setY(-coinDisplay_->height());
    coinDisplay_->setAlpha(0);
    coinDisplay_->setVisible(true);
    slide(*coinDisplay_, MARGIN, time, "easeOut", delay + phase).animate(ALPHA, 1);

    // Runs when the slide starts, 0.1 seconds after the same button has left the gender view, so
    // the change of icon is not seen.
    const auto dressBack = [this] { backBtn().setIcon("btn_ico_player"); };
    slide(backBtn(), backRestPosition().y, time, "easeOut", delay + phase / 2).onStart({this, dressBack});

    // initializeToGroupState leaves play at its rest place, so it is put below the stage here, at
    // the start of its slide, to have a way to rise.
    const auto dressPlay = [this] {
        playBtn().setVisible(true);
        playBtn().setIcon("btn_ico_play");
        playBtn().setY(stageHeight());
    };
    // Play is the last button to arrive, so back, too, becomes usable only now.
    const auto finish = [this] {
        setPlayAndBackEnabled(true);
        onAnimInComplete_Sig.dispatch();
    };
    slide(playBtn(), playRestPosition().y, time, "easeOut", delay + phase)
        .animate(ALPHA, 1)
        .onStart({this, dressPlay})
        .onComplete({this, finish});
}

void TennisPlayerPickScreen::animatePlayerPickOut(double duration, double delay, double phase) {
    const double time = duration - phase;
    slide(*coinDisplay_, -coinDisplay_->height(), time, "easeIn", delay + phase).animate(ALPHA, 0);
    slide(backBtn(), stageHeight(), time, "easeIn", delay + phase / 2);
    slide(playBtn(), stageHeight(), time, "easeIn", delay + phase)
        .animate(ALPHA, 0)
        .onComplete({this, [this] { onAnimOutComplete_Sig.dispatch(); }});
}

// The camera, which ends a way, is on another clock than the controls, and may arrive a frame before them.
void TennisPlayerPickScreen::stopControls() {
    for (const ruze::Button* control : {coinDisplay_.get(), &playBtn(), &backBtn()})
        displayClock().removeTweens(control);
}

// Back and play

void TennisPlayerPickScreen::onBackBtnClicked() {
    // A continued cup has no gender choice to go back to. In a new game, a press during a way
    // matches neither branch and is ignored.
    if (continuing() || state_ == PICK_GROUP)
        changeScreen(sport::ScreenID::SCREEN_MAIN_MENU);
    else if (state_ == PICK_MALE || state_ == PICK_FEMALE)
        changeState(PLAYER_TO_GROUP_ANIM);
}

void TennisPlayerPickScreen::onPlayBtnClicked() {
    // Tested first because a continued cup is also a current one and would otherwise raise the
    // question of deleting it.
    if (continuing())
        continueCup();
    else if (TCup::currentCup())
        doGameAction(DeleteCupConfirmWindow::DELETE_CUP_CONFIRM_WINDOW);
    else
        startNewCup();
}

void TennisPlayerPickScreen::startNewCup() {
    const Level& level = pickLevel();
    // The test stops at the first lock, so at most one offer opens; after buying, play has to be
    // pressed again.
    if (playerUnlock(level.playerPicker()) || racketUnlock(level.racketPicker())) return;

    // A picker shows nothing that the roster or the catalogue lacks.
    const sport::Player& player = *sport::PlayerPresets::getPlayer(level.playerPicker().playerID());
    const Racket& racket = *RacketPresets::getRacket(level.racketPicker().racketID());
    ruze::DataStorage& common = TennisUserData::current().commonData();
    common.set(sport::UserDataPID::spSelectedPlayerID, player.ID());
    common.set(TUserDataPID::spPickedRacket, racket.ID());
    common.flushData();
    prepareCup(player, racket);
    changeScreen(TennisResultsScreen::TENNIS_RESULTS_SCREEN);
}

void TennisPlayerPickScreen::continueCup() {
    RacketPicker& picker = pickLevel().racketPicker();
    // The player is not checked here, since the cup already has one.
    if (racketUnlock(picker)) return;
    TCup::currentCup()->setRacketID(picker.racketID());
    changeScreen(TennisResultsScreen::TENNIS_RESULTS_SCREEN);
}

void TennisPlayerPickScreen::prepareCup(const sport::Player& player, const Racket& racket) {
    std::vector<std::string> players = TCup::pickRandomPlayers(player.groupID(), CUP_OPPONENTS, player.ID());
    players.insert(players.begin(), player.ID());
    const auto cup = make<TCup>(TCup::DEFAULT_ID);
    cup->initializeCup(TCup::CUP_8_PLAYERS, CUP_SETS_TO_WIN, CUP_GAMES_TO_WIN, players, player.ID(), racket.ID());
    TCup::setCurrentCup(cup);
}

bool TennisPlayerPickScreen::playerUnlock(sport::QelPlayerSelect& playerSelect) {
    return offerPlayerUnlock(*this, playerSelect, {this, [this] { pickLevel().playerPicker().updateStatsDisplay(); }});
}

bool TennisPlayerPickScreen::racketUnlock(ARacketPicker& racketPicker) {
    return offerRacketUnlock(*this, racketPicker, {this, [this] { pickLevel().racketPicker().updateStatsDisplay(); }});
}

void TennisPlayerPickScreen::onDeleteCupResult(int answer, const Value&) {
    // Only the cup goes; a new one is not started, and play has to be pressed once more for that.
    if (answer == DeleteCupConfirmWindow::ANSWER_YES) TCup::deleteCurrentCup();
}

} // namespace tennis
