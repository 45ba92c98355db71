#pragma once

#include "ruze/window/WindowHost.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace ruze {

class Screen;
class TransitionManager;

/// The registry of the application's screens, and the one place that changes between them: through the transition that
/// is registered for the pair, or else at once.
class ScreenManager final : public Object {
public:
    using ScreenFactory = std::function<Ref<Screen>()>;

    explicit ScreenManager(Stage& stage);

    /// The actions that neither a screen nor the manager consumed.
    GameEventSignal onGameEvent_Sig;

    /// A screen that is built once and kept.
    void registerPersistentScreen(const std::string& name, const Ref<Screen>& screen);
    /// A screen that is built on entry and disposed when it is left. It hides a persistent one of the same name.
    void registerOnFlyScreen(const std::string& name, ScreenFactory factory);
    template <class ScreenClass>
    void registerOnFlyScreen(const std::string& name) {
        registerOnFlyScreen(name, [] { return make<ScreenClass>(); });
    }

    /// Performs "ch_scr"; true when the action is consumed.
    bool doGameAction(const std::string& action, const Value& params = {});
    /// Does nothing while another change is under way, for the active screen and for a name that is not registered.
    /// "scr_prev" drops `params` and hands the previous screen those that the active one was opened with.
    void changeScreenTo(const std::string& screenName, const Value& params = {});

    /// True while a transition waits for the next frame to activate its new screen.
    [[nodiscard]] bool updateCallEnabled() const { return updateCallEnabled_; }
    /// Activates the screen that is being changed to.
    void onEnterFrameUpdate();

    /// False when the key is consumed, as every key is during a transition.
    bool onMobileKeyPressed(platform::KeyEvent& event);
    void onMobileDeactivate();
    void onMobileActivate();

    /// Null before the first change has ended. During a change it is still the old screen.
    [[nodiscard]] Screen* activeScreen() const { return active_.screen; }
    /// Empty before the first change has ended.
    [[nodiscard]] const std::string& activeScreenName() const { return active_.name; }
    /// True from a request until its screen is the active one.
    [[nodiscard]] bool isChanging() const { return incoming_.screen != nullptr; }
    [[nodiscard]] TransitionManager& transitionManager() const { return *transitionManager_; }

protected:
    void construct() override;
    void onDispose() override;

private:
    struct Visit {
        std::string name;
        Ref<Screen> screen;
        bool onTheFly = false;
    };

    void onScreenGameEvent(const std::string& action, bool bubbles, const Value& params);
    [[nodiscard]] std::optional<Visit> beginVisit(const std::string& name);
    [[nodiscard]] std::optional<std::string> transitionTo(const std::string& name) const;
    void beginTransition(const std::string& presetID);
    void onIncomingScreenReady();
    void playTransition();
    void onTransitionComplete();
    void showIncomingScreen();
    void retireActiveScreen();
    void completeChange();

    Ref<Stage> stage_;
    /// Holds the shown screen, or the transition. Windows and notices go on the stage itself, above both layers.
    Ref<Sprite> screenLayer_;
    Ref<Sprite> overScreenLayer_;
    Ref<TransitionManager> transitionManager_;
    std::map<std::string, Ref<Screen>> persistentScreens_;
    std::map<std::string, ScreenFactory> onFlyScreens_;

    Visit active_;
    Visit incoming_;
    std::string previousScreenName_;
    Value previousScreenParams_;
    Value changeScreenParams_;
    bool transitioning_ = false;
    bool updateCallEnabled_ = false;
};

} // namespace ruze
