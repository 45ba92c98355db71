/*
 * Takes an application from launch to the running game and then ties it to the device. Start-up is
 * a chain in which each stage begins the next: the display becomes ready, the assets load,
 * `loadProgress(1)` starts the locales, and `onLocalesLoaded` builds the game and then subscribes
 * to the runtime's signals. One loading bar serves all stages, each moving it through its own part
 * of the range from 0 to 1. The player's settings live in one `DataStorage`, whose defaults are
 * set in the constructor, before `construct` first reads it.
 */
#include "ruze/QelEngine.h"

#include "platform/audio/SoundManager.h"
#include "platform/display/Display.h"
#include "platform/runtime/LocaleOrder.h"
#include "platform/runtime/Runtime.h"
#include "ruze/Game.h"
#include "ruze/GraphicSettings.h"
#include "ruze/LoadDisplay.h"
#include "ruze/assets/AAssets.h"
#include "ruze/assets/ASoundAssets.h"
#include "ruze/mobile/LaunchImage.h"
#include "ruze/screen/ScreenManager.h"
#include "ruze/unlockables/AchievementManager.h"
#include "ruze/unlockables/DefaultAchmntPopUp.h"
#include "ruze/unlockables/IAchievement.h"
#include "ruze/utils/Logger.h"
#include "ruze/utils/UncaughtExceptionHandler.h"
#include "ruze/utils/datastructure/DataStorage.h"
#include "ruze/utils/locale/LocaleManagerForMobile.h"

