/*
 * Prepares a split-screen match by letting each side pick a control layout and by charging the
 * fee. A layout button leads through chooseControls and doGameAction to the controls window, and
 * closing that window refreshes both buttons from the user data. The fee runs from askForFee
 * through the buy window's answer to startMatch, which a subclass implements.
 */
#include "sport/screen/TwoPlayerSetupScreen.h"

#include "platform/runtime/KeyEvent.h"
#include "sport/controls/ControlsLayout.h"
#include "sport/controls/LayoutButton.h"
#include "sport/display/Skin.h"
#include "sport/gameData/Currency.h"
#include "sport/gameData/UserData.h"
#include "sport/window/ControlsWindow.h"

namespace sport {
namespace {

/// From the stage's bottom edge to that of a layout button.
constexpr int LAYOUT_BUTTON_LIFT = 100;
constexpr double CONTROLS_BARRIER_ALPHA = 0.8;

// A saved layout that isLive rejects is overwritten with STACKED in the user data itself. Each
// side is checked separately, so one side's valid choice survives a repair of the other's.
void repairSavedLayouts() {
    UserData& saved = UserData::current();
    if (!ControlsLayout::isLive(saved.savedMP1ControlsLayout()))
        saved.setSavedMP1ControlsLayout(ControlsLayout::STACKED);
    if (!ControlsLayout::isLive(saved.savedMP2ControlsLayout()))
        saved.setSavedMP2ControlsLayout(ControlsLayout::STACKED);
}

} // namespace

void TwoPlayerSetupScreen::construct() {
    SetupScreen::construct();
    playBtn().setIcon("btn_ico_play");
    backBtn().setIcon("btn_ico_mainmenu");

    mp1LayoutBtn_ = addLayoutButton(ControlsWindow::MULTI_PLAYER_CONTROLS_1);
    // addLayoutButton puts a button at the left margin, so this one is moved to the right and the
    // second stays where it was put.
    mp1LayoutBtn_->setX(stageWidth() - mp1LayoutBtn_->width() - MARGIN);
    mp2LayoutBtn_ = addLayoutButton(ControlsWindow::MULTI_PLAYER_CONTROLS_2);
    // The repair has to come before the buttons read the saved layouts, or they would be given one
    // that is no longer live.
    repairSavedLayouts();
    showSavedLayouts();
}

Ref<LayoutButton> TwoPlayerSetupScreen::addLayoutButton(const std::string& controlsType) {
    const auto button =
        addChild(makeButton<LayoutButton>({.texture = "btn_flag_bg1",
                                           .buttonID = controlsType,
                                           .releaseCallback = {this, &TwoPlayerSetupScreen::chooseControls}}));
    // Measured up from the bottom: with a stage height of 480 and a button height of 60, y = 480 -
    // 100 - 60 = 320.
    button->setPosition(MARGIN, stageHeight() - LAYOUT_BUTTON_LIFT - button->height());
    registerActiveObject(button);
    return button;
}

void TwoPlayerSetupScreen::showSavedLayouts() {
    mp1LayoutBtn_->setLayout(UserData::current().savedMP1ControlsLayout());
    mp2LayoutBtn_->setLayout(UserData::current().savedMP2ControlsLayout());
}

void TwoPlayerSetupScreen::chooseControls(const std::string& buttonID, const Value&) {
    // Going through the action gives a click and a direct SHOW_CONTROLS request the same path to
    // the window.
    doGameAction(SHOW_CONTROLS, Value::map({{ControlsWindow::CONTROLS_KEY, buttonID}}));
}

bool TwoPlayerSetupScreen::doGameAction(const std::string& action, const Value& params) {
    if (action != SHOW_CONTROLS) return SetupScreen::doGameAction(action, params);
    openExternalWindow(make<ControlsWindow>(params[ControlsWindow::CONTROLS_KEY].asText(), CONTROLS_BARRIER_ALPHA));
    return true;
}

void TwoPlayerSetupScreen::onExternalWindowClosed() {
    SetupScreen::onExternalWindowClosed();
    // This relies on openedExtWindow() still giving the closed window after the base has handled
    // the closing. Other windows, such as the store, leave the layout buttons as they are.
    if (dynamic_cast<ControlsWindow*>(openedExtWindow())) showSavedLayouts();
}

bool TwoPlayerSetupScreen::isBackKey(int keyCode) const {
    return keyCode == platform::KeyCode::HOME || SetupScreen::isBackKey(keyCode);
}

void TwoPlayerSetupScreen::onBackBtnClicked() { changeScreen(ScreenID::SCREEN_MAIN_MENU); }

Ref<BuyConfirmationWindow> TwoPlayerSetupScreen::createBuyWindow(const BuyConfirmationWindow::Params& offer) {
    return make<BuyConfirmationWindow>(offer);
}

void TwoPlayerSetupScreen::askForFee() {
    const Button& play = playBtn();
    // The bubble's point is centred over the button, half a button height above its top. For a
    // button at (690, 390) measuring 100 by 80, that is (740, 350).
    const Point above{play.x() + half(play.width()), play.y() - half(play.height())};
    const auto window = createBuyWindow(BuyConfirmationWindow::offer(above, MATCH_FEE, Currency::COINS));
    window->onAnswerChosen_Sig.add(this, &TwoPlayerSetupScreen::onFeeAnswer);
    openExternalWindow(window);
}

void TwoPlayerSetupScreen::onFeeAnswer(int answer, const Value&) {
    // Any answer but yes leaves the coins alone and the player on this screen.
    if (answer != BuyConfirmationWindow::ANSWER_YES) return;
    // The fee is booked as a negative addition, here -250, before the match starts, so startMatch
    // must not charge it again.
    Currency::getInstance().addCoins(-MATCH_FEE);
    startMatch();
}

} // namespace sport
