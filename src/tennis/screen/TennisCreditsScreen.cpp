/*
 * Builds the credits page and handles what is tapped on it. The link buttons carry their action as
 * button ID; doGameAction opens the custom game's page itself and hands other actions to the base
 * class, while onLinkOpened records a visit through the logo. The version label doubles as a
 * switch for the display's statistics. The layout is computed once, from the stage size at
 * initialization.
 */
#include "tennis/screen/TennisCreditsScreen.h"

#include "platform/display/Display.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "ruze/QelEngine.h"
#include "ruze/utils/GridAlign.h"
#include "sport/display/Skin.h"
#include "sport/level/Scenery.h"
#include "sport/screen/ScreenID.h"
#include "tennis/gameData/TennisAchievements.h"
#include "tennis/gameData/TennisUserData.h"

namespace tennis {
namespace {

using platform::Settings;
using ruze::Button;
using sport::ScreenID;

constexpr int MARGIN = 10;
constexpr int MENU_BUTTON_X = 20;
constexpr int LOGO_Y = 100;
constexpr int LINKS_ABOVE_BOTTOM = 90;
constexpr int CREDIT_WIDTH = 300;

// The action becomes the ID of the button, so it has to be one that doGameAction or the base class
// understands.
struct Link {
    const char* action;
    const char* icon;
};
/// From right to left.
constexpr Link LINKS[]{
    {TennisCreditsScreen::QEL_PLAY, "qel_social_qelplayHD"},
    {TennisCreditsScreen::QEL_GOOGLE_PLUS, "qel_social_googleHD"},
    {TennisCreditsScreen::QEL_YOUTUBE, "qel_social_youtubeHD"},
    {TennisCreditsScreen::QEL_TWITTER, "qel_social_twitterHD"},
    {TennisCreditsScreen::QEL_FACEBOOK, "qel_social_facebookHD"},
    {TennisCreditsScreen::CUSTOM_GAME_LINK, "qel_social_wobbet"},
};

} // namespace

// The background goes in first so that the rest lies in front of it. The screen ends up inactive
// and hidden, and only after the buttons have been registered.
void TennisCreditsScreen::initialize() {
    setUpBackground();
    addMenuButton();
    addLinks();
    addVersionLabel();
    addMusicCredit();
    deactivateScreen();
    hideScreen();
}

// Untouchable, so that the scenery takes no touches itself.
void TennisCreditsScreen::setUpBackground() { addChild(sport::Scenery::createStill())->setTouchable(false); }

void TennisCreditsScreen::addMenuButton() {
    const auto button =
        addChild(sport::makeButton({.texture = "btn_maly_bg1",
                                    .icon = "btn_ico_mainmenu",
                                    .gameAction = ScreenID::CHANGE_SCREEN,
                                    .params = Value::map({{ScreenID::SCREEN_KEY, ScreenID::SCREEN_MAIN_MENU}})}));
    // Measured from the bottom by the button's own height: on a stage 600 high, a button of 80
    // gets y 510.
    button->setPosition(MENU_BUTTON_X, engine().stage().stageHeight() - button->height() - MARGIN);
    registerActiveObject(button);
}

void TennisCreditsScreen::addLinks() {
    const Stage& stage = engine().stage();
    // Links and logo share this path, so each of them is registered and switched on and off with
    // the screen.
    const auto addLink = [this](const Link& link) {
        const auto button = addChild(make<Button>(Button::Params{.icon = link.icon, .buttonID = link.action}));
        registerActiveObject(button);
        return button;
    };
    const auto logo = addLink({QEL_WEB, "qel_logo600x600"});
    // On a stage 800 wide, a logo of 200 gets x 300, which centres it.
    logo->setPosition(half(stage.stageWidth()) - half(logo->width()), LOGO_Y);

    std::vector<Ref<Button>> row;
    for (const Link& link : LINKS) row.push_back(addLink(link));
    // The count is taken from the table, so another entry in LINKS needs no change here.
    ruze::GridAlign::right2Left(row, std::size(LINKS), stage.stageWidth() - MARGIN,
                                stage.stageHeight() - LINKS_ABOVE_BOTTOM, MARGIN, MARGIN);
}

// The box has a fixed size, and the text is aligned to its right and bottom, so a short version
// number still sits in the corner.
void TennisCreditsScreen::addVersionLabel() {
    const auto label = addChild(sport::makeText({.width = 100,
                                                 .height = 25,
                                                 .text = "v " + engine().GAME_VERSION,
                                                 .fontSize = 14,
                                                 .bold = true,
                                                 .hAlign = HAlign::RIGHT,
                                                 .vAlign = VAlign::BOTTOM}));
    const Stage& stage = engine().stage();
    label->setPosition(stage.stageWidth() - label->width() - MARGIN, stage.stageHeight() - label->height() - MARGIN);
    label->addEventListener(TouchEvent::TOUCH, this, &TennisCreditsScreen::onVersionTouched);
}

void TennisCreditsScreen::addMusicCredit() {
    const auto credit = addChild(sport::makeText(
        {.width = CREDIT_WIDTH, .height = 56, .text = Settings::text("credits.music"), .fontSize = 19}));
    const auto licence = addChild(sport::makeText(
        {.width = CREDIT_WIDTH, .height = 50, .text = Settings::text("credits.musicLicence"), .fontSize = 12}));
    // Both texts share one width and therefore one left edge. The licence starts where the
    // credit's box ends: with the margin of 10 and a height of 56, that is y 66.
    credit->setPosition(engine().stage().stageWidth() - CREDIT_WIDTH - MARGIN, MARGIN);
    licence->setPosition(credit->x(), credit->bounds().bottom());
}

void TennisCreditsScreen::onVersionTouched(TouchEvent& event) {
    // Only the start of a touch counts; reacting to its later phases too would flip the switch
    // again within one tap.
    if (!event.getTouch(this, TouchPhase::BEGAN)) return;
    platform::Display& display = *platform::Display::current();
    display.setShowStats(!display.showStats());
}

// True tells the caller that the action was handled. The params matter only to the base class, as
// the custom link takes its address from the text settings.
bool TennisCreditsScreen::doGameAction(const std::string& action, const Value& params) {
    if (action != CUSTOM_GAME_LINK) return ACreditsScreen::doGameAction(action, params);
    platform::Runtime::current().openUrl(Settings::text("links.customGame"));
    return true;
}

void TennisCreditsScreen::onLinkOpened(const std::string& linkID) {
    if (linkID != QEL_WEB) return;
    // The flag is set before the check, so that the check can already find it.
    TennisUserData::current().globalStats().set(sport::UserDataGlobalPID::zorazaroLogoClicked, true);
    TennisAchievements::check(TennisAchievements::CUSTOM_ON_DEMAND_CHECK);
}

// Back closes an open window and stays on this page. Any other key requests the menu even while a
// window is open, and so does back without one. The result is false in each case.
bool TennisCreditsScreen::onMobileKeyPressed(platform::KeyEvent& event) {
    if (event.keyCode == platform::KeyCode::BACK && openedExtWindow())
        closeExternalWindow();
    else
        sport::requestScreen(*this, ScreenID::SCREEN_MAIN_MENU);
    return false;
}

} // namespace tennis
