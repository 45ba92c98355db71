/*
 * Builds the main menu and carries out what its buttons ask for. Buttons go through addControl,
 * which ties them to the screen's active state; most then send an action or a screen request, and
 * doGameAction turns the actions into windows or links. Each showing of the screen updates the
 * play button from the saved cup. The language button exists only when there is a choice of
 * languages, and follows later changes through the engine's signal.
 */
#include "tennis/screen/TennisMainScreen.h"

#include "platform/runtime/KeyEvent.h"
#include "ruze/Game.h"
#include "ruze/QelEngine.h"
#include "ruze/display/SoundButton3S.h"
#include "ruze/events/GameEvent.h"
#include "ruze/screen/ACreditsScreen.h"
#include "ruze/utils/locale/LocaleManager.h"
#include "sport/display/Skin.h"
#include "sport/level/BasicLevel.h"
#include "sport/level/LevelSettings.h"
#include "sport/screen/ScreenID.h"
#include "sport/window/AchWindow.h"
#include "sport/window/CloseAppConfirmWindow.h"
#include "sport/window/LanguageWindow.h"
#include "tennis/display/SignInButtons.h"
#include "tennis/gameData/TennisAchievements.h"
#include "tennis/gameData/TennisUserData.h"
#include "tennis/gameSetup/TCup.h"
#include "tennis/window/TennisInAppWindow.h"

