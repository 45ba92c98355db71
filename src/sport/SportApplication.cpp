/*
 * Holds the application's start-up steps and its reactions while the game runs. loadAssets() shows
 * an embedded title picture and starts the catalogue; prepareSoundsAndSkin() takes the title away
 * again and needs the loaded textures. The other steps set up achievements, tracking, outside
 * services, screen transitions and music. Later, achievements, uncaught errors and stage
 * activation come in through overrides, several of which add tracking or sound to what QelEngine
 * does.
 */
#include "sport/SportApplication.h"

#include "platform/audio/SoundManager.h"
#include "platform/display/Display.h"
#include "platform/framework/DesktopKeyController.h"
#include "platform/render/ImageCodec.h"
#include "platform/runtime/Embedded.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "ruze/AUserData.h"
#include "ruze/Game.h"
#include "ruze/GraphicSettings.h"
#include "ruze/LoadDisplay.h"
#include "ruze/screen/ScreenManager.h"
#include "ruze/screen/transitions/CubeTransition.h"
#include "ruze/screen/transitions/FlipTransition.h"
#include "ruze/screen/transitions/SlideTransition.h"
#include "ruze/screen/transitions/TransitionManager.h"
#include "ruze/unlockables/AchievementManager.h"
#include "sport/assets/Assets.h"
#include "sport/display/CustomAchievements.h"
#include "sport/utils/OutsideServices.h"
#include "sport/utils/Tracker.h"

#include <fmt/format.h>

