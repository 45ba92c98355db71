/*
 * Plays through a small application as a player would, by tapping captions and pressing keys, and
 * checks what is on the screen at each stop. prepareGame registers a hub, three further screens
 * and one preset for each pairing of transition kind and direction. KINDS and DIRECTIONS supply
 * the parts of the preset IDs, so prepareGame and pairWith have to put them together in the same
 * way. Buttons send actions that climb from the inner window to the outer one and on to the
 * screen, and what nobody takes ends in unconsumedActions. watchChange follows a single change
 * from its request to its end.
 */
#include "platform/runtime/KeyEvent.h"
#include "ruze/assets/AAssets.h"
#include "ruze/display/Button.h"
#include "ruze/screen/ScreenNavID.h"
#include "ruze/screen/transitions/CubeTransition.h"
#include "ruze/screen/transitions/FlipTransition.h"
#include "ruze/screen/transitions/SlideTransition.h"
#include "ruze/screen/transitions/TransitionManager.h"
#include "ruze/utils/GridAlign.h"
#include "support/GameTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace ruze {
namespace {

using testing::ElementsAre;

constexpr const char* FONT = "Poetsen";
constexpr Color TITLE_COLOR = 0xFFFFFF;
constexpr int BUTTON_SPACING = 12;
constexpr double BUTTON_SCALE = 0.8;
/// A window's two frames of delay and its 0.4 s.
constexpr int WINDOW_ENTRANCE_FRAMES = 26;
/// Two frames of delay and a third of the 0.7 s.
constexpr int A_THIRD_OF_A_TRANSITION = 2 + 14;

Ref<TextField> title(const std::string& text, double width) {
    return make<TextField>(TextField::Params{
        .width = width, .height = 60, .text = text, .fontName = FONT, .fontSize = 40, .color = TITLE_COLOR});
}

// The caption is what tapText looks for, the action is what the button sends. They are separate
// because several buttons share ch_scr and differ in their params alone.
Ref<Button> button(const std::string& caption, const std::string& action, Value params = {}) {
    const auto made = make<Button>(
        Button::Params{.texture = "btn_velky_bg1", .text = caption, .buttonID = action, .params = std::move(params)});
    made->setFont(FONT, 28);
    made->setFontColor(TITLE_COLOR);
    // Five of them fit across the narrowest stage.
    made->setScale(BUTTON_SCALE);
    return made;
}

Value goTo(const char* screen) { return Value::map({{ScreenNavID::SCREEN_KEY, screen}}); }

/// A screen of the tour: a sky of its own, its name, and a row of buttons along the bottom. The back key, when no
/// window takes it, goes back to the previous screen.
class TourScreen final : public Screen {
public:
    struct Link {
        std::string caption;
        std::string action;
        Value params;
    };

    TourScreen(std::string name, std::string sky, std::vector<Link> links)
        : name_(std::move(name)), sky_(std::move(sky)), links_(std::move(links)) {}

    bool doGameAction(const std::string& action, const Value& params) override;
    // With a window open, the back key goes to Screen, and the window closes. Otherwise it becomes
    // a change to the previous screen, and false keeps the key from reaching the application,
    // which the final running() check of the transition test depends on.
    bool onMobileKeyPressed(platform::KeyEvent& event) override {
        if (event.keyCode != platform::KeyCode::BACK || openedExtWindow()) return Screen::onMobileKeyPressed(event);
        dispatchGameEvent(*this, ScreenNavID::CHANGE_SCREEN, goTo(ScreenNavID::SCREEN_PREVIOUS));
        return false;
    }

protected:
    void initialize() override {
        Screen::initialize();
        const double width = engine().stage().stageWidth();
        const double height = engine().stage().stageHeight();
        addChild(make<Image>(AAssets::getTexture(sky_)))->setSize(width, height);
        addChild(title(name_, width))->setY(40);

        std::vector<Ref<Button>> row;
        for (const Link& link : links_) row.push_back(addChild(button(link.caption, link.action, link.params)));
        // The column count equals the number of buttons, so they form one row. It is laid out from
        // 0 and then moved to the middle: on a width of 800, an extent of 500 shifts each button
        // by 150.
        const Point extent = GridAlign::left2Right(row, static_cast<int>(row.size()), 0, 0, BUTTON_SPACING, 0);
        for (const auto& each : row) each->setPosition(each->x() + half(width - extent.x), height - 110);
        // The screen ends its setup inactive and hidden, and waits for a screen change to activate
        // and show it.
        deactivateScreen();
        hideScreen();
    }

private:
    std::string name_;
    std::string sky_;
    std::vector<Link> links_;
};

/// A panel with a title and four buttons: one opens a window over this one, one sends an action that nobody in the
/// tour takes, one changes the screen and one closes the window.
class TourWindow final : public ExternalWindow {
public:
    explicit TourWindow(int depth) : depth_(depth) {}

