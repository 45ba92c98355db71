#pragma once

#include "ruze/QelEngine.h"
#include "ruze/levels/ALevel.h"
#include "ruze/screen/ALevelScreen.h"
#include "ruze/screen/ScreenManager.h"
#include "ruze/window/ExternalWindow.h"
#include "support/RuntimeTest.h"

namespace support {

/// A small application on the real frame, started up before each test: it has the baked pictures, fonts and locales,
/// the "basic" panel and the desktop's keys, and shows whatever screen, level or window a test hands it.
class GameTest : public RuntimeTest {
public:
    using LevelFactory = std::function<platform::Ref<ruze::ALevel>(ruze::ALevelScreen*)>;

    /// An action that travelled all the way to the application.
    struct Action {
        std::string id;
        platform::Value params;
    };

protected:
    void SetUp() override { startGame(); }

    /// The base loads the atlas, the fonts and the button click. SportTest has the whole catalogue.
    [[nodiscard]] virtual platform::Ref<ruze::AAssets> createAssets();
    /// Runs inside the application's `initializeGame`, at every start: the place for user data and registries.
    virtual void prepareGame() {}

    /// Starts the application, anew if it is running, on the same saves. No screen is shown yet.
    void startGame();
    /// Only its first step: no frame has run, and the start-up is still to come.
    void launchGame();

    [[nodiscard]] static ruze::QelEngine& engine() { return ruze::QelEngine::instance(); }
    [[nodiscard]] static ruze::ScreenManager& screens() { return *engine().screenManager(); }

    /// Registers the screen as a persistent one and changes to it. Without a name it gets one of its own.
    template <class T>
    T& showScreen(const platform::Ref<T>& screen, const platform::Value& params = {}, const std::string& name = {}) {
        changeTo(screen, params, name);
        return *screen;
    }
    /// Hosts `make<T>(screen, args...)` on a plain level screen; the level has started when this returns.
    template <class T, class... Args>
    T& showLevel(Args... args) {
        return dynamic_cast<T&>(
            showLevelFrom([=](ruze::ALevelScreen* screen) { return platform::make<T>(screen, args...); }));
    }
    ruze::ALevel& showLevelFrom(LevelFactory create);
    /// Has the active screen, or else an empty one, open the window, and waits for its entrance. The window is freed
    /// when it closes: keep the handle to look at it after that.
    template <class T>
    T& showWindow(const platform::Ref<T>& window) {
        open(window);
        return *window;
    }
    /// Puts a widget on the active screen, or else on an empty one.
    template <class T>
    T& show(const platform::Ref<T>& object, Point position = {}) {
        object->setPosition(position);
        return *currentScreen().addChild(object);
    }

    /// The active screen; an empty one is shown first when there is none.
    ruze::Screen& currentScreen();
    /// Advances until no screen change is under way.
    void finishScreenChange();
    /// The window on top of the stage, whoever opened it; null when none is open.
    [[nodiscard]] ruze::ExternalWindow* topWindow() const;
    using RuntimeTest::tap;
    /// On the middle of the object.
    void tap(const platform::DisplayObject& object) { tap(object.getBounds(nullptr).center()); }

    /// What no window, level or screen consumed since the start, in order.
    [[nodiscard]] const std::vector<Action>& unconsumedActions() const;
    [[nodiscard]] std::vector<std::string> unconsumedActionIDs() const;

private:
    class Application;

    void changeTo(const platform::Ref<ruze::Screen>& screen, const platform::Value& params, std::string name);
    void open(const platform::Ref<ruze::ExternalWindow>& window);

    int unnamedScreens_ = 0;
};

} // namespace support
