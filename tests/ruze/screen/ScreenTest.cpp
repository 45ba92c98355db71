/*
 * Checks the order of the calls that screens, levels and windows get while the application moves
 * between screens, and the way that actions and keys travel through them. Test classes derived
 * from the real ones write their calls into one shared journal. A test sets something off with a
 * tap, a key or changeScreenTo, then takes the journal and compares the sequence. The fixture
 * registers the screens under one-letter names, and visit goes to one of them and clears the
 * journal, so that what is taken afterwards belongs to the step under test.
 */
#include "platform/display/RenderTexture.h"
#include "platform/runtime/Settings.h"
#include "ruze/display/Button.h"
#include "ruze/events/GameEvent.h"
#include "ruze/screen/ACreditsScreen.h"
#include "ruze/screen/transitions/CubeTransition.h"
#include "ruze/screen/transitions/TransitionManager.h"
#include "ruze/utils/RenderUtils.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace ruze {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

Texts& journal() { return classState<Texts>(); }
// Empties the journal as it reads it, so an expectation covers just the calls since the last take.
Texts takeJournal() { return std::exchange(journal(), {}); }

/// Adds a button with the action as its caption, below those that are there.
Button& addButton(DisplayObjectContainer& parent, const std::string& action, const Value& params = {}) {
    const auto button = make<Button>(Button::Params{
        .texture = RenderUtils::getTexture(120, 30), .text = action, .buttonID = action, .params = params});
    // numChildren is read before the button is added: in an empty parent the first sits at 0 and
    // the second at 40. With a height of 30 that leaves a gap of 10 between them.
    button->setY(40 * parent.numChildren());
    return *parent.addChild(button);
}

Value goTo(const char* screen) { return Value::map({{"screen", screen}}); }

/// Writes the calls that it gets into the journal.
template <class Base>
class Noting : public Base {
public:
    explicit Noting(std::string name) : name_(std::move(name)) {}

    Value lastParams;

    // Like the other overrides here, it notes the call before handing it to Base, so calls that
    // Base makes in turn stand later in the journal.
    Signal<>* activateScreen(const Value& params) override {
        lastParams = params;
        note("activate");
        return Base::activateScreen(params);
    }
    void deactivateScreen() override {
        note("deactivate");
        Base::deactivateScreen();
    }
    void hideScreen() override {
        note("hide");
        Base::hideScreen();
    }
    void showScreen() override {
        note("show");
        Base::showScreen();
    }
    void renderToTexture(platform::RenderTexture& texture) override {
        note("capture");
        Base::renderToTexture(texture);
    }
    void onScreenReady() override {
        note("ready");
        Base::onScreenReady();
    }
    void onMobileDeactivate() override {
        note("minimised");
        Base::onMobileDeactivate();
    }
    bool onMobileKeyPressed(platform::KeyEvent& event) override {
        note("key");
        return Base::onMobileKeyPressed(event);
    }
    using Base::registerActiveObject;

private:
    void onDispose() override {
        note("dispose");
        Base::onDispose();
    }
    void note(const char* call) { journal().push_back(name_ + " " + call); }

    std::string name_;
};

using PlainScreen = Noting<Screen>;

class Level final : public ALevel {
public:
    using ALevel::ALevel;

    // False ends the key's way, so MENU stops at the level while other keys go on to the screen.
    bool onMobileKeyPressed(platform::KeyEvent& event) override {
        journal().emplace_back("level key");
        return event.keyCode != platform::KeyCode::MENU;
    }
    void onMobileDeactivate() override { journal().emplace_back("level minimised"); }

private:
    void initializeLevel() override { addButton(*this, "from level").setX(200); }
};

class LevelScreen final : public Noting<ALevelScreen> {
    using Noting::Noting;

    Ref<ALevel> getLevel(int type) override { return type < 0 ? nullptr : make<Level>(this); }
};

class Window final : public ExternalWindow {
public:
    bool refuses = false;

    bool onClose() override { return !refuses; }

private:
    void initialize() override {
        addButton(*graphics(), "from window");
        addButton(*graphics(), "ch_scr", goTo("B"));
        addButton(*graphics(), "close_WND");
        ExternalWindow::initialize();
    }
};