    bool doGameAction(const std::string& action, const Value& params) override {
        if (action != "deeper") return ExternalWindow::doGameAction(action, params);
        openExternalWindow(make<TourWindow>(depth_ + 1));
        return true;
    }

private:
    void initialize() override {
        const auto panel = graphics()->addChild(AAssets::getScale9Image("basic"));
        panel->setColor(0x30506E);
        // The size has to be set before the title and the buttons are placed, because both read it
        // back from the panel.
        panel->setSize(560, 240);
        graphics()->addChild(title(fmt::format("Window {}", depth_), panel->width()))->setY(20);
        const std::vector<Ref<Button>> row{
            graphics()->addChild(button("Deeper", "deeper")),
            graphics()->addChild(button("Hello", "hello", Value::map({{"depth", depth_}}))),
            graphics()->addChild(button("Cube", ScreenNavID::CHANGE_SCREEN, goTo("cube"))),
            graphics()->addChild(button("Close", "close_WND")),
        };
        // Two columns put the four buttons into two rows. The block then moves down until it ends
        // 20 above the lower edge of the panel: with an extent 100 high, y grows by 240 - 100 - 20
        // = 120.
        const Point extent = GridAlign::left2Right(row, 2, 0, 0, BUTTON_SPACING, BUTTON_SPACING);
        for (const auto& each : row)
            each->setPosition(each->x() + half(panel->width() - extent.x), each->y() + panel->height() - extent.y - 20);
        ExternalWindow::initialize();
    }

    int depth_;
};

// Defined down here because it makes a TourWindow, which has to be a complete type by then.
bool TourScreen::doGameAction(const std::string& action, const Value& params) {
    if (action != "window") return Screen::doGameAction(action, params);
    openExternalWindow(make<TourWindow>(1));
    return true;
}

// Here screen is the registered name, caption the text of the hub's button that leads there, and
// preset the first half of a preset ID such as SLIDE_UP.
struct Kind {
    const char* screen;
    const char* caption;
    const char* preset;
};
constexpr Kind KINDS[] = {{"slide", "Slide", "SLIDE"}, {"flip", "Flip", "FLIP"}, {"cube", "Cube", "CUBE"}};

// Both name and opposite end up as the second half of a preset ID, so an opposite has to be the
// name of some entry. Otherwise the way back would ask for a preset that was not registered.
struct Direction {
    const char* name;
    const char* mode;
    const char* opposite;
};
constexpr Direction DIRECTIONS[] = {
    {"UP", "b2t", "DOWN"}, {"DOWN", "t2b", "UP"}, {"LEFT", "r2l", "RIGHT"}, {"RIGHT", "l2r", "LEFT"}};

/// A small application of four screens that a player goes through with touches and keys, with every transition in
/// every direction and windows inside windows.
///
/// With WOBBET_TOUR_SHOTS naming a folder, the tour leaves there a picture from the middle of each transition.
class Tour : public support::GameTest {
protected:
    void prepareGame() override {
        screens().registerPersistentScreen(
            "hub", make<TourScreen>("The hub", "bg_sky",
                                    std::vector<TourScreen::Link>{{"Slide", "ch_scr", goTo("slide")},
                                                                  {"Flip", "ch_scr", goTo("flip")},
                                                                  {"Cube", "ch_scr", goTo("cube")},
                                                                  {"Window", "window", {}},
                                                                  {"Hello", "hello", {}}}));
        const std::vector<TourScreen::Link> back{{"Back", "ch_scr", goTo(ScreenNavID::SCREEN_PREVIOUS)},
                                                 {"Window", "window", {}}};
        screens().registerPersistentScreen("slide", make<TourScreen>("Slid in", "bg_sky2", back));
        screens().registerPersistentScreen("flip", make<TourScreen>("Flipped over", "bg_sky4", back));
        screens().registerPersistentScreen("cube", make<TourScreen>("Turned on a cube", "bg_sky3", back));

        // Made as the game makes its own.
        const auto slide = make<SlideTransition>(SlideTransition::Params{.defaultMode = "t2b",
                                                                         .defaultDuration = 0.7,
                                                                         .frontTransition = "easeOut",
                                                                         .backTransition = "easeInOut",
                                                                         .backgroundColor = 0});
        const auto flip = make<FlipTransition>(FlipTransition::Params{
            .defaultMode = "b2t", .defaultDuration = 0.7, .transition = "easeInOut", .backgroundColor = 0});
        const auto cube = make<CubeTransition>(CubeTransition::Params{
            .defaultMode = "b2t", .defaultDuration = 0.7, .transition = "easeInOut", .backgroundColor = 0});
        // Each kind has one transition object that its four presets share, and these differ in
        // their mode. Three kinds by four directions give twelve IDs, from CUBE_DOWN to SLIDE_UP.
        const std::map<std::string, Ref<ITransition>> transitions{{"SLIDE", slide}, {"FLIP", flip}, {"CUBE", cube}};
        for (const auto& [kind, transition] : transitions)
            for (const Direction& direction : DIRECTIONS)
                screens().transitionManager().registerTransitionPreset(
                    transition, Value::map({{"mode", direction.mode}}), fmt::format("{}_{}", kind, direction.name));
        screens().changeScreenTo("hub");
    }

