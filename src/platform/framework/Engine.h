#pragma once

#include "platform/core/Signal.h"

#include <vector>

namespace platform {

class Input;
class SoundManager;
class Stage;
class State;

/// The base of an application: it runs one state at a time, with the input, the sounds and the engine clock.
/// It needs the current `Display`, and takes its frames from the `Runtime` when there is one.
class Engine : public Object {
public:
    /// The playing flag has changed to this value.
    Signal<bool> onPlayingChange_Sig;

    Engine();

    /// The engine made last. Throws Error when there is none.
    [[nodiscard]] static Engine& instance();
    /// The same, or null.
    [[nodiscard]] static Engine* current();

    [[nodiscard]] Stage& stage() const;
    [[nodiscard]] Input& input() const { return *input_; }
    [[nodiscard]] SoundManager& sound() const { return *sound_; }

    /// Null before the first. A state counts as current from just before its `initialize`.
    [[nodiscard]] State* state() const { return state_; }
    /// At the start of the next frame the current state is destroyed, and this one is put on the stage and initialised.
    /// Setting the current state again changes nothing. A state that is replaced while it waits is destroyed.
    void setState(Ref<State> state);
    /// The same with a slot of its own, which is served after that of `setState`; null withdraws the waiting state.
    [[nodiscard]] State* futureState() const { return futureState_; }
    void setFutureState(Ref<State> state);

    /// While false, the state, the controllers and the engine clock stand still. True at first.
    [[nodiscard]] bool playing() const { return playing_; }
    void setPlaying(bool playing);

    /// The scales at which the application's pictures exist.
    [[nodiscard]] const std::vector<double>& assetSizes() const { return assetSizes_; }
    void setAssetSizes(std::vector<double> sizes) { assetSizes_ = std::move(sizes); }
    /// The one of them that suits the window.
    [[nodiscard]] double scaleFactor() const;

    /// One frame: swaps in a waiting state; then, while playing, updates the state, the input and the engine clock.
    virtual void handleEnterFrame(double timeDelta);

protected:
    void construct() override;
    void onDispose() override;

    /// The two run in this order, once, on the first turn of the loop after the construction.
    virtual void handleAddedToStage() {}
    virtual void handleDisplayReady() {}
    /// Ends the input's actions and pauses or resumes the engine clock. It runs before the signal's listeners.
    virtual void handlePlayingChange(bool playing);
    /// For a subclass to call when the application goes to the background and comes back.
    virtual void handleStageDeactivated();
    virtual void handleStageActivated() {}

private:
    void putInSlot(Ref<State>& slot, Ref<State> state);
    void enter(Ref<State>& waiting);

    Ref<Input> input_;
    Ref<SoundManager> sound_;
    Ref<State> state_;
    Ref<State> newState_;
    Ref<State> futureState_;
    std::vector<double> assetSizes_{1};
    bool playing_ = true;
};

} // namespace platform