namespace tennis {
namespace {

using platform::KeyCode;
using ruze::ACreditsScreen;
using ruze::Button;
using sport::CloseAppConfirmWindow;
using sport::LanguageWindow;
using sport::ScreenID;

constexpr int MARGIN = 10;
constexpr int TITLE_Y = 70;
constexpr int PLAY_Y = 215;
constexpr double PLAY_SCALE = 1.3;
constexpr double LOGO_SCALE = 0.7;
constexpr int LOGO_MARGIN = 15;
constexpr int LANGUAGE_GAP = 25;
/// At its own size a flag would cover the sound switch.
constexpr double FLAG_SCALE = 0.55;

} // namespace

void TennisMainScreen::construct() {
    ALevelScreen::construct();
    addCentreColumn();
    addLeftCorners();
    addSettingsButtons();
    const Stage& stage = engine().stage();
    addChild(make<SignInButtons>())->setPosition(stage.stageWidth() - MARGIN, stage.stageHeight() - MARGIN);
    deactivateScreen();
    hideScreen();
}

// Returns a plain reference to a button that the screen holds as its child, so callers can go on
// to scale and place it.
Button& TennisMainScreen::addControl(const Ref<Button>& button) {
    registerActiveObject(addChild(button));
    return *button;
}

// The play button is placed before the two-player button, which hangs below its bounds and so
// moves along with PLAY_Y and PLAY_SCALE.
void TennisMainScreen::addCentreColumn() {
    const int stageWidth = engine().stage().stageWidth();
    const auto title = addChild(ruze::makeImage("title"));
    title->setPosition(half(stageWidth) - half(title->width()), TITLE_Y);

    playBtn_ = &addControl(sport::makeScreenButton("btn_maly_bg1", "btn_ico_play", ScreenID::PLAYER_PICK));
    // Scaled before its width is read, so that the centring uses the final size: 100 wide becomes
    // 130, and on a stage of 800 the button gets x 335.
    playBtn_->setScale(PLAY_SCALE);
    playBtn_->setPosition(half(stageWidth - playBtn_->width()), PLAY_Y);

    Button& twoPlayers =
        addControl(sport::makeScreenButton("btn_maly_bg1", "btn_ico_multiplayer", ScreenID::MULTIPLAYER_SETUP));
    twoPlayers.setPosition(half(stageWidth - twoPlayers.width()), playBtn_->bounds().bottom() + MARGIN);
}

void TennisMainScreen::addLeftCorners() {
    // Leaves the game directly through exitApp, whereas the back key goes through the confirmation
    // window.
    Button& close = addControl(make<Button>(Button::Params{
        .texture = "btn_maly_bg1", .icon = "btn_ico_cancel", .releaseCallback = {this, [] { exitApp(); }}}));
    close.setPosition(MARGIN, MARGIN);
    addControl(sport::makeScreenButton(nullptr, "btn_ico_credits", ScreenID::SCREEN_CREDITS))
        .setPosition(MARGIN, close.bounds().bottom() + MARGIN);

    // The ID arrives as an action in doGameAction, which records the click and then opens the
    // link.
    Button& logo =
        addControl(make<Button>(Button::Params{.icon = "qel_logo600x600", .buttonID = ACreditsScreen::QEL_WEB}));
    logo.setScale(LOGO_SCALE);
    // Placed by its scaled height, which is why the scale comes first.
    logo.setPosition(LOGO_MARGIN, engine().stage().stageHeight() - logo.height() - LOGO_MARGIN);
}

void TennisMainScreen::addSettingsButtons() {
    const int stageWidth = engine().stage().stageWidth();
    Button& sound = addControl(sport::makeSoundButton(nullptr));
    // Flush with the right edge of the stage, without a margin.
    sound.setX(stageWidth - sound.width());

    // With fewer than two languages languageBtn_ stays null. The signal isn't connected either, so
    // onLanguageChanged can't run without its button.
    if (engine().localeManager()->loadedLocales().size() < 2) return;
    // The chain knows which language is shown, even when the saved one is no longer in the package.
    const Ref<Texture> flag = LanguageWindow::flagOf(engine().localeManager()->localeChain().front());
    languageBtn_ = &addControl(sport::makeButton({.texture = flag, .buttonID = LanguageWindow::LANGUAGE_WINDOW}));
    languageBtn_->setScale(FLAG_SCALE);
    // Leaves room for the sound switch: on a stage of 800 with a switch of 60, the flag starts at
    // 655 and the switch at 740. A flag no wider than the switch thus keeps at least LANGUAGE_GAP
    // between them.
    languageBtn_->setPosition(stageWidth - 2 * sound.width() - LANGUAGE_GAP, MARGIN);
    engine().onLocaleChanged_Sig.add(this, &TennisMainScreen::onLanguageChanged);
}

void TennisMainScreen::onLanguageChanged(const std::string& langID) {
    languageBtn_->setTexture(LanguageWindow::flagOf(langID));
    sport::styleButton(*languageBtn_);
}

// The menu needs a level only as a backdrop, so it takes settings for no match and ignores the
// params.
Ref<ruze::ALevel> TennisMainScreen::createLevel(const Value&) {
    return make<sport::BasicLevel>(this, sport::LevelSettings::getLevelSettings(sport::LevelSettings::MATCH_NONE));
}

// Done at each showing because a cup may have begun or ended since the last one. The erase matters
// as much as the set: without it, the button would go on asking to continue a cup that is over.
void TennisMainScreen::showScreen() {
    ALevelScreen::showScreen();
    if (TCup::currentCup())
        playBtn_->params().set(ScreenID::MODE_KEY, ScreenID::CONTINUE_MODE);
    else
        playBtn_->params().erase(ScreenID::MODE_KEY);
}

bool TennisMainScreen::doGameAction(const std::string& action, const Value& params) {
    // Only recorded here; the action still runs on to openQelLink below, which opens the page. The
    // other branches end in true, and an action that neither the links nor the base class know
    // gives the base's answer.
    if (action == ACreditsScreen::QEL_WEB) recordLogoClick();

    if (action == sport::SHOW_STORE_WINDOW)
        openExternalWindow(make<TennisInAppWindow>(params));
    else if (action == LanguageWindow::LANGUAGE_WINDOW)
        openExternalWindow(make<LanguageWindow>());
    else if (action == CloseAppConfirmWindow::CLOSE_APP_CONFIRM_WINDOW)
        CloseAppConfirmWindow::ask(*this);
    else if (action == ruze::GameEvent::SHOW_ACHIEVEMENTS_WINDOW)
        openExternalWindow(make<sport::AchWindow>(ruze::Game::achievementsManager()->achievements()));
    else
        return ACreditsScreen::openQelLink(action) || ALevelScreen::doGameAction(action, params);
    return true;
}

void TennisMainScreen::recordLogoClick() {
    ruze::DataStorage& stats = TennisUserData::current().globalStats();
    stats.set(sport::UserDataGlobalPID::zorazaroLogoClicked, true);
    // Written out at once, before the link is opened and may take the player out of the game.
    stats.flushData();
    TennisAchievements::check(TennisAchievements::CUSTOM_ON_DEMAND_CHECK);
}

// Keys other than back and home are left alone and give true. For these two the platform's own
// reaction is prevented first, then an open window is closed; only when there is none does the
// question about closing the game appear, with false as the result.
bool TennisMainScreen::onMobileKeyPressed(platform::KeyEvent& event) {
    if (event.keyCode != KeyCode::BACK && event.keyCode != KeyCode::HOME) return true;
    event.preventDefault();
    if (openedExtWindow()) {
        closeExternalWindow();
        return true;
    }
    doGameAction(CloseAppConfirmWindow::CLOSE_APP_CONFIRM_WINDOW);
    return false;
}

void TennisMainScreen::exitApp() { CloseAppConfirmWindow::exitGame(); }

} // namespace tennis