    /// Out to each kind's screen in the direction and back in the opposite one.
    void pairWith(const Direction& direction) const {
        // For UP this sets hub to slide as SLIDE_UP and slide to hub as SLIDE_DOWN. A call covers
        // six pairs, and the call for the next direction registers the same six with other
        // presets.
        for (const Kind& kind : KINDS) {
            TransitionManager& transitions = screens().transitionManager();
            transitions.registerScreen2ScreenTransition("hub", kind.screen,
                                                        fmt::format("{}_{}", kind.preset, direction.name));
            transitions.registerScreen2ScreenTransition(kind.screen, "hub",
                                                        fmt::format("{}_{}", kind.preset, direction.opposite));
        }
    }

    /// Plays a change that has just been asked for. On its way the picture is neither screen's, and the keys reach
    /// nobody.
    void watchChange(const std::string& shotName) {
        // A failed ASSERT leaves this method but not the test that called it, which goes on to its
        // next check.
        ASSERT_TRUE(screens().isChanging());
        const platform::Bitmap before = capture();
        std::vector<platform::Bitmap> onTheWay;
        for (const char* part : {"a", "b"}) {
            // The first wait is 2 + 14 frames, the delay and a third. The second leaves out the
            // delay and is 14. At 60 frames a second, 0.7 s are 42 frames, so the pictures fall at
            // frames 14 and 28 of the movement.
            frames(A_THIRD_OF_A_TRANSITION - (onTheWay.empty() ? 0 : 2));
            onTheWay.push_back(capture());
            keep(fmt::format("{}_{}", shotName, part));
            // A key that got through here could ask for another change or leave the application,
            // which the callers' checks of the active screen and of running() are there to notice.
            key("Escape");
        }
        finishScreenChange();
        const platform::Bitmap after = capture();
        for (const platform::Bitmap& picture : onTheWay) {
            EXPECT_FALSE(std::ranges::equal(picture.bytes(), before.bytes())) << shotName;
            EXPECT_FALSE(std::ranges::equal(picture.bytes(), after.bytes())) << shotName;
        }
    }