namespace sport {
namespace {

using platform::Runtime;
using ruze::AAssets;
using ruze::AchievementManager;
using ruze::ATransition;
using ruze::Game;

// The base size handed to QelEngine, in stage points rather than screen pixels.
constexpr int BASE_WIDTH = 720;
constexpr int BASE_HEIGHT = 480;

/// Behind the title while loading, and behind the sky of the menus.
constexpr Color SKY_BLUE = 0x4EBEFF;
constexpr const char* TITLE_FILE = "title.png";
/// How far the title lies above the middle, and the loading bar below the title.
constexpr int TITLE_RISE = 50;
constexpr int BAR_GAP = 20;

// A scale-9 centre: it starts 4 in from the left and top and is 2 by 2. Only this middle stretches
// both ways, so the corners keep their size when a panel grows.
constexpr Rect PANEL_CENTRE{4, 4, 2, 2};
constexpr double TRANSITION_SECONDS = 0.7;
constexpr double MUSIC_VOLUME = 0.2;
constexpr int LOOP_FOR_EVER = -1;

// Registers nine presets on three transition objects. Presets of one kind share an object and
// differ only in the mode stored with them, so a change to flip or cube, such as its duration,
// shows in all four of its directions.
void registerPresets(ruze::TransitionManager& transitions) {
    const auto slide = make<ruze::SlideTransition>(ruze::SlideTransition::Params{.defaultMode = ATransition::TOP2BOTTOM,
                                                                                 .defaultDuration = TRANSITION_SECONDS,
                                                                                 .frontTransition = "easeOut",
                                                                                 .backTransition = "easeInOut"});
    const auto flip = make<ruze::FlipTransition>(ruze::FlipTransition::Params{
        .defaultMode = ATransition::BOTTOM2TOP, .defaultDuration = TRANSITION_SECONDS, .transition = "easeInOut"});
    const auto cube = make<ruze::CubeTransition>(ruze::CubeTransition::Params{
        .defaultMode = ATransition::BOTTOM2TOP, .defaultDuration = TRANSITION_SECONDS, .transition = "easeInOut"});

    const auto add = [&](const char* id, Ref<ruze::ITransition> transition, const char* mode) {
        // The mode travels in the preset's parameters, next to the defaultMode that the shared
        // object has of its own.
        transitions.registerTransitionPreset(std::move(transition), Value::map({{"mode", mode}}), id);
    };
    add(TransitionID::SLIDE_UP, slide, ATransition::LEFT2RIGHT);
    add(TransitionID::FLIP_UP, flip, ATransition::BOTTOM2TOP);
    add(TransitionID::FLIP_DOWN, flip, ATransition::TOP2BOTTOM);
    add(TransitionID::FLIP_LEFT, flip, ATransition::RIGHT2LEFT);
    add(TransitionID::FLIP_RIGHT, flip, ATransition::LEFT2RIGHT);
    add(TransitionID::CUBE_DOWN, cube, ATransition::TOP2BOTTOM);
    add(TransitionID::CUBE_UP, cube, ATransition::BOTTOM2TOP);
    add(TransitionID::CUBE_LEFT, cube, ATransition::RIGHT2LEFT);
    add(TransitionID::CUBE_RIGHT, cube, ATransition::LEFT2RIGHT);
}

} // namespace

SportApplication::SportApplication(std::string gameVersion) : QelEngine(BASE_WIDTH, BASE_HEIGHT, {0.44, 0.66, 1, 1.5}) {
    // Kept for later: trackStart(), the error reports and the rate prompt all pass this version
    // on.
    GAME_VERSION = std::move(gameVersion);
    viewport.viewportMode = "FULLSCREEN";
    viewport.gpuSetUpForMobile = true;
}

void SportApplication::construct() {
    // First, so that an error in the rest of the start-up is reported.
    Tracker::setPropertyID(platform::Settings::text("analytics.propertyID"));
    QelEngine::construct();
    setGraphicSettings(ruze::GraphicSettings::HIGH);
    stage().setColor(SKY_BLUE);
    keys_ = make<platform::DesktopKeyController>();
}

void SportApplication::onDispose() {
    // Still set when the application ends before prepareSoundsAndSkin() has removed it.
    disposeAndReset(title_);
    disposeAndReset(keys_);
    QelEngine::onDispose();
}

// Start-up

void SportApplication::loadAssets() {
    // Must come first, since the loading bar is placed by the title's lower edge: with that edge
    // at 300, the bar's y is 320.
    showTitle();
    loadDisplay()->setTextColor(platform::COLOR_BLACK);
    loadDisplay()->setGraphicColor(platform::COLOR_BLACK);
    loadDisplay()->setY(title_->bounds().bottom() + BAR_GAP);
    loadDisplay()->setShowText(false);

    const auto catalogue = make<Assets>();
    // Set before init(), so that the catalogue is already in place whenever the progress callback
    // runs.
    setAssets(catalogue);
    catalogue->setVerbose(false);
    catalogue->init(scaleFactor(), false, {this, &QelEngine::loadProgress}, {this, &SportApplication::logDebugInfo});
}

// Puts the title on the native stage, apart from the game's own stage. The picture is embedded in
// the program because the catalogue is not loaded yet at this point. It is only ever shrunk: 900
// wide with 600 as the narrower of the two stage widths, it gets the scale 2/3, while one 500 wide
// keeps 1.
void SportApplication::showTitle() {
    Stage& nativeStage = Runtime::current().display().nativeStage();
    const auto png = platform::embeddedFile(TITLE_FILE);
    // The decoder wants unsigned bytes, so the cast gives it another view of the same data without
    // a copy; png has to live until the call returns.
    platform::Bitmap picture = platform::decodePng({reinterpret_cast<const std::uint8_t*>(png.data()), png.size()});
    title_ = nativeStage.addChild(make<Image>(Texture::fromBitmap(std::move(picture), 1, TITLE_FILE)));
    // A small window has fewer pixels than the stage has points.
    title_->setScale(std::min(1.0, std::min(stage().stageWidth(), nativeStage.stageWidth()) / title_->width()));
    // Width and height are read after setScale(), so they are the sizes on screen. On a native
    // stage of 800 by 600, a title of 400 by 200 lands at x = 200 and y = 200 - 50 = 150.
    title_->setPosition(half(nativeStage.stageWidth() - title_->width()),
                        half(nativeStage.stageHeight() - title_->height()) - TITLE_RISE);
}

void SportApplication::prepareSoundsAndSkin() {
    disposeAndReset(title_);
    registerSounds();
    // Registers the panel skin under the name "basic"; its texture comes from the assets, so this
    // cannot run before they are loaded.
    AAssets::createScale9Image(AAssets::getTexture("dot_white"), "basic", PANEL_CENTRE);
}

void SportApplication::startAchievements(void (*initAchievements)()) {
    const auto manager = make<AchievementManager>();
    // initAchievements takes no argument, so the manager has to be in Game before the call for it
    // to be found there.
    Game::setAchievementsManager(manager);
    initAchievements();
    manager->onAchievementUnlocked_Sig.add(this, &SportApplication::onAchievementUnlocked);
    // Each unlocking goes to two listeners: this application and the manager, which saves it.
    manager->onAchievementUnlocked_Sig.add(manager.get(), &AchievementManager::saveUnlockedAchievement);
    manager->loadUnlockedAchievements();
    useCustomAchievementDisplays();
}

void SportApplication::trackStart() const {
    const platform::Device& device = Runtime::current().device();
    // GAME_VERSION must be set by now, which the constructor sees to.
    Tracker::trackEvent("gameInit", Tracker::PLATFORM, GAME_VERSION);
    Tracker::trackEvent("resolution", Tracker::PLATFORM,
                        fmt::format("{}x{}", device.fullScreenWidth, device.fullScreenHeight));
}

void SportApplication::setUpOutsideServices(const std::string& storeLink) const {
    setUpRatePrompt(GAME_VERSION, storeLink);
    setUpRewardedVideo();
    setUpSocialNetwork();
}

void SportApplication::registerTransitions(std::span<const ScreenTransition> pairs) const {
    ruze::TransitionManager& transitions = screenManager()->transitionManager();
    // The presets go in first, since each pair below names one by its id. A pair holds the screen
    // that is left, the screen that is entered and that id, and covers this one direction only.
    registerPresets(transitions);
    for (const auto& [from, to, preset] : pairs) transitions.registerScreen2ScreenTransition(from, to, preset);
}

void SportApplication::startMusic() const {
    platform::ManagedSound* music = sound().getGroup(platform::SoundManager::BGM).getSound("Music");
    // Without a sound called "Music" in the background group the game simply stays without music.
    if (!music) return;
    // Loops and volume are set before play(), so that they hold from the first note.
    music->setLoops(LOOP_FOR_EVER);
    music->setVolume(MUSIC_VOLUME);
    music->play();
}

// The running game

void SportApplication::showAchievement(ruze::IAchievement& achievement, const Ref<Texture>& /*iconTexture*/) {
    // The fanfare is optional: when it is missing, the notice and the tracking still happen. The
    // notice has a fixed background and leaves the icon texture unused.
    if (platform::ManagedSound* fanfare = sound().getSound("Achievement_Acquired")) fanfare->play();
    showNotice(make<CustomAchPopUp>(achievement.title(), AAssets::getTexture("achiev_bg1")));
    Tracker::trackEvent("ach_unlocked", achievement.title(), "");
}

bool SportApplication::uncaughtErrorReport(int errorID, const std::string& message, const std::string& name,
                                           const std::string& stackTrace) {
    // Tracked before the base handles the error, whose result is handed back unchanged. The
    // error's name goes to the base alone.
    Tracker::trackError(GAME_VERSION, errorID, message, stackTrace);
    return QelEngine::uncaughtErrorReport(errorID, message, name, stackTrace);
}

void SportApplication::handleStageDeactivated() {
    QelEngine::handleStageDeactivated();
    // Pauses every sound, the music included; handleStageActivated() is the counterpart that
    // resumes them. In both, the engine reacts first.
    sound().pauseAll();
}

void SportApplication::handleStageActivated() {
    QelEngine::handleStageActivated();
    sound().resumeAll();
}

// The exit may come while there is no user data yet, hence the null check.
void SportApplication::onMobileAppExit() {
    // Some statistics are raised in memory alone.
    if (ruze::AUserData* userData = Game::userData()) userData->flushData();
}

} // namespace sport
