#pragma once

#include "ruze/screen/transitions/ITransition.h"

#include <map>
#include <optional>
#include <string>

namespace ruze {

class Screen;

/// A transition with the params that it is played with, such as {mode: "b2t"}. Presets may share one transition.
struct TransitionPreset {
    Ref<ITransition> transition;
    Value transitionParams;
};

/// Knows which preset plays between which two screens, and runs one at a time for the ScreenManager. The two
/// stage-sized captures exist only for the time of a run.
class TransitionManager final : public Sprite {
public:
    explicit TransitionManager(const Stage& stage);

    /// Dispatched while the transition still shows its last frame.
    Signal<> onTransitionComplete_Sig;
    /// What plays between two screens that have no entry of their own.
    std::optional<std::string> defaultTransitionPresetID;

    /// Replaces a preset of the same id.
    void registerTransitionPreset(Ref<ITransition> transition, Value transitionParams, const std::string& transitionID);
    /// Null for an id that is not registered.
    [[nodiscard]] const TransitionPreset* getTransitionPreset(const std::string& transitionPresetID) const;
    /// Replaces an entry for the same pair.
    void registerScreen2ScreenTransition(const std::string& fromScreenID, const std::string& toScreenID,
                                         const std::string& transitionID);
    [[nodiscard]] std::optional<std::string> getScreen2ScreenTransition(const std::string& fromScreenID,
                                                                        const std::string& toScreenID) const;

    /// Makes a preset the current one, with two empty captures. None, or an unknown id, leaves no current preset.
    void setTransition(const std::optional<std::string>& transitionID);
    /// These four do nothing without a current preset.
    void resetAnimation();
    void startAnimation();
    void renderToFirstTexture(Screen& screen);
    void renderToSecondTexture(Screen& screen);

    [[nodiscard]] platform::RenderTexture* firstRenderTexture() const { return firstRenderTexture_; }
    [[nodiscard]] platform::RenderTexture* secondRenderTexture() const { return secondRenderTexture_; }

protected:
    void onDispose() override;

private:
    void detachTransition();
    void onTransitionCompleted();

    int stageWidth_;
    int stageHeight_;
    Ref<platform::RenderTexture> firstRenderTexture_;
    Ref<platform::RenderTexture> secondRenderTexture_;
    TransitionPreset current_;
    std::map<std::string, TransitionPreset> transitions_;
    std::map<std::pair<std::string, std::string>, std::string> screenPresets_;
};

} // namespace ruze