    void keep(const std::string& name) const {
        if (const char* folder = std::getenv("WOBBET_TOUR_SHOTS"))
            shot(std::filesystem::path(folder) / (name + ".png"));
    }
};

TEST_F(Tour, StartsBehindItsLoadingBar) {
    launchGame();
    frames(2);
    keep("loading");
    // A single matcher in ElementsAre demands exactly one visible text, so nothing of the hub may
    // show yet.
    EXPECT_THAT(visibleTexts(), ElementsAre(testing::StartsWith("Loading game assets\n")));
    ASSERT_TRUE(until([] { return engine().startedUp(); }));
    finishScreenChange();
    keep("started");
    EXPECT_TRUE(showsText("The hub"));
}

TEST_F(Tour, ScreensChangeThroughEveryTransitionInEveryDirection) {
    finishScreenChange();
    keep("hub");
    for (const Direction& direction : DIRECTIONS) {
        pairWith(direction);
        for (const Kind& kind : KINDS) {
            SCOPED_TRACE(fmt::format("{} {}", kind.preset, direction.name));
            tapText(kind.caption);
            watchChange(fmt::format("{}_{}", kind.preset, direction.name));
            EXPECT_EQ(screens().activeScreenName(), kind.screen);

            // Once by the back key, once by the button.
            if (direction.mode == std::string("b2t") || direction.mode == std::string("r2l"))
                key("Escape");
            else
                tapText("Back");
            // UP and LEFT return by the key, DOWN and RIGHT by the button. The pictures are named
            // after the way back: out with SLIDE_UP gives SLIDE_DOWN_back.
            watchChange(fmt::format("{}_{}_back", kind.preset, direction.opposite));
            EXPECT_EQ(screens().activeScreenName(), "hub");
        }
    }
    EXPECT_THAT(unconsumedActionIDs(), ElementsAre());
    EXPECT_TRUE(running()) << "a back key went through to the application";
}

TEST_F(Tour, WindowsOpenOverWindowsAndPassOnWhatTheyDoNotTake) {
    finishScreenChange();
    tapText("Window");
    // The entrance takes 2 + 24 frames, as 0.4 s at 60 frames a second are 24. The next tap waits
    // until it is over.
    frames(WINDOW_ENTRANCE_FRAMES);
    tapText("Deeper");
    frames(WINDOW_ENTRANCE_FRAMES / 2);
    keep("window_entering");
    frames(WINDOW_ENTRANCE_FRAMES / 2);
    keep("windows");
    ASSERT_TRUE(topWindow());
    EXPECT_TRUE(showsText("Window 2"));

    // The hub and both windows have a Hello button. The index -1 picks the last one, which belongs
    // to the inner window, as the depth of 2 confirms.
    tapText("Hello", -1);
    ASSERT_EQ(unconsumedActions().size(), 1);
    EXPECT_EQ(unconsumedActions()[0].id, "hello");
    EXPECT_EQ(unconsumedActions()[0].params["depth"], 2);

    key("Escape");
    EXPECT_FALSE(showsText("Window 2"));
    EXPECT_TRUE(showsText("Window 1"));
    tapText("Hello", -1);
    key("Escape");
    EXPECT_FALSE(topWindow());
    tapText("Hello");
    EXPECT_THAT(unconsumedActionIDs(), ElementsAre("hello", "hello", "hello"));
    // The three hellos come from window 2, window 1 and the hub, in this order. The hub's button
    // carries no parameters, so its depth is an empty Value.
    EXPECT_EQ(unconsumedActions()[2].params["depth"], Value());

    // A screen change from the inner window closes both on its way up.
    tapText("Window");
    frames(WINDOW_ENTRANCE_FRAMES);
    tapText("Deeper");
    frames(WINDOW_ENTRANCE_FRAMES);
    tapText("Cube", -1);
    finishScreenChange();
    EXPECT_EQ(screens().activeScreenName(), "cube");
    EXPECT_FALSE(topWindow());

    // The barrier closes the window that it belongs to.
    tapText("Window");
    frames(WINDOW_ENTRANCE_FRAMES);
    tap({5, 5});
    EXPECT_FALSE(topWindow());
    // With the window gone, the back key belongs to the cube screen again and leads to the hub,
    // which was visited before it.
    key("Escape");
    finishScreenChange();
    EXPECT_EQ(screens().activeScreenName(), "hub");
}

} // namespace
} // namespace ruze
