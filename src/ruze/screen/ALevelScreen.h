#pragma once

#include "ruze/screen/Screen.h"

namespace ruze {

class ALevel;

/// A screen that hosts one level. Each activation creates a new level and hands it to the engine, and is complete once
/// that level has initialised; each deactivation lets the engine destroy it.
class ALevelScreen : public Screen {
public:
    Signal<> onActivationComplete_Sig;

    /// Null before the first activation, and once the engine has destroyed the level.
    [[nodiscard]] ALevel* currentLevel() const { return level_; }
    /// The "level" of the latest `createLevel` of this base; -1 before any.
    [[nodiscard]] int currentLevelNumber() const { return currentLevelNumber_; }

    /// The level for an activation. The base answers `getLevel` of the params' "level", 0 when there is none.
    [[nodiscard]] virtual Ref<ALevel> createLevel(const Value& params = {});

    /// Without a level, it asks for the previous screen and is ready at once.
    Signal<>* activateScreen(const Value& params = {}) override;
    void deactivateScreen() override;
    void hideScreen() override;
    void showScreen() override;
    /// The level, then the screen over it.
    void renderToTexture(platform::RenderTexture& texture) override;
    /// Also stops the engine until the screen is ready.
    void onTransitionStart() override;
    /// Starts the level.
    void onScreenReady() override;

    /// Offers the key to the open window, then to the level, then to `onMobileKeyPressed`.
    bool onMobileKeyPropagate(platform::KeyEvent& event) override;
    void onMobileDeactivate() override;
    void onMobileActivate() override;

protected:
    void onDispose() override;

    /// Null in the base.
    [[nodiscard]] virtual Ref<ALevel> getLevel(int type);
    /// The level exists, but has not built its scene yet.
    virtual void preInitializeLevel(const Value& /*params*/ = {}) {}
    /// The level has initialised. An override lays the screen out first: the base reports the activation complete.
    virtual void onStateReady();

    /// Those of the latest activation.
    [[nodiscard]] const Value& activationParams() const { return activationParams_; }

private:
    Weak<ALevel> level_;
    int currentLevelNumber_ = -1;
    Value activationParams_;
};

} // namespace ruze
