#pragma once

#include "ruze/window/WindowHost.h"

#include <vector>

namespace platform {
class RenderTexture;
}

namespace ruze {

class IEnableable;
class QelEngine;

/// Base of every screen. It routes the actions of its buttons and children, holds at most one modal window, and
/// alternates between active and inactive as the ScreenManager says.
///
/// A persistent screen builds itself in `construct()` and ends that with `deactivateScreen()` and `hideScreen()`.
class Screen : public Sprite, public WindowHost {
public:
    Screen();

    /// Lets what stands on the screen for one visit only, such as a dialog, end with that visit.
    Signal<> onDeactivated_Sig;

    [[nodiscard]] QelEngine& engine() const { return *engine_; }

    /// Answers false, and opens nothing, while the screen is not on the stage.
    bool openExternalWindow(const Ref<ExternalWindow>& window) override;

    /// Answers null when the screen is ready now, else a signal that it dispatches when it is.
    virtual Signal<>* activateScreen(const Value& params = {});
    virtual void deactivateScreen();
    /// Makes the screen touchable and gives each registered control the state that was remembered for it.
    virtual void activateListeners();
    /// Makes the screen untouchable, remembers each registered control's state and disables it.
    virtual void deactivateListeners();
    virtual void hideScreen();
    virtual void showScreen();

    /// Called before the screen is captured for a transition that leads to it; shows it.
    virtual void onTransitionRender();
    virtual void renderToTexture(platform::RenderTexture& texture);
    /// Called after that capture; hides it.
    virtual void onTransitionStart();
    /// The change has ended and this is the active screen.
    virtual void onScreenReady() {}

    // A key handler answers false when it has consumed the key.

    virtual bool onKeyPressed(platform::KeyEvent& /*event*/) { return true; }
    /// Offers the key to the open window, then to `onMobileKeyPressed`.
    virtual bool onMobileKeyPropagate(platform::KeyEvent& event);
    /// The back key closes the open window, and is consumed whether or not there is one.
    virtual bool onMobileKeyPressed(platform::KeyEvent& event);
    virtual void onMobileDeactivate();
    virtual void onMobileActivate();

protected:
    void construct() override;
    void onDispose() override;

    /// Runs once, during construction. The base starts listening for actions.
    virtual void initialize();
    virtual void onExternalWindowWillOpen() {}
    /// Has a control switched off while the screen is inactive. Answers false for an object that is no IEnableable.
    virtual bool registerActiveObject(Object* object);

private:
    struct ActiveObject {
        Weak<IEnableable> control;
        bool enabled = false;
    };

    void onExternalWindowWillOpened() final { onExternalWindowWillOpen(); }

    Weak<QelEngine> engine_;
    std::vector<ActiveObject> activeObjects_;
};

} // namespace ruze
