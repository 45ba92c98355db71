/*
 * Opens, closes and listens to one modal window for its host, and routes actions. The window is
 * added to the stage, not below the host, so its display events do not bubble to the host;
 * unconsumed actions climb from window to opener through onGameEvent_Sig instead. phase_ records
 * how far a closing has come, so that a nested call goes on from there instead of starting over.
 */
#include "ruze/window/WindowHost.h"

#include "platform/display/Display.h"
#include "ruze/display/Button.h"
#include "ruze/events/GameEvent.h"
#include "ruze/screen/ScreenNavID.h"
#include "ruze/window/ExternalWindow.h"

namespace ruze {

void dispatchGameEvent(DisplayObject& source, const std::string& action, Value params) {
    if (params.isNull()) params = Value::map();
    // onGameEvent() reads the action back from this key.
    params.set(GameEvent::TYPE_KEY, action);
    source.dispatchEventWith(GameEvent::GAME_EVENT, true, std::move(params));
}

bool WindowHost::openExternalWindow(const Ref<ExternalWindow>& window) {
    if (!window || window->isDisposed()) return false;
    if (window.get() == window_.get()) return true;
    // The argument may be a handle that one of the hooks changes.
    const Ref<ExternalWindow> opening = window;
    if (window_) closeExternalWindow();
    // The old window refused, or its answer opened yet another one or ended this host.
    if (window_ || self_.isDisposed()) return false;

    beforeWindowRecorded(*opening);
    // Recorded and connected before addChild(), since reaching the stage runs the window's
    // initialize(), and a close requested there must find the window and its listeners.
    window_ = opening;
    phase_ = Phase::OPEN;
    opening->onCloseRequest_Sig.add(this, &WindowHost::closeExternalWindow);
    opening->onGameEvent_Sig.add(this, &WindowHost::processGameEvent);
    onExternalWindowWillOpened();
    platform::Display::current()->stage().addChild(opening);
    // A window may close itself while it initialises.
    if (!opening->isDisposed()) opening->animateIn();
    return true;
}

bool WindowHost::closeExternalWindow() {
    // Keeps the window alive when a nested call resets window_.
    const Ref<ExternalWindow> window = window_;
    if (!window) return true;
    // Each step calls out, and a nested call carries the closing through from wherever it stands.
    const auto closedMeanwhile = [&] { return window_.get() != window.get(); };

    if (phase_ == Phase::OPEN) {
        // If the answer given in onClose() closes the window again, the nested call finds ASKED,
        // skips the question and finishes the job. This outer call then sees another window_ and
        // returns true.
        phase_ = Phase::ASKED;
        const bool agreed = window->isDisposed() || window->onClose();
        if (closedMeanwhile()) return true;
        if (!agreed) {
            phase_ = Phase::OPEN;
            return false;
        }
    }
    // A nested call from onExternalWindowClosed() finds REMOVED and goes straight to the disposal,
    // so the hook does not run twice.
    if (phase_ == Phase::ASKED) {
        takeWindowOffStage();
        if (!closedMeanwhile()) onExternalWindowClosed();
    }
    window->dispose();
    if (closedMeanwhile()) return true;
    // Reset before the hook, which may then open the next window.
    window_.reset();
    afterWindowForgotten();
    return true;
}

void WindowHost::discardExternalWindow() {
    if (!window_) return;
    takeWindowOffStage();
    disposeAndReset(window_);
}

void WindowHost::takeWindowOffStage() {
    phase_ = Phase::REMOVED;
    // A window signals a close request while it is disposed; with the listener gone, that no
    // longer comes back to this host.
    window_->onCloseRequest_Sig.remove(this, &WindowHost::closeExternalWindow);
    window_->onGameEvent_Sig.remove(this, &WindowHost::processGameEvent);
    window_->removeFromParent();
}

bool WindowHost::windowConsumesKey(platform::KeyEvent& event) {
    // onMobileKeyPropagate() answers false for a consumed key, hence the negation.
    return window_ && !window_->onMobileKeyPropagate(event);
}

void WindowHost::listenForActions(bool listen) {
    if (listen) {
        self_.addEventListener(Event::TRIGGERED, this, &WindowHost::onBtnTriggered);
        self_.addEventListener(GameEvent::GAME_EVENT, this, &WindowHost::onGameEvent);
    } else {
        self_.removeEventListener(Event::TRIGGERED, this, &WindowHost::onBtnTriggered);
        self_.removeEventListener(GameEvent::GAME_EVENT, this, &WindowHost::onGameEvent);
    }
}

void WindowHost::onBtnTriggered(Event& event) {
    const auto* button = dynamic_cast<const Button*>(event.target());
    if (!button) return;
    // Hosts further up must not handle the same release; what this one leaves unconsumed reaches
    // its owner as a signal.
    event.stopImmediatePropagation();
    // Copies, since the action may give the button another id.
    processGameEvent(std::string(button->buttonID()), event.bubbles(), Value(button->params()));
}

void WindowHost::onGameEvent(Event& event) {
    event.stopImmediatePropagation();
    processGameEvent(event.data()[GameEvent::TYPE_KEY].textOr(""), event.bubbles(), event.data());
}

void WindowHost::processGameEvent(const std::string& action, bool bubbles, const Value& params) {
    if (!doGameAction(action, params) && bubbles) onGameEvent_Sig.dispatch(action, bubbles, params);
}

bool WindowHost::doGameAction(const std::string& action, const Value& /*params*/) {
    if (action == GameEvent::CLOSE_WINDOW) {
        closeExternalWindow();
        return true;
    }
    // Consumed only when the open window refuses, which stops the screen change. With no window
    // open, closeExternalWindow() is true and the action travels on.
    return action == ScreenNavID::CHANGE_SCREEN && !closeExternalWindow();
}

} // namespace ruze
