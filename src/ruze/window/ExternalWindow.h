#pragma once

#include "ruze/window/WindowHost.h"

namespace ruze {

class QelEngine;

/// Base of every modal window: a barrier that dims the stage and swallows its touches, and the content in front of it.
///
/// A window does not close itself. It asks its opener, which asks back through `onClose()` and then disposes it.
/// Subclasses build their content in `initialize()`, inside `graphics()`; all that is in there ends with the window.
class ExternalWindow : public Sprite, public WindowHost {
public:
    /// Asks the opener to close this window.
    Signal<> onCloseRequest_Sig;
    /// While true the window makes no close requests. Its opener can still close it.
    bool preventWindowClosing = false;
    /// Whether a level stops its simulation while this window is open over it.
    bool stopSimulation = true;

    explicit ExternalWindow(Value params = {});

    /// The entrance: the content swings up from below the stage while the barrier darkens.
    virtual void animateIn();
    /// With `useBounds` the content's right and bottom edges stand for its width and height.
    virtual void centerGraphics(bool useBounds = false);

    virtual void requestClose();
    /// Asked by the opener before it removes the window; false keeps it open.
    virtual bool onClose() { return true; }
    /// "close_WND" requests this window's own close.
    bool doGameAction(const std::string& action, const Value& params = {}) override;

    [[nodiscard]] bool closeOnBarrierClick() const { return closeOnBarrierClick_; }
    void setCloseOnBarrierClick(bool close) { closeOnBarrierClick_ = close; }
    /// On from the moment that the window reaches the stage.
    [[nodiscard]] bool listenToGameEvents() const { return listenToGameEvents_; }
    void setListenToGameEvents(bool listen);
    [[nodiscard]] double barrierAlpha() const { return barrierAlpha_; }
    void setBarrierAlpha(double alpha);
    [[nodiscard]] Color barrierColor() const { return barrierColor_; }
    void setBarrierColor(Color color);

    /// Offers the key to the child window, then to `onMobileKeyPressed`. False means consumed.
    virtual bool onMobileKeyPropagate(platform::KeyEvent& event);
    /// The back key requests the close. False means consumed.
    virtual bool onMobileKeyPressed(platform::KeyEvent& event);
    virtual void onMobileDeactivate();
    virtual void onMobileActivate();

protected:
    void construct() override;
    void onDispose() override;

    virtual void onAddedToStage();
    /// Runs once, when the window first reaches the stage. The base centres the content.
    virtual void initialize();
    /// An entrance for overrides of `animateIn`: the swing starts at once and the barrier does not fade.
    void swingIn();

    [[nodiscard]] static QelEngine& engine();
    [[nodiscard]] const Value& params() const { return params_; }
    void setParams(Value params) { params_ = std::move(params); }
    /// Everything that the window shows but for the barrier; centred and animated as a whole.
    [[nodiscard]] Sprite* graphics() const { return graphics_; }
    [[nodiscard]] Sprite* barrier() const { return barrier_; }
    /// Null until the window is on the stage.
    [[nodiscard]] Quad* barrierQuad() const { return barrierQuad_; }
    /// The panel behind the content; null until one is set.
    [[nodiscard]] Scale9Image* background() const { return background_; }
    /// Puts the panel at the bottom of the content.
    void setBackground(const Ref<Scale9Image>& image);

private:
    void onBarrierTouch(TouchEvent& event);
    void startSwing(Tween& swing);

    Value params_;
    Ref<Sprite> barrier_;
    Ref<Sprite> graphics_;
    Ref<Quad> barrierQuad_;
    Ref<Scale9Image> background_;
    double barrierAlpha_ = 0.8;
    Color barrierColor_ = 0x333333;
    bool closeOnBarrierClick_ = true;
    bool listenToGameEvents_ = false;
};

} // namespace ruze
