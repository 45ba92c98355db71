/*
 * Lays out the main menu and answers its actions and keys. construct places a title, two buttons
 * that lead to other screens, and a row of controls along the top, then leaves the screen inactive
 * and hidden. The level behind it is made with settings for no match. Store and achievement
 * requests arrive as named actions and open an external window here, while the hardware keys
 * either close such a window or ask about leaving.
 */
#include "team/screen/MenuScreen.h"

#include "platform/runtime/KeyEvent.h"
#include "platform/runtime/Settings.h"
#include "ruze/Game.h"
#include "ruze/QelEngine.h"
#include "ruze/display/SoundButton3S.h"
#include "ruze/events/GameEvent.h"
#include "ruze/unlockables/AchievementManager.h"
#include "sport/display/Skin.h"
#include "sport/level/BasicLevel.h"
#include "sport/level/LevelSettings.h"
#include "sport/screen/ScreenID.h"
#include "sport/window/AchWindow.h"
#include "sport/window/CloseAppConfirmWindow.h"
#include "team/window/InAppWindow.h"

namespace team {
namespace {

using platform::KeyCode;
using sport::CloseAppConfirmWindow;
using sport::ScreenID;

constexpr double MARGIN = 10;
constexpr double TITLE_Y = 90;
constexpr double TITLE_WIDTH = 600;
constexpr double TITLE_HEIGHT = 80;
constexpr double TITLE_FONT_SIZE = 56;
constexpr double PLAY_Y = 215;
constexpr double PLAY_SCALE = 1.3;

} // namespace

void MenuScreen::construct() {
    ALevelScreen::construct();
    const double width = engine().stage().stageWidth();

    const auto title = addChild(sport::makeText({.width = TITLE_WIDTH,
                                                 .height = TITLE_HEIGHT,
                                                 .text = platform::Settings::text("teamShare.inviteTitle"),
                                                 .fontSize = TITLE_FONT_SIZE,
                                                 .color = platform::Color(0xffd23f),
                                                 .autoScale = true}));
    // Centred by the fixed box width, not by the width of the translated text, which may be scaled
    // to fit.
    title->setPosition(half(width - TITLE_WIDTH), TITLE_Y);

    const auto cup = addChild(sport::makeScreenButton("btn_maly_bg1", "btn_ico_play", ScreenID::PLAYER_PICK));
    // The scale comes before the placing, because both the centring and the button below read this
    // button's size.
    cup->setScale(PLAY_SCALE);
    cup->setPosition(half(width - cup->width()), PLAY_Y);
    const auto twoPlayers =
        addChild(sport::makeScreenButton("btn_maly_bg1", "btn_ico_multiplayer", ScreenID::MULTIPLAYER_SETUP));
    // Hangs from the bottom edge of the button above, so a change to PLAY_Y or PLAY_SCALE moves
    // both.
    twoPlayers->setPosition(half(width - twoPlayers->width()), cup->bounds().bottom() + MARGIN);

    const auto close =
        addChild(sport::makeButton({.texture = "btn_maly_bg1",
                                    .icon = "btn_ico_cancel",
                                    .releaseCallback = {this, [this] { CloseAppConfirmWindow::ask(*this); }}}));
    close->setPosition(MARGIN, MARGIN);
    const auto sound = addChild(sport::makeSoundButton());
    sound->setPosition(width - sound->width() - MARGIN, MARGIN);
    const auto coins = addChild(sport::makeCoinCounter());
    // Placed from the close button's right edge, so the close button must have its position first.
    coins->setPosition(close->bounds().right() + MARGIN, MARGIN);

    for (DisplayObject* control : std::initializer_list<DisplayObject*>{cup, twoPlayers, close, sound, coins})
        registerActiveObject(control);
    deactivateScreen();
    hideScreen();
}

Ref<ruze::ALevel> MenuScreen::createLevel(const Value&) {
    return make<sport::BasicLevel>(this, sport::LevelSettings::getLevelSettings(sport::LevelSettings::MATCH_NONE));
}

bool MenuScreen::doGameAction(const std::string& action, const Value& params) {
    // True tells the caller that the action has been dealt with; actions not named here go on to
    // the base class.
    if (action == sport::SHOW_STORE_WINDOW) {
        openExternalWindow(make<InAppWindow>(params));
        return true;
    }
    if (action == ruze::GameEvent::SHOW_ACHIEVEMENTS_WINDOW) {
        const ruze::AchievementManager* manager = ruze::Game::achievementsManager();
        // Without an achievement manager the window still opens, only without a list.
        openExternalWindow(manager ? make<sport::AchWindow>(manager->achievements()) : make<sport::AchWindow>());
        return true;
    }
    return ALevelScreen::doGameAction(action, params);
}

bool MenuScreen::onMobileKeyPressed(platform::KeyEvent& event) {
    // Other keys pass through untouched and return true. The two handled ones return false after
    // their default reaction has been prevented.
    if (event.keyCode != KeyCode::BACK && event.keyCode != KeyCode::HOME) return true;
    event.preventDefault();
    // An open window takes the key first, so leaving from there needs one press to close it and
    // another to bring up the question.
    if (openedExtWindow())
        closeExternalWindow();
    else
        CloseAppConfirmWindow::ask(*this);
    return false;
}

} // namespace team
