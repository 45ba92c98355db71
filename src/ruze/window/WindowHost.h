#pragma once

#include "ruze/Prelude.h"

#include <cstdint>
#include <string>

namespace platform {
struct KeyEvent;
} // namespace platform

namespace ruze {

class ExternalWindow;

/// An action's id, whether it may travel on, and its parameters.
using GameEventSignal = Signal<const std::string&, bool, const Value&>;

/// Fires a bubbling "GAME_EVENT" on `source`. The action is written into `params`, a new map when there is none.
void dispatchGameEvent(DisplayObject& source, const std::string& action, Value params = {});

/// What screens, levels and windows have in common: each routes game actions and holds at most one modal window.
///
/// Closing is re-entrant. A window's answer, a hook or the window's own disposal may close it again or open another;
/// the window is still removed, reported and disposed exactly once.
class WindowHost {
public:
    /// The actions that this host did not consume, for its owner.
    GameEventSignal onGameEvent_Sig;

    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;
    virtual ~WindowHost() = default;

    /// Puts the window on top of the stage and starts its entrance. A window that is still open is closed first; when
    /// that one refuses, nothing opens and the answer is false.
    virtual bool openExternalWindow(const Ref<ExternalWindow>& window);
    /// True when the window has closed or none was open, false when it refused.
    virtual bool closeExternalWindow();
    /// Null when none is open.
    [[nodiscard]] ExternalWindow* openedExtWindow() const { return window_; }

    /// True when the action is consumed. "close_WND" closes the open window; so does "ch_scr", which travels on unless
    /// the window refuses.
    virtual bool doGameAction(const std::string& action, const Value& params = {});

protected:
    /// `self` is the display object that this host is a part of.
    explicit WindowHost(DisplayObject& self) : self_(self) {}

    /// Whether button releases and game events that bubble up to this host become its actions. Not for a constructor.
    void listenForActions(bool listen);
    virtual void onBtnTriggered(Event& event);
    /// Runs the action and hands it on when it is not consumed and bubbles.
    virtual void processGameEvent(const std::string& action, bool bubbles = true, const Value& params = {});

    /// Offers a key to the open window.
    [[nodiscard]] bool windowConsumesKey(platform::KeyEvent& event);
    /// Disposes the open window without asking it and without any hook.
    void discardExternalWindow();

    /// The first step of an opening: no window is open yet.
    virtual void beforeWindowRecorded(ExternalWindow& /*window*/) {}
    /// The window is the open one, but not on the stage yet.
    virtual void onExternalWindowWillOpened() {}
    /// The window has left the stage, but is still the open one and not disposed yet.
    virtual void onExternalWindowClosed() {}
    /// The last step of a closing: no window is open any more.
    virtual void afterWindowForgotten() {}

private:
    enum class Phase : std::uint8_t { OPEN, ASKED, REMOVED };

    void onGameEvent(Event& event);
    void takeWindowOffStage();

    DisplayObject& self_;
    Ref<ExternalWindow> window_;
    Phase phase_ = Phase::OPEN;
};

} // namespace ruze
