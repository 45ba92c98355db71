/*
 * Runs a small engine application on behalf of a test fixture. Starting it loads the assets that
 * the fixture creates, calls the fixture's prepareGame, and advances frames until the start-up has
 * ended. After that, screens are registered and changed to by name, a level is wrapped in a host
 * screen, and a window opens on the active screen. Actions that reach the application are kept in
 * a list on it.
 */
#include "support/GameTest.h"

#include "platform/display/AssetManager.h"
#include "platform/framework/DesktopKeyController.h"
#include "ruze/assets/AAssets.h"
#include "ruze/assets/ASoundAssets.h"

#include <fmt/format.h>

namespace support {

using platform::make;
using platform::Ref;
using platform::Value;

namespace {

/// A window's two frames of delay and its 0.4 s.
constexpr int WINDOW_ENTRANCE_FRAMES = 26;

class BasicAssets final : public ruze::AAssets {
public:
    BasicAssets() : AAssets(make<ruze::ASoundAssets>()) { soundAssets()->uiSoundNames = {"Button_Click"}; }

private:
    void enqueueAssets(double scaleFactor) override {
        assetManager().enqueueEmbedded("sounds/Button_Click.wav");
        // Scale 1 needs its own branch because its atlas is named 1.0x, whereas formatting the
        // number would give 1x; 0.66 gives textureAtlas/0.66x.
        assetManager().enqueue(scaleFactor == 1 ? "textureAtlas/1.0x" : fmt::format("textureAtlas/{}x", scaleFactor));
        assetManager().enqueue("fonts");
    }
};

class HostScreen final : public ruze::ALevelScreen {
public:
    explicit HostScreen(GameTest::LevelFactory create) : create_(std::move(create)) {}

    Ref<ruze::ALevel> createLevel(const Value&) override { return create_(this); }

private:
    GameTest::LevelFactory create_;
};

} // namespace

class GameTest::Application final : public ruze::QelEngine {
public:
    explicit Application(GameTest& test) : test_(test) { setAssetSizes({0.44, 0.66, 1, 1.5}); }

    std::vector<Action> actions;

    // Does not call the base, so recording is the whole effect. The list lives on the application,
    // so a new start begins with an empty one.
    void doGameAction(const std::string& action, const Value& params) override { actions.push_back({action, params}); }

private:
    void loadAssets() override {
        setAssets(test_.createAssets());
        assets()->init(scaleFactor(), false, {this, &Application::loadProgress});
    }

    void initializeGame() override {
        registerSounds();
        ruze::AAssets::createScale9Image(ruze::AAssets::getTexture("dot_white"), "basic", platform::Rect{4, 4, 2, 2});
        keys_ = make<platform::DesktopKeyController>();
        // Comes before the base's initialization, so that user data and registries set by the
        // fixture are in place when the engine's own part runs.
        test_.prepareGame();
        QelEngine::initializeGame();
    }

    GameTest& test_;
    Ref<platform::DesktopKeyController> keys_;
};

Ref<ruze::AAssets> GameTest::createAssets() { return make<BasicAssets>(); }

void GameTest::launchGame() {
    start([this] { return make<Application>(*this); });
}

void GameTest::startGame() {
    launchGame();
    if (!until([] { return engine().startedUp(); })) throw platform::Error("the start-up does not end");
}

void GameTest::changeTo(const Ref<ruze::Screen>& screen, const Value& params, std::string name) {
    // The counter belongs to the fixture and is not reset by another start, so unnamed screens get
    // screen1, screen2 and so on without a repeat.
    if (name.empty()) name = fmt::format("screen{}", ++unnamedScreens_);
    screens().registerPersistentScreen(name, screen);
    screens().changeScreenTo(name, params);
    finishScreenChange();
}

void GameTest::finishScreenChange() {
    if (!until([] { return !screens().isChanging(); }, 600)) throw platform::Error("the screen change does not end");
}

ruze::ALevel& GameTest::showLevelFrom(LevelFactory create) {
    return *showScreen(make<HostScreen>(std::move(create))).currentLevel();
}

ruze::Screen& GameTest::currentScreen() {
    return screens().activeScreen() ? *screens().activeScreen() : showScreen(make<ruze::Screen>());
}

void GameTest::open(const Ref<ruze::ExternalWindow>& window) {
    if (!currentScreen().openExternalWindow(window)) throw platform::Error("the window does not open");
    frames(WINDOW_ENTRANCE_FRAMES);
}

ruze::ExternalWindow* GameTest::topWindow() const {
    ruze::ExternalWindow* top = nullptr;
    // There is no early exit: a later child is drawn above an earlier one, so the last window
    // found is the topmost.
    for (const auto& child : stage().children())
        if (auto* window = child.as<ruze::ExternalWindow>()) top = window;
    return top;
}

const std::vector<GameTest::Action>& GameTest::unconsumedActions() const { return application<Application>().actions; }

std::vector<std::string> GameTest::unconsumedActionIDs() const {
    std::vector<std::string> ids;
    for (const Action& action : unconsumedActions()) ids.push_back(action.id);
    return ids;
}

} // namespace support
