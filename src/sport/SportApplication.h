#pragma once

#include "ruze/QelEngine.h"
#include "sport/Prelude.h"

#include <span>

namespace platform {
class DesktopKeyController;
}

namespace sport {

/// The ids of the transition presets.
struct TransitionID {
    static constexpr const char* SLIDE_UP = "SLIDE_UP";
    static constexpr const char* FLIP_UP = "FLIP_UP";
    static constexpr const char* FLIP_DOWN = "FLIP_DOWN";
    static constexpr const char* FLIP_LEFT = "FLIP_LEFT";
    static constexpr const char* FLIP_RIGHT = "FLIP_RIGHT";
    static constexpr const char* CUBE_UP = "CUBE_UP";
    static constexpr const char* CUBE_DOWN = "CUBE_DOWN";
    static constexpr const char* CUBE_LEFT = "CUBE_LEFT";
    static constexpr const char* CUBE_RIGHT = "CUBE_RIGHT";
};

/// What the applications of all sports do alike: load the catalogue under the title picture, show unlocks, report
/// errors, fall silent in the background and save on the way out. A game's `initializeGame` calls the steps below.
class SportApplication : public ruze::QelEngine {
public:
    /// Which preset plays on the way from one screen to another.
    struct ScreenTransition {
        const char* from;
        const char* to;
        const char* preset;
    };

    explicit SportApplication(std::string gameVersion);

    bool uncaughtErrorReport(int errorID, const std::string& message, const std::string& name,
                             const std::string& stackTrace) override;
    /// Receives the asset catalogue's debug lines, and drops them.
    void logDebugInfo(const std::string& /*text*/) const {}

protected:
    void construct() override;
    void onDispose() override;
    void loadAssets() override;
    void showAchievement(ruze::IAchievement& achievement, const Ref<Texture>& iconTexture = nullptr) override;
    void handleStageDeactivated() override;
    void handleStageActivated() override;
    void onMobileAppExit() override;

    /// Takes the title picture down, and registers the sounds and the "basic" panel.
    void prepareSoundsAndSkin();
    /// Makes the game's manager, has `initAchievements` fill it, and restores the saved unlocks. Needs the user data.
    void startAchievements(void (*initAchievements)());
    /// Records the start and the device's resolution.
    void trackStart() const;
    /// The rate prompt, the rewarded videos and the social network. Needs the user data.
    void setUpOutsideServices(const std::string& storeLink) const;
    /// Registers every preset, and the given pairs. Any other change of screens is instant.
    void registerTransitions(std::span<const ScreenTransition> pairs) const;
    void startMusic() const;

private:
    void showTitle();

    Ref<platform::DesktopKeyController> keys_;
    /// Only while loading.
    Ref<Image> title_;
};

} // namespace sport
