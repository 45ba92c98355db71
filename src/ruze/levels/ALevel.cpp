/*
 * Runs the life of a level: `construct` subscribes to engine and runtime, `initialize` builds
 * sound space and physics and then lets the subclass build its scene, and `startLevel` sets the
 * engine playing. From then on `update` passes scaled time to the objects and has achievements and
 * objectives checked. Actions reach `doGameAction`, which handles pause, restart and screen
 * changes and leaves the rest to `WindowHost`. The engine's playing flag is shared by the pause
 * action and the windows, so a window saves it on opening and puts it back on closing.
 */
#include "ruze/levels/ALevel.h"

#include "platform/core/Time.h"
#include "platform/display/RenderTexture.h"
#include "platform/framework/Camera.h"
#include "platform/framework/PhysicsWorld.h"
#include "platform/runtime/Runtime.h"
#include "ruze/Game.h"
#include "ruze/QelEngine.h"
#include "ruze/display/GrayscaleFilter.h"
#include "ruze/events/GameEvent.h"
#include "ruze/levels/LevelView.h"
#include "ruze/levels/SoundSpaceFixed.h"
#include "ruze/screen/ALevelScreen.h"
#include "ruze/screen/ScreenNavID.h"
#include "ruze/unlockables/AchievementManager.h"
#include "ruze/unlockables/ObjectiveManager.h"
#include "ruze/window/ExternalWindow.h"

