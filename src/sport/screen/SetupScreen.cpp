/*
 * Lays out the sound, play and back buttons near the stage's edges, and passes play and back
 * clicks, the back keys and the store action to hooks that a subclass implements. The buttons must
 * be built before anything asks for the rest positions, which are measured from the play button's
 * texture. Requests for other screens leave as game events through requestScreen, while the store
 * and the achievements open as external windows over this screen.
 */
#include "sport/screen/SetupScreen.h"

#include "platform/runtime/KeyEvent.h"
#include "ruze/Game.h"
#include "ruze/QelEngine.h"
#include "ruze/display/SoundButton3S.h"
#include "ruze/unlockables/AchievementManager.h"
#include "sport/display/Skin.h"
#include "sport/screen/ScreenID.h"
#include "sport/window/AchWindow.h"

namespace sport {

using platform::KeyCode;

void SetupScreen::construct() {
    ALevelScreen::construct();

    const auto soundBtn = addChild(makeSoundButton());
    soundBtn->setPosition(stageWidth() - soundBtn->width() - MARGIN, MARGIN);
    playBtn_ =
        addChild(makeButton({.texture = "btn_maly_bg1", .releaseCallback = {this, &SetupScreen::onPlayBtnClicked}}));
    // The button must already be stored in playBtn_, because playRestPosition reads its texture.
    // The back button follows because it borrows the play button's y.
    playBtn_->setPosition(playRestPosition());
    backBtn_ =
        addChild(makeButton({.texture = "btn_maly_bg1", .releaseCallback = {this, &SetupScreen::onBackBtnClicked}}));
    backBtn_->setPosition(backRestPosition());

    registerActiveObject(soundBtn);
    registerActiveObject(playBtn_);
    registerActiveObject(backBtn_);
}

bool SetupScreen::doGameAction(const std::string& action, const Value& params) {
    if (action != SHOW_STORE_WINDOW) return ALevelScreen::doGameAction(action, params);
    openExternalWindow(createStoreWindow(params));
    return true;
}

// A key that is not a back key returns true and is left untouched. For a back key the default
// action is prevented before the handler runs, and false is returned.
bool SetupScreen::onMobileKeyPressed(platform::KeyEvent& event) {
    if (!isBackKey(event.keyCode)) return true;
    event.preventDefault();
    onBackBtnClicked();
    return false;
}

bool SetupScreen::isBackKey(int keyCode) const {
    return keyCode == KeyCode::BACK || keyCode == KeyCode::MENU || keyCode == KeyCode::SEARCH;
}

int SetupScreen::stageWidth() const { return engine().stage().stageWidth(); }

int SetupScreen::stageHeight() const { return engine().stage().stageHeight(); }

// By the texture, since a button is smaller while it is pressed.
Point SetupScreen::playRestPosition() const {
    const Texture& face = *playBtn_->upState();
    return {stageWidth() - face.width() - MARGIN, stageHeight() - face.height() - MARGIN};
}

Point SetupScreen::backRestPosition() const { return {MARGIN, playRestPosition().y}; }

void SetupScreen::setPlayAndBackEnabled(bool enabled) {
    playBtn_->setEnabled(enabled);
    backBtn_->setEnabled(enabled);
}

// A control placed with shown = false has both visibility off and alpha 0, so fading it in later
// takes setVisible(true) as well as a tween of its alpha.
void SetupScreen::placeControl(DisplayObject& control, Point position, bool shown) {
    control.setPosition(position);
    control.setVisible(shown);
    control.setAlpha(shown ? 1 : 0);
}

// The tween is returned so that the caller can chain more settings onto it.
Tween& SetupScreen::slide(DisplayObject& control, double y, double duration, const char* easing, double delay) {
    return displayClock().tween(&control, duration, easing).animate(DisplayObject::Y, y).setDelay(delay);
}

void SetupScreen::changeScreen(const std::string& screenID, Value params) {
    requestScreen(*this, screenID, std::move(params));
}

// Without an achievement manager the window still opens, built without a list.
void SetupScreen::showAchievements() {
    const ruze::AchievementManager* manager = ruze::Game::achievementsManager();
    openExternalWindow(manager ? make<AchWindow>(manager->achievements()) : make<AchWindow>());
}

} // namespace sport
