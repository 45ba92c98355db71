/*
 * Drives the current state, the input and the engine clock from the runtime's frame signal. A new
 * state waits in one of two slots until a frame begins, so a state can name its successor during
 * its own update and still finish that update. Pausing goes through one flag, which the frame
 * handler checks before each step that it holds back.
 */
#include "platform/framework/Engine.h"

#include "platform/audio/SoundManager.h"
#include "platform/core/ClassState.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Turn.h"
#include "platform/display/Display.h"
#include "platform/framework/Input.h"
#include "platform/framework/State.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

struct RunningEngine {
    Weak<Engine> engine;
};

} // namespace

// A later engine takes the place of an earlier one here. The reference is weak, so it does not
// keep the engine alive.
Engine::Engine() : input_(make<Input>()), sound_(make<SoundManager>()) { classState<RunningEngine>().engine = this; }

Engine* Engine::current() { return classState<RunningEngine>().engine; }

Engine& Engine::instance() {
    if (Engine* engine = current()) return *engine;
    throw Error("[Engine] no engine is running.");
}

void Engine::construct() {
    if (Runtime::exists()) Runtime::current().onFrame_Sig.add(this, &Engine::handleEnterFrame);
    // Not now: a subclass is still setting itself up.
    Turn::post({this, &Engine::handleAddedToStage});
    Turn::post({this, &Engine::handleDisplayReady});
}

// States go first, so that their own clean-up still finds the input and the sounds.
void Engine::onDispose() {
    disposeAndReset(newState_);
    disposeAndReset(futureState_);
    if (state_) state_->destroy();
    state_.reset();
    input_->dispose();
    sound_->dispose();
}

Stage& Engine::stage() const {
    if (const Display* display = Display::current()) return display->stage();
    throw Error("[Engine] there is no display.");
}

double Engine::scaleFactor() const { return Runtime::current().assetScale(assetSizes_); }

void Engine::setState(Ref<State> state) {
    if (state.get() != state_.get()) putInSlot(newState_, std::move(state));
}

void Engine::setFutureState(Ref<State> state) { putInSlot(futureState_, std::move(state)); }

void Engine::putInSlot(Ref<State>& slot, Ref<State> state) {
    const Ref<State> replaced = std::exchange(slot, std::move(state));
    // By now the slot holds its new content, so setting the same state twice does not destroy it.
    // One state may also sit in both slots or be current already; it is destroyed only when none
    // of the three places holds it.
    const auto isReplaced = [&](const State* kept) { return kept == replaced.get(); };
    if (replaced && !isReplaced(newState_) && !isReplaced(futureState_) && !isReplaced(state_)) replaced->destroy();
}

void Engine::enter(Ref<State>& waiting) {
    // The local reference keeps the state alive below, whatever the calls to destroy and
    // initialize put into the slots.
    const Ref<State> state = std::move(waiting);
    if (!state || state->isDisposed() || state.get() == state_.get()) return;
    if (state_) state_->destroy();
    state_ = state;
    stage().addChildAt(state, 0);
    state->initialize();
}

void Engine::setPlaying(bool playing) {
    if (playing == playing_) return;
    playing_ = playing;
    handlePlayingChange(playing);
    onPlayingChange_Sig.dispatch(playing);
}

void Engine::handlePlayingChange(bool playing) {
    // The input is not updated during a pause, so an action that waits to be seen would otherwise
    // linger until play resumes.
    input_->resetActions();
    engineClock().setPaused(!playing);
}

void Engine::handleStageDeactivated() { input_->resetActions(); }

void Engine::handleEnterFrame(double timeDelta) {
    enter(newState_);
    // With both slots filled, the state from the first is entered and initialised, then destroyed
    // by this call within the same frame.
    enter(futureState_);
    if (playing_ && state_ && !state_->isDisposed()) state_->update(timeDelta);
    // Tested again, because the state's update may just have paused the engine.
    if (playing_) input_->update();
    engineClock().advanceTime(timeDelta);
}

} // namespace platform