namespace ruze {

using platform::KeyCode;
using platform::Runtime;
using platform::SoundManager;

namespace {

/// The saved locale of a player who has none yet: follow the device.
constexpr const char* DEVICE_LOCALE = "default";
constexpr const char* MUSIC_SOUND = "Music";

/// Where the loading bar stands when the assets, and then the locales, are in.
constexpr double ASSETS_LOADED = 0.5;
constexpr double LOCALES_LOADED = 0.75;

// One frame in 1000 seconds. The value is also the mark by which `onMobileDeactivate` recognises a
// runtime that is already slowed down.
constexpr double INACTIVE_FRAME_RATE = 0.001;
constexpr double NOTICE_Y = 32;

platform::Display& display() { return Runtime::current().display(); }

} // namespace

QelEngine::QelEngine(int baseWidth, int baseHeight, std::vector<double> assetSizes)
    : viewport{.baseWidth = baseWidth, .baseHeight = baseHeight}, savedData_(make<DataStorage>("__engine")),
      utilsData_(make<DataStorage>("__qe_utils")) {
    setAssetSizes(std::move(assetSizes));
    savedData_->addDefaultValue(SOUND_STATE, SOUND_ALL_ON);
    savedData_->addDefaultValue(GRAPHICS_PRESET, GraphicSettings::DEFAULT);
    savedData_->addDefaultValue(LOCALE_PRESET, DEVICE_LOCALE);
}

// The cast gives null for a missing engine as well as for one of another class, so one test covers
// both.
QelEngine& QelEngine::instance() {
    auto* engine = dynamic_cast<QelEngine*>(current());
    if (!engine) throw Error("[QelEngine] no application is running");
    return *engine;
}

void QelEngine::construct() {
    UncaughtExceptionHandler::init(&platform::Turn::onUncaughtError_Sig());
    // The engine is held weakly, so the callback neither keeps it alive nor calls into one that is
    // gone. In that case it answers true, as the base `uncaughtErrorReport` does.
    UncaughtExceptionHandler::registerReportCallback([engine = Weak<QelEngine>(this)](const auto&... error) {
        return !engine || engine->uncaughtErrorReport(error...);
    });
    // Bridges the time until `handleDisplayReady` puts the loading bar in its place. Null means
    // that there is nothing to show.
    launchImage_ = LaunchImage::load(Runtime::current().device());
    if (launchImage_) display().nativeStage().addChild(launchImage_);
    Engine::construct();
    // The saved state is applied directly, because the public setter would write the same value
    // back to the store.
    applySoundState(soundControlState());
}

void QelEngine::onDispose() {
    // The level goes first: on its way out it may still reach for its screen.
    Engine::onDispose();
    // After a normal start-up the loading bar and the launch image are already gone; disposing of
    // them here serves an engine that ends earlier.
    disposeAndReset(screenManager_);
    disposeAndReset(loadDisplay_);
    disposeAndReset(launchImage_);
    disposeAndReset(logger_);
}

bool QelEngine::uncaughtErrorReport(int, const std::string&, const std::string&, const std::string&) { return true; }

// Start-up

void QelEngine::handleDisplayReady() {
    Engine::handleDisplayReady();
    Stage& nativeStage = display().nativeStage();
    logger_ = nativeStage.addChild(make<Logger>(nativeStage.stageHeight() / 3));
    // Logging and the console start switched off. Until a game calls `setConsoleEnabled(true)`,
    // `toggleConsole` does nothing.
    Logger::setLoggingEnabled(false);
    logger_->setEnabled(false);
    setConsoleEnabled(false);

    screenManager_ = make<ScreenManager>(stage());
    screenManager_->onGameEvent_Sig.add(
        this, [this](const std::string& action, bool, const Value& params) { doGameAction(action, params); });

    // The bar and the screen manager must exist before `loadAssets`. The base version reports 1 at
    // once, and with no locale bundles the whole rest of the start-up runs inside that call.
    disposeAndReset(launchImage_);
    showLoadDisplay();
    loadAssets();
}

void QelEngine::showLoadDisplay() {
    Stage& nativeStage = display().nativeStage();
    loadDisplay_ = nativeStage.addChild(make<LoadDisplay>());
    // Centred across the stage: a bar 200 wide on a stage 720 wide gets x = 360 - 100 = 260.
    // Vertically its origin sits on the middle line.
    loadDisplay_->setPosition(half(nativeStage.stageWidth()) - half(loadDisplay_->width()),
                              half(nativeStage.stageHeight()));
    showLoadPhase(0, "Loading game assets");
}

void QelEngine::showLoadPhase(double ratio, const std::string& text) {
    if (!loadDisplay_) return;
    loadDisplay_->text = text;
    loadDisplay_->progress(ratio);
}

// Without a registry there is nothing to wait for. An override has to make sure that the ratio 1
// arrives, or the start-up stays in this phase.
void QelEngine::loadAssets() { loadProgress(1); }

// The assets fill the first half of the bar, so a ratio of 0.4 shows as 0.2. Only exactly 1 moves
// the start-up on, and it must come once, since each arrival would start the locales again.
void QelEngine::loadProgress(double ratio) {
    if (loadDisplay_) loadDisplay_->progress(ratio * ASSETS_LOADED);
    if (ratio != 1) return;
    // A missing sound is tolerated, but any other failed file ends the start-up here, before a
    // locale is requested.
    if (assets_ && assets_->lacksEssentials()) return Runtime::current().fail("The game's installation is incomplete.");
    loadLocales();
    if (AchievementManager* achievements = Game::achievementsManager())
        achievements->onAchievementUnlocked_Sig.add(this, &QelEngine::onAchievementUnlocked);
}

void QelEngine::loadLocales() {
    localeManager_ = make<LocaleManagerForMobile>();
    localeManager_->setVerbose(false);
    Game::setLocales(localeManager_);

    std::vector<LocaleManager::BundleRequest> bundles;
    for (const std::string& locale : LocaleManagerForMobile::getLocalesAvailableInPackage())
        bundles.push_back({.locale = locale, .bundleName = localeBundleName, .useLinebreak = true});
    // The total has to be known before the first bundle reports, because `onBundleLoaded` measures
    // its progress against it.
    bundlesToLoad_ = static_cast<int>(bundles.size());
    localeManager_->onBundleLoaded_Sig.add(this, &QelEngine::onBundleLoaded);
    showLoadPhase(ASSETS_LOADED, "Loading language files");
    // With no bundles the start-up goes straight on, and the saved locale is left as it is.
    if (bundles.empty()) return onLocalesLoaded(true);

    const auto onComplete = [this](bool success) {
        Logger::log(success ? "[QelEngine](mobile) Required language bundles successfully added."
                            : "[QelEngine](mobile) ERROR: Adding required language bundles failed!");
        // With nothing loaded there is no chain to choose, yet the game still starts.
        if (localeManager_->loadedLocales().empty()) return onLocalesLoaded(true);
        const std::string saved = getLocale();
        // While "default" is saved, the device's whole language list is the preference; a saved
        // "fr" is the only preference.
        chooseLocaleChain(saved == DEVICE_LOCALE ? Runtime::current().device().languages : std::vector{saved});
        onLocalesLoaded(success);
    };
    localeManager_->addRequiredBundles(bundles, {this, onComplete});
}

void QelEngine::onBundleLoaded() {
    if (!loadDisplay_) return;
    // The third of four bundles gives 0.75, which puts the bar at 0.5 + 0.75 * 0.25 = 0.6875. From
    // the last bundle on the ratio is held at 1, so a surplus signal cannot push the bar past this
    // phase.
    const double ratio = ++bundlesLoaded_ < bundlesToLoad_ ? static_cast<double>(bundlesLoaded_) / bundlesToLoad_ : 1;
    loadDisplay_->progress(std::lerp(ASSETS_LOADED, LOCALES_LOADED, ratio));
}

void QelEngine::chooseLocaleChain(const std::vector<std::string>& preferred) {
    std::vector<std::string> chain = localeManager_->loadedLocales();
    if (chain.size() > 1) chain = platform::sortLocalesByPreference(chain, preferred, LocaleManager::defaultLocale);
    localeManager_->setLocaleChain(chain);
    // A player's own choice stays saved even if its bundle did not load and another locale leads
    // the chain. When "default" is saved, the device's first language differs from it, so the
    // leading locale is stored and later starts use that instead of the device's list.
    const bool alreadyChosen = !preferred.empty() && preferred.front() == getLocale();
    if (!alreadyChosen && !chain.empty()) setLocale(chain.front());
}

// The flag is ignored: a failed bundle does not keep the game from starting.
void QelEngine::onLocalesLoaded(bool) {
    localeManager_->onBundleLoaded_Sig.remove(this, &QelEngine::onBundleLoaded);
    showLoadPhase(LOCALES_LOADED, "Initializing Game");
    try {
        initializeGame();
    } catch (...) {
        // The loop would go on for ever behind a loading bar that has stopped.
        Runtime::current().fail("The game could not start.");
        // The error goes on to the caller and skips the two lines below, so `startedUp_` stays
        // false and no runtime signal is wired to a half-built game.
        throw;
    }
    listenToRuntime();
    startedUp_ = true;
}

// An override that builds in steps can report them with `loadDisplayUpdateOnInit` and call this
// last to finish the bar.
void QelEngine::initializeGame() {
    loadDisplayUpdateOnInit(1);
    loadDisplayDispose();
}

// Half of the game's own set-up shows as 0.75 + 0.5 * 0.25 = 0.875. Once the bar is removed, calls
// do nothing.
void QelEngine::loadDisplayUpdateOnInit(double ratio) {
    if (loadDisplay_) loadDisplay_->progress(std::lerp(LOCALES_LOADED, 1.0, ratio));
}

void QelEngine::loadDisplayDispose() { disposeAndReset(loadDisplay_); }

void QelEngine::listenToRuntime() {
    Runtime& runtime = Runtime::current();
    runtime.onActivate_Sig.add(this, &QelEngine::onMobileActivate);
    runtime.onDeactivate_Sig.add(this, &QelEngine::onMobileDeactivate);
    runtime.onExiting_Sig.add(this, &QelEngine::onMobileAppExit);
    runtime.onKeyDown_Sig.add(this, &QelEngine::onMobileKeyPropagate);
}

// Call this after the assets have loaded: until then every lookup answers null and each name would
// be skipped.
void QelEngine::registerSounds() {
    const ASoundAssets* lists = assets_ ? assets_->soundAssets() : nullptr;
    if (!lists) return;
    const auto add = [this](const std::string& name, const SoundManager::SoundParams& params) {
        if (params.sound) sound().addSound(name, params);
    };
    // Embedded music is first looked up as raw bytes. If none are held under the name, or the
    // assets come from files, the ordinary sound lookup answers.
    const auto music = [this](const std::string& name) {
        const auto* bytes = assets_->useEmbedded() ? AAssets::getByteArray(name) : nullptr;
        return bytes ? platform::Sound::fromCopy(name, *bytes) : AAssets::getSound(name);
    };
    for (const auto& name : lists->soundNames)
        add(name, {.sound = AAssets::getSound(name), .group = SoundManager::SFX});
    for (const auto& name : lists->uiSoundNames)
        add(name, {.sound = AAssets::getSound(name), .group = SoundManager::UI});
    for (const auto& name : lists->musicNames)
        add(name, {.sound = music(name), .group = SoundManager::BGM, .permanent = true});
}

// The player's settings

int QelEngine::soundControlState() const { return savedData_->getInt(SOUND_STATE); }

// Listeners hear of the new state before it is stored, so they should use the signal's argument:
// `soundControlState` still answers the old value at that moment.
void QelEngine::setSoundControlState(int state) {
    applySoundState(state);
    savedData_->set(SOUND_STATE, state);
    savedData_->flushData();
}

// State 1 silences the music but leaves effects and interface sounds on; state 2 silences all
// three groups. The range test relies on the constants staying in ascending order. A state outside
// it changes no mute but is still announced.
void QelEngine::applySoundState(int state) {
    if (state >= SOUND_ALL_ON && state <= SOUND_ALL_MUTED) {
        sound().getGroup(SoundManager::SFX).setMute(state == SOUND_ALL_MUTED);
        sound().getGroup(SoundManager::UI).setMute(state == SOUND_ALL_MUTED);
        platform::SoundGroup& musicGroup = sound().getGroup(SoundManager::BGM);
        musicGroup.setMute(state != SOUND_ALL_ON);
        // Null is normal here, since `construct` applies the state before `registerSounds` has
        // added anything.
        if (platform::ManagedSound* music = musicGroup.getSound(MUSIC_SOUND)) music->setMute(state != SOUND_ALL_ON);
    }
    onSoundStateChanged_Sig.dispatch(state);
}

std::string QelEngine::graphicSettings() const { return savedData_->getString(GRAPHICS_PRESET); }

// Stored before it is announced, so a listener that asks `graphicSettings` gets the new preset.
void QelEngine::setGraphicSettings(const std::string& preset) {
    savedData_->set(GRAPHICS_PRESET, preset);
    onGraphicSettingsChanged_Sig.dispatch(preset);
    savedData_->flushData();
}

std::string QelEngine::getLocale() const { return savedData_->getString(LOCALE_PRESET); }

// Also false before `loadLocales` has made the manager. "default" is refused like any other name
// that is not among the loaded locales.
bool QelEngine::setLocale(const std::string& localeID) {
    if (!localeManager_) return false;
    const std::vector<std::string> loaded = localeManager_->loadedLocales();
    if (std::ranges::find(loaded, localeID) == loaded.end()) return false;
    localeManager_->setLocaleChain(platform::sortLocalesByPreference(loaded, {localeID}, LocaleManager::defaultLocale));
    savedData_->set(LOCALE_PRESET, localeID);
    savedData_->flushData();
    onLocaleChanged_Sig.dispatch(localeID);
    return true;
}

// The running game

void QelEngine::handleEnterFrame(double timeDelta) {
    onEarlyEnterFrame_Sig.dispatch();
    Engine::handleEnterFrame(timeDelta);
    // The screens update after the engine's own frame. There is no manager until the display is
    // ready.
    if (screenManager_ && screenManager_->updateCallEnabled()) screenManager_->onEnterFrameUpdate();
}

void QelEngine::onMobileDeactivate() {
    mobileActive_ = false;
    if (screenManager_) screenManager_->onMobileDeactivate();
    handleStageDeactivated();
    Runtime& runtime = Runtime::current();
    runtime.setRendering(false);
    // A second deactivation in a row finds the rate already at 0.001. Saving that would make the
    // game resume at a standstill, so the earlier value, say 60, is kept.
    if (runtime.frameRate() != INACTIVE_FRAME_RATE) savedFps_ = runtime.frameRate();
    runtime.setFrameRate(INACTIVE_FRAME_RATE);
}

// Undoes the deactivation, with rendering switched on last so that the screens are awake before
// anything is drawn. `mobileActive_` is false during the screens' calls in both directions. With
// no deactivation before it, this sets the initial rate of 60.
void QelEngine::onMobileActivate() {
    Runtime& runtime = Runtime::current();
    runtime.setFrameRate(savedFps_);
    if (screenManager_) screenManager_->onMobileActivate();
    handleStageActivated();
    runtime.setRendering(true);
    mobileActive_ = true;
}

// The screen manager answers true when it did not use the key. A repeat is not offered to it at
// all; if the repeated key is back, its default action is prevented too.
void QelEngine::onMobileKeyPropagate(platform::KeyEvent& event) {
    // A held key is one press. And the back key that has closed a window must not go on to end the game.
    const bool consumed = event.repeat || (screenManager_ && !screenManager_->onMobileKeyPressed(event));
    if (!consumed)
        onMobileKeyPressed(event);
    else if (event.keyCode == KeyCode::BACK)
        event.preventDefault();
}

// The runtime's exit signal calls the same hook, so an override of `onMobileAppExit` must cope
// with running more than once.
void QelEngine::onMobileKeyPressed(platform::KeyEvent& event) {
    if (event.keyCode == KeyCode::BACK || event.keyCode == KeyCode::HOME) onMobileAppExit();
}

void QelEngine::showAchievement(IAchievement& achievement, const Ref<Texture>& iconTexture) {
    showNotice(make<DefaultAchmntPopUp>(achievement.title(), iconTexture));
}

void QelEngine::showNotice(const Ref<DisplayObject>& notice) const {
    notice->setPosition(-notice->width(), NOTICE_Y);
    // It passes over the buttons in that corner.
    notice->setTouchable(false);
    stage().addChild(notice);
}

void QelEngine::toggleConsole() const {
    if (consoleEnabled_) display().setShowStats(!display().showStats());
}

} // namespace ruze
