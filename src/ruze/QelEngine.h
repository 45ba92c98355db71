#pragma once

#include "platform/framework/Engine.h"
#include "ruze/Prelude.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {
struct KeyEvent;
} // namespace platform

namespace ruze {

class AAssets;
class DataStorage;
class IAchievement;
class LoadDisplay;
class LocaleManager;
class Logger;
class ScreenManager;

/// The base of the application object. It starts the game behind a loading bar (`loadAssets`, the locales,
/// `initializeGame`), owns the screens, keeps the player's sound, graphics and language settings, and from the end of
/// the start-up on passes the runtime's keys and activity changes to the screens.
class QelEngine : public platform::Engine {
public:
    static constexpr const char* RUZE_VERSION = "0.1.20.03";

    /// The values of `soundControlState`.
    static constexpr int SOUND_ALL_ON = 0;
    static constexpr int SOUND_MUSIC_MUTED = 1;
    static constexpr int SOUND_ALL_MUTED = 2;

    explicit QelEngine(int baseWidth = 720, int baseHeight = 480, std::vector<double> assetSizes = {1});

    /// Throws Error when the running engine is none, or no QelEngine.
    [[nodiscard]] static QelEngine& instance();

    std::string GAME_VERSION = "0.0.0.0";
    std::string localeBundleName = "locale";

    Signal<int> onSoundStateChanged_Sig;
    Signal<const std::string&> onGraphicSettingsChanged_Sig;
    Signal<const std::string&> onLocaleChanged_Sig;
    /// Before anything else of a frame, also while the engine is not playing.
    Signal<> onEarlyEnterFrame_Sig;

    /// Each of these four is null until the start-up has made it.
    [[nodiscard]] ScreenManager* screenManager() const { return screenManager_; }
    [[nodiscard]] AAssets* assets() const { return assets_; }
    [[nodiscard]] Logger* logger() const { return logger_; }
    [[nodiscard]] LocaleManager* localeManager() const { return localeManager_; }
    /// A store for the game kit's odds and ends.
    [[nodiscard]] DataStorage& utilsData() const { return *utilsData_; }

    /// True once `initializeGame` has returned.
    [[nodiscard]] bool startedUp() const { return startedUp_; }
    /// False between a deactivation and the next activation.
    [[nodiscard]] bool mobileActive() const { return mobileActive_; }

    /// Writing any of the three settings applies, announces and saves it.
    [[nodiscard]] int soundControlState() const;
    void setSoundControlState(int state);
    [[nodiscard]] std::string graphicSettings() const;
    void setGraphicSettings(const std::string& preset);
    /// "default" until a locale has been chosen.
    [[nodiscard]] std::string getLocale() const;
    /// Answers false, and changes nothing, for a locale that is not loaded.
    bool setLocale(const std::string& localeID);

    /// The progress callback for the asset registry. The ratio 1 sends the start-up on to the locales.
    void loadProgress(double ratio);
    /// Hands the registry's sounds to the sound manager; a name that has no sound is skipped.
    void registerSounds();

    /// The end of the action chain: what arrives here is dropped.
    virtual void doGameAction(const std::string& /*action*/, const Value& /*params*/ = {}) {}
    /// Hears of every error that nobody caught. True leaves the runtime's own handling in place.
    virtual bool uncaughtErrorReport(int errorID, const std::string& message, const std::string& name,
                                     const std::string& stackTrace);

    /// The developers' console, a box of statistics. It is switched off when the start-up begins.
    void setConsoleEnabled(bool enabled) { consoleEnabled_ = enabled; }
    void toggleConsole() const;

    void handleEnterFrame(double timeDelta) override;
    /// Offers a key to the screens, then to `onMobileKeyPressed`.
    void onMobileKeyPropagate(platform::KeyEvent& event);
    void onMobileDeactivate();
    void onMobileActivate();

protected:
    static constexpr const char* SOUND_STATE = "soundState";
    static constexpr const char* GRAPHICS_PRESET = "graphicsPreset";
    static constexpr const char* LOCALE_PRESET = "locale";

    /// How the game asks for a phone's screen to be used. On a desktop the window alone decides.
    struct ViewportRequest {
        int baseWidth = 0;
        int baseHeight = 0;
        std::string viewportMode = "LETTERBOX";
        bool gpuSetUpForMobile = false;
        std::optional<Rect> forcedDimensions{};
    };
    ViewportRequest viewport;

    void construct() override;
    void onDispose() override;
    void handleDisplayReady() override;

    /// An override makes its registry, gives it to `setAssets` and starts it with `loadProgress` as the callback.
    virtual void loadAssets();
    virtual void loadLocales();
    virtual void onLocalesLoaded(bool success);
    /// Builds the game. The base fills the loading bar and removes it.
    virtual void initializeGame();

    void setAssets(Ref<AAssets> assets) { assets_ = std::move(assets); }
    /// Null outside the start-up.
    [[nodiscard]] LoadDisplay* loadDisplay() const { return loadDisplay_; }
    /// Moves the bar through its last quarter.
    void loadDisplayUpdateOnInit(double ratio);
    void loadDisplayDispose();

    /// The listener for an achievement manager's unlock signal.
    void onAchievementUnlocked(IAchievement& achievement) { showAchievement(achievement); }
    virtual void showAchievement(IAchievement& achievement, const Ref<Texture>& iconTexture = nullptr);
    /// Puts an achievement's notice just outside the left edge, from where it slides in.
    void showNotice(const Ref<DisplayObject>& notice) const;

    /// A key that no screen consumed: back and home call `onMobileAppExit`.
    virtual void onMobileKeyPressed(platform::KeyEvent& event);
    /// Also runs when the application is exiting.
    virtual void onMobileAppExit() {}

private:
    void showLoadDisplay();
    void showLoadPhase(double ratio, const std::string& text);
    void onBundleLoaded();
    void chooseLocaleChain(const std::vector<std::string>& preferred);
    void applySoundState(int state);
    void listenToRuntime();

    Ref<ScreenManager> screenManager_;
    Ref<LocaleManager> localeManager_;
    Ref<AAssets> assets_;
    Ref<Logger> logger_;
    Ref<DataStorage> savedData_;
    Ref<DataStorage> utilsData_;
    Ref<LoadDisplay> loadDisplay_;
    Ref<Image> launchImage_;
    double savedFps_ = 60;
    int bundlesLoaded_ = 0;
    int bundlesToLoad_ = 0;
    bool startedUp_ = false;
    bool mobileActive_ = true;
    bool consoleEnabled_ = true;
};

} // namespace ruze