class Screens : public support::GameTest {
protected:
    void prepareGame() override {
        screens().registerPersistentScreen("A", make<PlainScreen>("A"));
        screens().registerPersistentScreen("B", make<PlainScreen>("B"));
        screens().registerPersistentScreen("L", make<LevelScreen>("L"));
        screens().registerPersistentScreen("F", make<PlainScreen>("hidden by the other F"));
        // F is registered both ways and the one made on the fly wins, which the journal shows by
        // the name F and by its disposal on leaving.
        screens().registerOnFlyScreen("F", [] { return make<PlainScreen>("F"); });
        screens().transitionManager().registerTransitionPreset(make<CubeTransition>(CubeTransition::Params{}),
                                                               Value::map(), "CUBE");
    }

    // Until this is called, the CUBE preset is registered but not used, and screens change without
    // a transition.
    void animateEveryChange() { screens().transitionManager().defaultTransitionPresetID = "CUBE"; }

    // The cast is by reference and throws std::bad_cast when the active screen is not a T, for
    // example because the change was refused and another screen stayed.
    template <class T = PlainScreen>
    T& visit(const std::string& name, const Value& params = {}) {
        screens().changeScreenTo(name, params);
        finishScreenChange();
        journal().clear();
        return dynamic_cast<T&>(*screens().activeScreen());
    }
};

TEST_F(Screens, WithoutATransitionTheOldScreenStaysUntilTheNewOneIsReady) {
    visit("F");
    screens().changeScreenTo("A");
    // A plain screen is ready at once, so the whole change runs inside changeScreenTo and needs no
    // frames. The new screen is shown before the old one is hidden.
    EXPECT_THAT(takeJournal(), ElementsAre("F deactivate", "A activate", "A show", "F hide", "F dispose", "A ready"));

    const Screen& old = *screens().activeScreen();
    // L has a level to bring up, which takes frames. Until then A stays on the stage, visible but
    // not touchable, and the request for B is dropped because a change is already running.
    screens().changeScreenTo("L");
    screens().changeScreenTo("B");
    EXPECT_THAT(takeJournal(), ElementsAre("A deactivate", "L activate"));
    EXPECT_TRUE(old.stage() && old.visible() && !old.touchable());
    frames();
    EXPECT_THAT(takeJournal(), ElementsAre("L show", "A hide", "L ready"));
    EXPECT_EQ(screens().activeScreenName(), "L");
    EXPECT_FALSE(old.stage());
}

TEST_F(Screens, ATransitionStandsInForBothScreensAndShutsEverythingElseOut) {
    animateEveryChange();
    screens().changeScreenTo("F");
    ASSERT_FALSE(screens().isChanging()) << "the first change has nothing to animate from";
    addButton(*screens().activeScreen(), "ch_scr", goTo("L"));
    journal().clear();

    tapText("ch_scr");
    // F is drawn into a texture first. From then on the picture stands in for it, so it can be
    // disposed before L is ready.
    EXPECT_THAT(takeJournal(), ElementsAre("F capture", "F deactivate", "F hide", "F dispose", "L activate"));
    frames();
    // L is shown just long enough to be captured and is then hidden again, so that the transition
    // plays with two pictures.
    EXPECT_THAT(takeJournal(), ElementsAre("L show", "L capture", "L hide"));
    EXPECT_FALSE(engine().playing());

    // The key, the minimising and the further request must all come to nothing during the
    // transition, so the next take holds just the two calls that end the change.
    key("Escape");
    minimize();
    restore();
    screens().changeScreenTo("A");
    finishScreenChange();
    EXPECT_THAT(takeJournal(), ElementsAre("L show", "L ready"));
    EXPECT_EQ(screens().activeScreenName(), "L");
    EXPECT_TRUE(engine().playing());
    EXPECT_TRUE(showsText("from level"));
    EXPECT_FALSE(screens().transitionManager().firstRenderTexture());
}

