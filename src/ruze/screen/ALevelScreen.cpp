/*
 * Hosts a level that belongs to the engine and not to the screen, which is why hiding, drawing and
 * key events are passed to it by hand. An activation creates the level, connects to it and hands
 * it to the engine as a future state. When the level reports that it is initialised, it becomes
 * the engine's current state and the activation is reported complete. The level starts only when
 * the whole screen change has ended, and deactivation puts a blank state in its place.
 */
#include "ruze/screen/ALevelScreen.h"

#include "platform/display/RenderTexture.h"
#include "ruze/QelEngine.h"
#include "ruze/levels/ALevel.h"
#include "ruze/screen/ScreenNavID.h"

namespace ruze {

void ALevelScreen::onDispose() {
    onActivationComplete_Sig.removeAll();
    activationParams_ = {};
    Screen::onDispose();
}

// The number is recorded before the lookup, so it changes even when getLevel answers null.
Ref<ALevel> ALevelScreen::createLevel(const Value& params) {
    currentLevelNumber_ = params["level"].intOr(0);
    return getLevel(currentLevelNumber_);
}

Ref<ALevel> ALevelScreen::getLevel(int) { return nullptr; }

Signal<>* ALevelScreen::activateScreen(const Value& params) {
    // Stored first, so that an override of createLevel or preInitializeLevel can already read
    // activationParams().
    activationParams_ = params;
    Screen::activateScreen(params);

    const Ref<ALevel> level = createLevel(params);
    // Assigned before the null test, so a failed creation also forgets the level of the visit
    // before. The reference is weak: until the engine has the level, the local Ref keeps it alive.
    level_ = level;
    if (!level) {
        dispatchGameEvent(*this, ScreenNavID::CHANGE_SCREEN,
                          Value::map({{ScreenNavID::SCREEN_KEY, ScreenNavID::SCREEN_PREVIOUS}}));
        return nullptr;
    }
    // Both connections and preInitializeLevel must come before setFutureState, after which the
    // level may begin to build. ScreenManager connects to the returned signal only after this
    // method returns, so the level has to initialise later than this call.
    level->onStateInitialized_Sig.addOnce(this, &ALevelScreen::onStateReady);
    level->onGameEvent_Sig.add(this, &ALevelScreen::processGameEvent);
    preInitializeLevel(params);
    engine().setFutureState(level);
    return &onActivationComplete_Sig;
}

void ALevelScreen::onStateReady() {
    engine().setState(level_.get());
    // A step of no time, taken before the dispatch because a listener may capture the level for a
    // transition straight away.
    level_->update(0);
    onActivationComplete_Sig.dispatch();
}

void ALevelScreen::deactivateScreen() {
    // The base goes first, so listeners of onDeactivated_Sig run before the engine lets go of the
    // level.
    Screen::deactivateScreen();
    // A screen that deactivates itself while it is being built must leave another screen's level running.
    if (level_) engine().setState(make<platform::State>());
}

void ALevelScreen::hideScreen() {
    Screen::hideScreen();
    if (level_) level_->setVisible(false);
}

void ALevelScreen::showScreen() {
    Screen::showScreen();
    if (level_) level_->setVisible(true);
}

void ALevelScreen::renderToTexture(platform::RenderTexture& texture) {
    if (level_) texture.draw(*level_);
    Screen::renderToTexture(texture);
}

void ALevelScreen::onTransitionStart() {
    if (level_) {
        level_->setVisible(false);
        engine().setPlaying(false);
    }
    Screen::onTransitionStart();
}

void ALevelScreen::onScreenReady() {
    if (level_) {
        // onTransitionStart has hidden the level, so it is shown again before it starts.
        level_->setVisible(true);
        level_->startLevel();
    }
    Screen::onScreenReady();
}

bool ALevelScreen::onMobileKeyPropagate(platform::KeyEvent& event) {
    if (windowConsumesKey(event)) return false;
    if (level_ && !level_->onMobileKeyPropagate(event)) return false;
    return onMobileKeyPressed(event);
}

void ALevelScreen::onMobileDeactivate() {
    Screen::onMobileDeactivate();
    if (level_) level_->onMobileDeactivate();
}

void ALevelScreen::onMobileActivate() {
    Screen::onMobileActivate();
    if (level_) level_->onMobileActivate();
}

} // namespace ruze
