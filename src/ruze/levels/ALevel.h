#pragma once

#include "platform/framework/State.h"
#include "ruze/window/WindowHost.h"

#include <cstdint>

namespace platform {
class Bitmap;
class PhysicsWorld;
} // namespace platform

namespace ruze {

class ALevelScreen;
class QelEngine;
class SoundSpaceFixed;

/// Base of every level: a scene with a physics world, a sound space and a speed, hosted by an `ALevelScreen`.
/// A window that is opened over it stops the simulation, and closing the window restores what was before.
class ALevel : public platform::State, public WindowHost {
public:
    /// In pixels per second squared.
    static constexpr Point GRAVITY{0, 300};

    /// The scene is built.
    Signal<> onStateInitialized_Sig;
    Signal<> onLevelRestart_Sig;
    Signal<> onLevelRestartLITE_Sig;

    explicit ALevel(ALevelScreen* parentScreen);

    [[nodiscard]] ALevelScreen* parentScreen() const { return parentScreen_; }
    [[nodiscard]] static QelEngine& engine();
    /// The two are empty before `initialize` and after the level's end.
    [[nodiscard]] const Ref<platform::PhysicsWorld>& physics() const { return physics_; }
    [[nodiscard]] const Ref<SoundSpaceFixed>& soundSpace() const { return soundSpace_; }

    void initialize() override;
    /// The screen is ready: sets the engine playing.
    virtual void startLevel();
    void update(double timeDelta) override;

    /// Scales the physics step and every object's time delta. A negative factor is ignored.
    void setSimulationSpeed(double speedScale);
    [[nodiscard]] double currentSimTimeScale() const { return currentSimTimeScale_; }
    /// The sum of the speed factor over all updates.
    [[nodiscard]] double currentSimulationTime() const { return currentSimulationTime_; }
    /// Whole seconds of real time since `initialize`.
    [[nodiscard]] int timeRunning() const;

    bool doGameAction(const std::string& action, const Value& params = {}) override;

    /// Offers the key to the open window, then to `onMobileKeyPressed`. False means consumed.
    virtual bool onMobileKeyPropagate(platform::KeyEvent& event);
    /// The back key closes an open window. False means consumed.
    virtual bool onMobileKeyPressed(platform::KeyEvent& event);
    /// The hosting screen passes on that the application has gone to the background, or come back.
    virtual void onMobileDeactivate() {}
    virtual void onMobileActivate() {}

    /// Whether the scene is drawn in grey.
    [[nodiscard]] bool gsFilter() const { return gsFilter_; }
    void setGsFilter(bool grey);
    /// The scene as the camera shows it, without buttons and windows, at `scale` pixels to a point.
    [[nodiscard]] platform::Bitmap takeScreenShot(double scale = 1) const;

protected:
    void construct() override;
    void onDispose() override;
    [[nodiscard]] Ref<platform::View> createView() override;

    /// Builds the scene. The level is the engine's current state by now.
    virtual void initializeLevel() {}
    [[nodiscard]] bool initialized() const { return initialized_; }

    virtual void onLevelRestart();
    virtual void onLevelRestartLITE();
    /// The level is about to be left or restarted.
    virtual void onLevelExit() {}
    virtual void onPlayingChange(bool /*state*/) {}
    /// The runtime's own word of the same, which comes whether or not a screen passes it on.
    virtual void onStageDeactivated() {}
    virtual void onStageActivated() {}

    void beforeWindowRecorded(ExternalWindow& window) override;
    void afterWindowForgotten() override;

private:
    Weak<ALevelScreen> parentScreen_;
    Ref<SoundSpaceFixed> soundSpace_;
    Ref<platform::PhysicsWorld> physics_;
    double defaultTimeStep_ = 0;
    double currentSimTimeScale_ = 1;
    double currentSimulationTime_ = 0;
    std::int64_t gameStartTime_ = 0;
    bool prevGamePausedState_ = true; ///< The playing flag when the open window was opened.
    bool initialized_ = false;
    bool gsFilter_ = false;
};

} // namespace ruze
