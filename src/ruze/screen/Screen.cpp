/*
 * Switches a screen between active and inactive and passes keys and application pauses to its open
 * window. Going inactive records the state of each registered control and disables it; going
 * active puts the recorded states back. The two must therefore alternate. Showing and hiding are
 * separate from this, so a screen can be visible while inactive, as the old one is while its
 * successor loads.
 */
#include "ruze/screen/Screen.h"

#include "platform/display/RenderTexture.h"
#include "platform/runtime/KeyEvent.h"
#include "ruze/QelEngine.h"
#include "ruze/display/IEnableable.h"
#include "ruze/window/ExternalWindow.h"

namespace ruze {

// Sprite is the first base and so is already built when WindowHost receives the reference to it.
Screen::Screen() : WindowHost(static_cast<DisplayObject&>(*this)), engine_(&QelEngine::instance()) {}

void Screen::construct() {
    // This step is apart from the C++ constructor, so the virtual initialize() can reach a derived
    // class's override.
    Sprite::construct();
    initialize();
}

void Screen::initialize() { listenForActions(true); }

void Screen::onDispose() {
    onGameEvent_Sig.removeAll();
    onDeactivated_Sig.removeAll();
    discardExternalWindow();
    listenForActions(false);
    activeObjects_.clear();
    Sprite::onDispose();
}

bool Screen::openExternalWindow(const Ref<ExternalWindow>& window) {
    return stage() && WindowHost::openExternalWindow(window);
}

bool Screen::registerActiveObject(Object* object) {
    auto* control = dynamic_cast<IEnableable*>(object);
    if (!control) return false;
    // A second entry would remember the state that the first has just switched off.
    std::erase_if(activeObjects_,
                  [&](const ActiveObject& entry) { return !entry.control || entry.control == control; });
    // The control is recorded as it stands and not switched off here, even if the screen is
    // inactive at the time.
    activeObjects_.push_back({control, control->enabled()});
    return true;
}

Signal<>* Screen::activateScreen(const Value&) {
    activateListeners();
    listenForActions(true);
    return nullptr;
}

void Screen::deactivateScreen() {
    deactivateListeners();
    listenForActions(false);
    onDeactivated_Sig.dispatch();
}

void Screen::activateListeners() {
    // The remembered state wins: a control that was enabled or disabled while the screen was
    // inactive loses that change here. Controls that no longer exist are skipped.
    for (const ActiveObject& entry : activeObjects_)
        if (entry.control) entry.control->setEnabled(entry.enabled);
    setTouchable(true);
}

void Screen::deactivateListeners() {
    for (ActiveObject& entry : activeObjects_) {
        if (!entry.control) continue;
        // Must be read before the control is disabled. A second call without activateListeners in
        // between would record false for each control, and the next activation would leave them
        // all off.
        entry.enabled = entry.control->enabled();
        entry.control->setEnabled(false);
    }
    setTouchable(false);
}

void Screen::hideScreen() { setVisible(false); }

void Screen::showScreen() { setVisible(true); }

// Goes through the virtual showScreen, so a screen such as ALevelScreen also shows its level for
// the capture.
void Screen::onTransitionRender() { showScreen(); }

void Screen::renderToTexture(platform::RenderTexture& texture) { texture.draw(*this); }

void Screen::onTransitionStart() { hideScreen(); }

bool Screen::onMobileKeyPropagate(platform::KeyEvent& event) {
    return !windowConsumesKey(event) && onMobileKeyPressed(event);
}

bool Screen::onMobileKeyPressed(platform::KeyEvent& event) {
    if (event.keyCode != platform::KeyCode::BACK) return true;
    closeExternalWindow();
    return false;
}

void Screen::onMobileDeactivate() {
    if (ExternalWindow* window = openedExtWindow()) window->onMobileDeactivate();
}

void Screen::onMobileActivate() {
    if (ExternalWindow* window = openedExtWindow()) window->onMobileActivate();
}

} // namespace ruze