namespace ruze {

using platform::Engine;

ALevel::ALevel(ALevelScreen* parentScreen)
    : WindowHost(static_cast<DisplayObject&>(*this)), parentScreen_(parentScreen) {}

QelEngine& ALevel::engine() { return QelEngine::instance(); }

void ALevel::construct() {
    State::construct();
    Engine::instance().onPlayingChange_Sig.add(this, &ALevel::onPlayingChange);
    platform::Runtime::current().onActivate_Sig.add(this, &ALevel::onStageActivated);
    platform::Runtime::current().onDeactivate_Sig.add(this, &ALevel::onStageDeactivated);
}

Ref<platform::View> ALevel::createView() { return make<LevelView>(*this); }

void ALevel::initialize() {
    State::initialize();
    gameStartTime_ = platform::Time::milliseconds();

    soundSpace_ = make<SoundSpaceFixed>("soundSpace");
    soundSpace_->setVisible(false);
    add(soundSpace_);
    physics_ = make<platform::PhysicsWorld>("physics");
    physics_->setGravity(GRAVITY);
    add(physics_);
    // Kept as the fixed base for `setSimulationSpeed`, so that factors do not multiply: 2 followed
    // by 0.5 gives half the default step, not the default.
    defaultTimeStep_ = physics_->timeStep();

    listenForActions(true);
    // Runs after physics and sound space are in place, since the subclass may use both. The flag
    // and the signal follow only when its scene is complete.
    initializeLevel();
    initialized_ = true;
    onStateInitialized_Sig.dispatch();
}

void ALevel::startLevel() { Engine::instance().setPlaying(true); }

void ALevel::update(double timeDelta) {
    State::update(timeDelta * currentSimTimeScale_);
    // Adds the factor and not the time delta: three updates at speed 0.5 add 1.5.
    currentSimulationTime_ += currentSimTimeScale_;
    if (AchievementManager* achievements = Game::achievementsManager()) achievements->doEnterFrameCheck();
    if (ObjectiveManager* objectives = Game::objectivesManager()) objectives->doEnterFrameCheck();
}

void ALevel::setSimulationSpeed(double speedScale) {
    // Zero is accepted and freezes the objects' time, while `update` and its checks still run. The
    // physics world must exist, so call this only after `initialize` has made it.
    if (speedScale < 0) return;
    physics_->setTimeStep(defaultTimeStep_ * speedScale);
    currentSimTimeScale_ = speedScale;
}

// The fraction is cut off: 2999 milliseconds count as 2 seconds.
int ALevel::timeRunning() const { return static_cast<int>((platform::Time::milliseconds() - gameStartTime_) / 1000); }

void ALevel::beforeWindowRecorded(ExternalWindow& window) {
    // Despite the name, true means that the engine was playing. It is saved even for a window that
    // does not stop the simulation, because closing restores it in either case; a game paused
    // beforehand stays paused.
    prevGamePausedState_ = Engine::instance().playing();
    if (window.stopSimulation) Engine::instance().setPlaying(false);
}

void ALevel::afterWindowForgotten() {
    // The engine may already be gone when a window is forgotten during shutdown.
    if (Engine* running = Engine::current()) running->setPlaying(prevGamePausedState_);
}

bool ALevel::doGameAction(const std::string& action, const Value& params) {
    if (action == GameEvent::PAUSE_GAME) {
        Engine::instance().setPlaying(!Engine::instance().playing());
        // The screen hears of it too.
        return false;
    }
    if (action == GameEvent::RESTART_LEVEL) {
        // The answer is not looked at, so a restart goes on even when the window is not closed.
        closeExternalWindow();
        onLevelRestart();
        return true;
    }
    if (action == GameEvent::RESTART_LEVEL_LITE) {
        closeExternalWindow();
        onLevelRestartLITE();
        return true;
    }
    if (action == ScreenNavID::CHANGE_SCREEN) {
        // A window that does not close holds up the change: true marks the action as consumed,
        // `onLevelExit` is not run and the screen does not hear of it.
        if (!closeExternalWindow()) return true;
        onLevelExit();
        return false;
    }
    return WindowHost::doGameAction(action, params);
}

void ALevel::onLevelRestart() {
    // The exit hook runs before the signal, while the level has not yet been touched by the
    // listeners.
    onLevelExit();
    onLevelRestart_Sig.dispatch();
}

void ALevel::onLevelRestartLITE() {
    onLevelExit();
    onLevelRestartLITE_Sig.dispatch();
}

bool ALevel::onMobileKeyPropagate(platform::KeyEvent& event) {
    // A key that the window consumes never reaches `onMobileKeyPressed`.
    return !windowConsumesKey(event) && onMobileKeyPressed(event);
}

bool ALevel::onMobileKeyPressed(platform::KeyEvent& event) {
    if (event.keyCode != platform::KeyCode::BACK || !openedExtWindow()) return true;
    closeExternalWindow();
    return false;
}

void ALevel::setGsFilter(bool grey) {
    gsFilter_ = grey;
    // Without a view only the flag changes.
    if (!view()) return;
    Sprite& scene = view()->viewRoot();
    // The old grey filter is disposed of before it is replaced, so that repeated calls leave none
    // behind.
    if (auto* present = scene.filter().as<GrayscaleFilter>()) present->dispose();
    scene.setFilter(grey ? make<GrayscaleFilter>() : nullptr);
}

platform::Bitmap ALevel::takeScreenShot(double scale) const {
    if (!view()) throw Error("[ALevel] there is nothing to capture before the level is initialised.");
    const Stage& screen = Engine::instance().stage();
    const auto picture = make<platform::RenderTexture>(screen.stageWidth(), screen.stageHeight(), scale);
    // Filled with the stage's colour first, which shows wherever the scene draws nothing.
    picture->clear(screen.color(), 1);
    picture->draw(view()->viewRoot(), view()->camera().transformMatrix());
    return picture->toBitmap();
}

void ALevel::onDispose() {
    // First, so that closing the window below wakes nothing in a level that is half gone.
    if (Engine* running = Engine::current()) running->onPlayingChange_Sig.removeAll(this);
    listenForActions(false);
    // A window may refuse to close, but the level is ending, so it is then discarded.
    if (!closeExternalWindow()) discardExternalWindow();
    onLevelRestart_Sig.removeAll();
    onLevelRestartLITE_Sig.removeAll();
    // Needs the view, and so comes before the base class is disposed of.
    setGsFilter(false);
    State::onDispose();
    soundSpace_.reset();
    physics_.reset();
}

} // namespace ruze
