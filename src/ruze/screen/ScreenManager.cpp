/*
 * Carries out one screen change at a time, with incoming_ holding the target until it replaces
 * active_. Without a transition, the old screen is deactivated, the new one activated, and the old
 * one taken down once the new one is ready. With a transition, the old screen is captured and
 * taken down first, the new one is activated on a later onEnterFrameUpdate, then captured, and the
 * animation runs between the two pictures. Both paths meet in onIncomingScreenReady and end in
 * completeChange.
 */
#include "ruze/screen/ScreenManager.h"

#include "platform/core/Turn.h"
#include "platform/display/Display.h"
#include "ruze/screen/Screen.h"
#include "ruze/screen/ScreenNavID.h"
#include "ruze/screen/transitions/TransitionManager.h"

namespace ruze {
namespace {

void keepStatisticsOnTop() {
    platform::Display& display = *platform::Display::current();
    // Toggles only what is already shown, so hidden statistics stay hidden.
    if (!display.showStats()) return;
    display.setShowStats(false);
    display.setShowStats(true);
}

} // namespace

ScreenManager::ScreenManager(Stage& stage) : stage_(&stage) {}

void ScreenManager::construct() {
    Object::construct();
    transitionManager_ = make<TransitionManager>(*stage_);
    // The order of adding sets the depth: the over-screen layer lies above the screens. The
    // transition manager joins the screen layer only while a transition runs.
    screenLayer_ = stage_->addChild(make<Sprite>());
    overScreenLayer_ = stage_->addChild(make<Sprite>());
}

void ScreenManager::onDispose() {
    disposeAndReset(incoming_.screen);
    disposeAndReset(active_.screen);
    // The map is emptied before the loop, so nothing that a disposal triggers can alter what is
    // being iterated.
    for (const auto& [name, screen] : std::exchange(persistentScreens_, {})) screen->dispose();
    onFlyScreens_.clear();
    previousScreenParams_ = changeScreenParams_ = {};
    transitionManager_->dispose();
    screenLayer_->dispose();
    overScreenLayer_->dispose();
    Object::onDispose();
}

void ScreenManager::registerPersistentScreen(const std::string& name, const Ref<Screen>& screen) {
    screen->onGameEvent_Sig.add(this, &ScreenManager::onScreenGameEvent);
    persistentScreens_[name] = screen;
}

void ScreenManager::registerOnFlyScreen(const std::string& name, ScreenFactory factory) {
    onFlyScreens_[name] = std::move(factory);
}

void ScreenManager::onScreenGameEvent(const std::string& action, bool bubbles, const Value& params) {
    if (!doGameAction(action, params) && bubbles) onGameEvent_Sig.dispatch(action, bubbles, params);
}

bool ScreenManager::doGameAction(const std::string& action, const Value& params) {
    if (action != ScreenNavID::CHANGE_SCREEN) return false;
    // A request without a target text changes nothing but still counts as consumed. The whole
    // params map goes on to the new screen, including the "screen" entry.
    if (const auto target = params[ScreenNavID::SCREEN_KEY].optionalText()) changeScreenTo(*target, params);
    return true;
}

void ScreenManager::changeScreenTo(const std::string& screenName, const Value& params) {
    const bool back = screenName == ScreenNavID::SCREEN_PREVIOUS;
    // A copy, because previousScreenName_ is overwritten below. It is empty when "scr_prev" is
    // asked for with nothing to go back to, and the next line drops that request.
    const std::string target = back ? previousScreenName_ : screenName;
    if (isChanging() || target.empty() || target == active_.name) return;
    // Comes before any field is changed, so an unknown name leaves the manager as it was.
    std::optional<Visit> visit = beginVisit(target);
    if (!visit) return;

    incoming_ = std::move(*visit);
    previousScreenName_ = active_.name;
    // Going back keeps the stored params. If "scr_lvls" opens "scr_level" with level 3, "scr_prev"
    // returns to "scr_lvls" with those same params, and a second "scr_prev" opens "scr_level" with
    // level 3 again.
    if (!back) previousScreenParams_ = params;
    changeScreenParams_ = previousScreenParams_;

    if (const auto presetID = transitionTo(target)) return beginTransition(*presetID);
    if (active_.screen) active_.screen->deactivateScreen();
    onEnterFrameUpdate();
}

std::optional<ScreenManager::Visit> ScreenManager::beginVisit(const std::string& name) {
    if (const auto factory = onFlyScreens_.find(name); factory != onFlyScreens_.end()) {
        // The factory must not answer null. Each visit gets a new screen, so the listener is
        // connected here and not at registration.
        const Ref<Screen> screen = factory->second();
        screen->onGameEvent_Sig.add(this, &ScreenManager::onScreenGameEvent);
        return Visit{name, screen, true};
    }
    if (const auto kept = persistentScreens_.find(name); kept != persistentScreens_.end())
        return Visit{name, kept->second, false};
    return std::nullopt;
}

std::optional<std::string> ScreenManager::transitionTo(const std::string& name) const {
    // The first screen has nothing to change from, so it appears at once.
    if (!active_.screen) return std::nullopt;
    const auto presetID = transitionManager_->getScreen2ScreenTransition(active_.name, name);
    const TransitionPreset* preset = presetID ? transitionManager_->getTransitionPreset(*presetID) : nullptr;
    // A preset without a transition would never report its end.
    return preset && preset->transition ? presetID : std::nullopt;
}

void ScreenManager::beginTransition(const std::string& presetID) {
    updateCallEnabled_ = true;
    transitioning_ = true;
    transitionManager_->setTransition(presetID);
    transitionManager_->resetAnimation();
    // The capture has to precede deactivateScreen, which in an ALevelScreen takes the level away
    // from the engine. active_ keeps its name and reference until completeChange, even though the
    // screen is retired here.
    transitionManager_->renderToFirstTexture(*active_.screen);
    screenLayer_->addChild(transitionManager_);
    screenLayer_->removeChild(active_.screen);
    active_.screen->deactivateScreen();
    retireActiveScreen();
    keepStatisticsOnTop();
}

void ScreenManager::onEnterFrameUpdate() {
    // isChanging() stays true while the new screen loads, so a caller must go by
    // updateCallEnabled(), or the screen would be activated twice.
    updateCallEnabled_ = false;
    if (!isChanging()) return;
    if (Signal<>* ready = incoming_.screen->activateScreen(std::exchange(changeScreenParams_, {})))
        ready->addOnce(this, &ScreenManager::onIncomingScreenReady);
    else
        onIncomingScreenReady();
}

void ScreenManager::onIncomingScreenReady() {
    if (transitioning_) return playTransition();
    showIncomingScreen();
    // Only now does the old screen go, so it stays in view while the new one loads.
    if (active_.screen) retireActiveScreen();
    completeChange();
}

void ScreenManager::playTransition() {
    Screen& screen = *incoming_.screen;
    // The new screen is on the layer only for its capture, then hidden and removed until the
    // animation has ended.
    screenLayer_->addChild(&screen);
    screen.onTransitionRender();
    transitionManager_->renderToSecondTexture(screen);
    screen.onTransitionStart();
    screenLayer_->removeChild(&screen);
    // Connected before the start, since a transition can complete inside startAnimation, as
    // ATransition's subclasses do for an unknown mode.
    transitionManager_->onTransitionComplete_Sig.addOnce(this, &ScreenManager::onTransitionComplete);
    transitionManager_->startAnimation();
}

void ScreenManager::onTransitionComplete() {
    showIncomingScreen();
    screenLayer_->removeChild(transitionManager_);
    completeChange();
}

void ScreenManager::showIncomingScreen() {
    screenLayer_->addChild(incoming_.screen);
    incoming_.screen->showScreen();
    keepStatisticsOnTop();
}

void ScreenManager::retireActiveScreen() {
    screenLayer_->removeChild(active_.screen);
    active_.screen->hideScreen();
    if (active_.onTheFly) active_.screen->dispose();
}

void ScreenManager::completeChange() {
    // Should the hook fail, the change still ends, or no screen could ever be left again.
    platform::Turn::guarded("screen change", [this] { incoming_.screen->onScreenReady(); });
    active_ = std::exchange(incoming_, {});
    transitioning_ = false;
}

bool ScreenManager::onMobileKeyPressed(platform::KeyEvent& event) {
    // The active screen has already been retired and the new one is not ready, so neither may
    // receive the key.
    if (transitioning_) return false;
    return !active_.screen || active_.screen->onMobileKeyPropagate(event);
}

void ScreenManager::onMobileDeactivate() {
    if (!transitioning_ && active_.screen) active_.screen->onMobileDeactivate();
}

void ScreenManager::onMobileActivate() {
    if (!transitioning_ && active_.screen) active_.screen->onMobileActivate();
}

} // namespace ruze