TEST_F(Screens, RefusedRequestsChangeNothing) {
    visit("A");
    // A is active already, nothing was visited before it that scr_prev could return to, and the
    // other names are not registered.
    for (const char* name : {"A", "scr_prev", "unknown", ""}) screens().changeScreenTo(name);
    EXPECT_TRUE(screens().doGameAction("ch_scr"));
    EXPECT_THAT(takeJournal(), ElementsAre());
}

TEST_F(Screens, ThePreviousScreenReopensWithTheParametersOfTheOneThatIsLeft) {
    visit("A", Value::map({{"for", "A"}}));
    visit("B", Value::map({{"for", "B"}}));
    for (const char* expected : {"A", "B"}) {
        // The first return leaves B and hands its parameters to A. The second leaves A, which by
        // then holds those of B, so "B" is expected both times. The parameters given by the caller
        // are ignored.
        EXPECT_EQ(visit("scr_prev", Value::map({{"for", "nobody"}})).lastParams["for"], "B");
        EXPECT_EQ(screens().activeScreenName(), expected);
    }
}

TEST_F(Screens, ControlsComeBackAsTheyWereLeft) {
    PlainScreen& screen = visit("A");
    Button& on = addButton(screen, "on");
    Button& off = addButton(screen, "off");
    // Registering on twice is accepted and must not spoil its saved state. The last button is
    // disposed while it is still registered, and the screen has to cope with that on leaving and
    // on coming back.
    for (Button* button : {&on, &off, &on, &addButton(screen, "gone")})
        EXPECT_TRUE(screen.registerActiveObject(button));
    EXPECT_FALSE(screen.registerActiveObject(make<Sprite>()));
    off.setEnabled(false);
    screen.removeChildAt(2, true);

    visit("B");
    EXPECT_FALSE(on.enabled());
    // The screen is deactivated at this point, so the event must not travel on, and "unheard" is
    // missing from the list below.
    dispatchGameEvent(screen, "unheard");
    visit("A");
    tap(on);
    tap(off);
    EXPECT_THAT(unconsumedActionIDs(), ElementsAre("on"));
}

TEST_F(Screens, ActionsTravelFromANestedWindowUpToTheApplication) {
    ALevel& level = *visit<LevelScreen>("L").currentLevel();
    tapText("from level");
    const auto outer = make<Window>();
    level.openExternalWindow(outer);
    outer->openExternalWindow(make<Window>());
    seconds(0.5);
    tapText("from window", -1);
    // Neither of these two is forwarded as an action: the first is a game event that does not
    // bubble, the second a trigger whose target is the screen and not a button.
    screens().activeScreen()->dispatchEventWith(GameEvent::GAME_EVENT, false, Value::map({{"gameEventType", "stays"}}));
    screens().activeScreen()->dispatchEventWith(Event::TRIGGERED, true);
    EXPECT_THAT(unconsumedActionIDs(), ElementsAre("from level", "from window"));

    // The inner window agrees and closes, then the outer one refuses. The action ends there: the
    // screen stays L, and the inner window does not come back.
    outer->refuses = true;
    tapText("ch_scr", -1);
    EXPECT_EQ(screens().activeScreenName(), "L");
    EXPECT_EQ(topWindow(), outer.get());
    outer->refuses = false;
    tapText("ch_scr");
    EXPECT_EQ(screens().activeScreenName(), "B");
    EXPECT_FALSE(topWindow());
}

TEST_F(Screens, KeysGoToTheInnermostWindowThenTheLevelThenTheScreen) {
    visit<LevelScreen>("L");
    Window& outer = showWindow(make<Window>());
    outer.openExternalWindow(make<Window>());

    // Held, the key repeats; that is still one press.
    keyDown("Escape");
    frames();
    keyDown("Escape");
    frames();
    keyUp("Escape");
    EXPECT_EQ(topWindow(), &outer);
    key("Escape");
    EXPECT_FALSE(topWindow());
    EXPECT_THAT(takeJournal(), ElementsAre());

    key("F10");
    EXPECT_THAT(takeJournal(), ElementsAre("level key"));
    key("Escape");
    // A key is offered to the level first and then to the screen, whereas the minimising below is
    // heard by the screen before its level.
    EXPECT_THAT(takeJournal(), ElementsAre("level key", "L key"));
    EXPECT_TRUE(running());

    minimize();
    EXPECT_THAT(takeJournal(), ElementsAre("L minimised", "level minimised"));
}

TEST_F(Screens, ASecondWindowTakesThePlaceOfTheFirstUnlessThatRefuses) {
    EXPECT_FALSE(make<Screen>()->openExternalWindow(make<Window>())) << "off the stage";
    Screen& screen = visit("F");
    const auto first = make<Window>();
    showWindow(first).refuses = true;
    EXPECT_FALSE(screen.openExternalWindow(make<Window>()));
    tapText("close_WND");
    EXPECT_EQ(topWindow(), first.get());

    first->refuses = false;
    showWindow(make<Window>()).refuses = true;
    EXPECT_TRUE(first->isDisposed());
    // A screen that is disposed asks nobody.
    visit("A");
    EXPECT_FALSE(topWindow());
}

TEST_F(Screens, ALevelScreenMakesALevelForEachVisitAndForgetsItAfterwards) {
    EXPECT_EQ(make<LevelScreen>("new")->currentLevelNumber(), -1);
    LevelScreen& screen = visit<LevelScreen>("L", Value::map({{"level", 3}}));
    const Ref<ALevel> first = screen.currentLevel();
    EXPECT_EQ(screen.currentLevelNumber(), 3);
    EXPECT_EQ(engine().state(), first.get());

    // The old screen is hidden only after the engine has destroyed its level.
    const ALevel& other = showLevel<Level>();
    EXPECT_TRUE(first->isDisposed());
    EXPECT_FALSE(screen.currentLevel());
    EXPECT_TRUE(other.visible());

    // This screen was never activated and has no level of its own, so deactivating it must leave
    // the engine's current state alone.
    make<LevelScreen>("being built")->deactivateScreen();
    frames();
    EXPECT_EQ(engine().state(), &other);

    visit<LevelScreen>("L");
    EXPECT_EQ(screen.currentLevelNumber(), 0);
    EXPECT_EQ(engine().state(), screen.currentLevel());
}

TEST_F(Screens, ALevelScreenWithoutALevelIsReadyAtOnce) {
    visit("A");
    screens().changeScreenTo("L", Value::map({{"level", -1}}));
    // Checked without running a frame: with no level there is nothing to wait for.
    EXPECT_EQ(screens().activeScreenName(), "L");
    key("Escape");
    visit("scr_prev");
    EXPECT_EQ(screens().activeScreenName(), "A");
}

TEST_F(Screens, VisitsLeaveNothingBehind) {
    animateEveryChange();
    const auto objectsAfterATour = [this] {
        visit("F");
        showWindow(make<Window>());
        visit<LevelScreen>("L");
        visit("A");
        frames();
        return platform::liveObjectCount();
    };
    // The first tour also creates what stays for good, so its count is the baseline. The second
    // ends on the same screen, and a higher count would mean that something from the visits,
    // windows, levels or transitions was kept.
    const std::size_t first = objectsAfterATour();
    EXPECT_EQ(objectsAfterATour(), first);
}

class Credits final : public ACreditsScreen {
    void onLinkOpened(const std::string& linkID) override { journal().push_back(linkID); }
};

TEST_F(Screens, TheCreditsOpenTheirLinksAndPassTheRestOn) {
    Credits& credits = showScreen(make<Credits>());
    ACreditsScreen::QEL_WEB_LINK() = "https://example.org/replaced";
    // Letter case matters: _web is not a link, so it passes on to the application, while the other
    // two are taken.
    for (const char* action : {"_QPLAY", "_WEB", "_web"}) tap(addButton(credits, action));
    EXPECT_THAT(openedUrls(), ElementsAre(platform::Settings::text("links.play"), "https://example.org/replaced"));
    EXPECT_THAT(takeJournal(), ElementsAre("_QPLAY", "_WEB"));
    EXPECT_THAT(unconsumedActionIDs(), ElementsAre("_web"));
}

} // namespace
} // namespace ruze
