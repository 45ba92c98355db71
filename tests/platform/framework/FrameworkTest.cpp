/*
 * Runs the engine frame by frame and checks states, objects, art, camera, input and physics
 * through what they leave behind. The fixture starts an Engine with a fresh State and lets one
 * frame pass, because a new state only takes over at a frame. Small scripts added to the state
 * record values on each update, so the order of work inside a frame shows up as a string or a
 * list. Art is judged by the pixels of a captured screen, the camera by its position and its
 * transform.
 */
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/display/Quad.h"
#include "platform/framework/Art.h"
#include "platform/framework/Camera.h"
#include "platform/framework/DebugArt.h"
#include "platform/framework/DesktopKeyController.h"
#include "platform/framework/Engine.h"
#include "platform/framework/Input.h"
#include "platform/framework/PhysicsObject.h"
#include "platform/framework/PhysicsWorld.h"
#include "platform/framework/State.h"
#include "platform/framework/View.h"
#include "platform/physics/Space.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;

// Runs a given function on each update, which lets a test look or act from inside the frame among
// the other objects.
class Script final : public GameObject {
public:
    explicit Script(std::function<void()> step) : GameObject("script"), step_(std::move(step)) {
        // Without this switch the state would not call update().
        setUpdateCallEnabled(true);
    }
    void update(double /*timeDelta*/) override { step_(); }

private:
    std::function<void()> step_;
};

class Framework : public support::RuntimeTest {
protected:
    void SetUp() override {
        start([] { return make<Engine>(); });
        engine().setState(make<State>());
        frames();
    }

    static Engine& engine() { return Engine::instance(); }
    static State& state() { return *engine().state(); }
    static Camera& camera() { return state().view()->camera(); }
    // The size of the view in the camera's units. Tests work with it instead of a fixed size, and
    // divide the captured height by it to turn units into pixels.
    [[nodiscard]] Point lens() const { return {camera().lensWidth(), camera().lensHeight()}; }

    /// One letter per update: 'P' for a new press, 'h' while held, '.' otherwise.
    void watch(const char* action, int channel) {
        // The action is captured as a pointer, so it must outlive the script, as a string literal
        // does. A new press is tested first, because an action that has just begun is also being
        // done.
        state().add(make<Script>([=, this] {
            const Input& input = engine().input();
            trace += input.justDid(action, channel) ? 'P' : input.isDoing(action, channel) ? 'h' : '.';
        }));
    }

    std::string trace;
};

// Writes its start and end to a log owned by the test, which has to outlive the state.
class LoggedState final : public State {
public:
    LoggedState(std::string label, std::vector<std::string>& log) : label_(std::move(label)), log_(log) {}

    void initialize() override {
        State::initialize();
        // By the time a state is initialized it must already be the engine's state and be on the
        // stage.
        const bool isCurrent = Engine::instance().state() == this && stage();
        log_.push_back(label_ + (isCurrent ? " starts" : " starts too early"));
        // Setting the state that is already running, from inside its own start, must not end or
        // restart it. The log would show a second entry.
        Engine::instance().setState(this);
    }

private:
    void onDispose() override {
        log_.push_back(label_ + " ends");
        State::onDispose();
    }

    std::string label_;
    std::vector<std::string>& log_;
};

TEST_F(Framework, StatesSwapAtTheNextFrameEvenWhilePaused) {
    std::vector<std::string> log;
    engine().setPlaying(false);
    engine().setState(make<LoggedState>("a", log));
    // The state is not started inside setState but at a later frame.
    EXPECT_THAT(log, ElementsAre());
    frames(2);
    engine().setFutureState(make<LoggedState>("never", log));
    // A second future state replaces the first, which is disposed without ever starting. That is
    // why "never ends" comes before "a ends" in the log.
    engine().setFutureState(make<LoggedState>("b", log));
    // The waiting future state takes over: the log has "b" starting after "a" has ended, although
    // a plain State is passed here.
    engine().setState(make<State>());
    frames(2);
    // Stopping ends "b" while the log still exists, so its last entry can be checked too.
    stop();
    EXPECT_THAT(log, ElementsAre("a starts", "never ends", "a ends", "b starts", "b ends"));
}

TEST_F(Framework, APauseStopsObjectsAndTheEngineClockWhichRunsAfterThem) {
    const auto point = make<TargetPoint>();
    std::vector<double> seen;
    // Rounding removes the small errors of the tween, which moves the point by one unit per frame.
    state().add(make<Script>([&] { seen.push_back(std::round(point->x())); }));
    engineClock().tween(point, 1).animate(TargetPoint::X, 60);
    frames(2);
    engine().setPlaying(false);
    frames(10);
    engine().setPlaying(true);
    frames(1);
    // The first update sees 0 because the clock moves the point after the objects have run; the
    // other order would give 1, 2, 3. Had the clock run on through the ten paused frames, the last
    // value would be 12.
    EXPECT_THAT(seen, ElementsAre(0, 1, 2));
}

TEST_F(Framework, AKilledObjectIsSkippedThenRemovedWithItsPicture) {
    const auto picture = make<Quad>(10, 10);
    const auto sprite = state().add(make<SpriteObject>("sprite", ObjectParams{.view = picture}));
    int updates = 0;
    // Declared before the script that kills it and filled in after, so the victim stands later in
    // the order of updates. The script reads it only once a frame runs.
    Ref<Script> victim;
    state().add(make<Script>([&] {
        victim->setKill(true);
        sprite->setKill(true);
    }));
    victim = state().add(make<Script>([&] { ++updates; }));
    EXPECT_THROW(state().add(sprite), ArgumentError);
    frames();
    EXPECT_EQ(updates, 0);
    // The script that did the killing is what remains. The references held here let the removed
    // objects still be asked whether they were disposed.
    EXPECT_EQ(state().objects().size(), 1U);
    EXPECT_TRUE(victim->isDisposed());
    EXPECT_TRUE(picture->isDisposed());
}

TEST_F(Framework, ArtFollowsItsObjectThroughGroupsRegistrationAndMirroring) {
    const auto colorAt = [this](int x, int y) {
        const Bitmap screen = capture();
        const double scale = screen.height() / lens().y;
        // The mask removes the top byte and leaves the colour alone.
        return screen.pixel(toInt(x * scale), toInt(y * scale)) & 0xFFFFFF;
    };
    const auto red = state().add(
        make<SpriteObject>("red", ObjectParams{.x = 100, .y = 100, .view = make<Quad>(40, 40, 0xFF0000), .group = 2}));
    const auto blue = state().add(make<SpriteObject>(
        "blue",
        ObjectParams{.x = 100, .y = 100, .view = make<Quad>(40, 40, 0x0000FF), .registration = Registration::CENTER}));
    // Red covers 100 to 140 on both axes. Blue is centred on the same point and covers 80 to 120,
    // so both lie at 110 and the higher group is on top, while 90 belongs to blue alone.
    EXPECT_EQ(colorAt(110, 110), 0xFF0000U);
    EXPECT_EQ(colorAt(90, 90), 0x0000FFU);

    blue->setGroup(3);
    frames();
    EXPECT_EQ(colorAt(110, 110), 0x0000FFU);
    EXPECT_EQ(colorAt(130, 130), 0xFF0000U);

    red->setInverted(true);
    blue->setVisible(false);
    frames();
    // Mirrored about its own x, red now covers 60 to 100 across. The y of 130 is below blue's old
    // place, and 110 is bare once blue is hidden.
    EXPECT_EQ(colorAt(70, 130), 0xFF0000U);
    EXPECT_EQ(colorAt(110, 110), 0xFFFFFFU);
}

TEST_F(Framework, TheCameraKeepsInsideItsBoundsAndCarriesParallaxLayersAlong) {
    const auto sky = state().add(make<SpriteObject>("sky", ObjectParams{.parallaxX = 0.1}));
    const auto target = make<TargetPoint>();
    camera().setTarget(target);
    camera().setUp({.bounds = Rect{0, 0, 3 * lens().x, lens().y}});

    // The bounds are three views wide. A target far to the left gives a left edge of 0, one in the
    // middle gives 1.5 - 0.5 = 1 view, and one far to the right stops at 3 - 1 = 2 views.
    const std::pair<double, double> leftEdgeByTarget[] = {{-500, 0}, {1.5 * lens().x, lens().x}, {1e5, 2 * lens().x}};
    for (const auto& [x, leftEdge] : leftEdgeByTarget) {
        // The bounds are just one view high, so a y of 999 must not move the camera down.
        target->setPosition({x, 999});
        frames();
        EXPECT_EQ(camera().pointFromLocal({leftEdge, 0}), Point{});
        // With a parallax of 0.1 the layer moves a tenth as far as the camera, and in the opposite
        // direction.
        EXPECT_NEAR(sky->art()->localToGlobal({}).x, -0.1 * leftEdge, 1e-9);
    }
}

TEST_F(Framework, TheCameraEasesOutsideItsDeadZone) {
    const Point middle = lens() / 2;
    // The dead zone reaches 50 units to either side of the middle, so a target at 40 leaves the
    // camera where it is.
    const auto target = make<TargetPoint>(middle + Point{40, 0});
    camera().setUp({.target = target, .easing = {0.5, 0.5}});
    camera().setDeadZone({100, 100});
    frames(3);
    EXPECT_EQ(camera().camPos(), middle);
    target->setX(middle.x + 80);
    frames(2);
    // From 80 the target pulls the camera half the remaining way each frame: 40, then 40 + 20 =
    // 60. The camera makes for the target itself, not the edge of the zone, and keeps going
    // although the target is only 40 away after the first frame.
    EXPECT_EQ(camera().camPos(), (middle + Point{60, 0}));
}

TEST_F(Framework, ATurnedAndZoomedViewStaysInsideTheBounds) {
    constexpr Rect BOUNDS{-100, 50, 3000, 3000};
    camera().setUp({.bounds = BOUNDS, .center = {0.3, 0.6}});
    // An easing of 1 reaches the wanted value in a single step, so two frames are enough for the
    // view to settle.
    camera().rotation() = {.wanted = 0.7, .current = 0, .easing = 1, .allowed = true};
    camera().zoom() = {.wanted = 2, .current = 1, .easing = 1, .allowed = true};
    for (const auto mode : {Camera::BOUNDS_MODE_AABB, Camera::BOUNDS_MODE_ADVANCED}) {
        for (const Point corner : {Point{-1e4, -1e4}, Point{1e4, 1e4}}) {
            camera().setBoundsMode(mode);
            camera().setManualPosition(corner);
            frames(2);
            // Taking the lens back through the inverse transform gives the upright box around the
            // part of the world in view.
            const Rect seen = camera().transformMatrix().inverted().transformBounds({0, 0, lens().x, lens().y});
            EXPECT_NEAR(seen.x, camera().viewBox().x, 1e-6);
            EXPECT_NEAR(seen.bottom(), camera().viewBox().bottom(), 1e-6);
            // Uniting the bounds with the view must not widen them, which proves the view is
            // inside on both sides. The tiny margin absorbs rounding.
            EXPECT_EQ(BOUNDS.inflated(1e-6, 1e-6).united(seen).width, BOUNDS.inflated(1e-6, 1e-6).width);
            // The view must also come close to the edge it was sent to. A camera that stopped far
            // inside would pass the other checks.
            EXPECT_LT(corner.x < 0 ? seen.x - BOUNDS.x : BOUNDS.right() - seen.right(), 250);
        }
    }
}

TEST_F(Framework, AnActionIsNewForOneUpdateHoweverItIsGiven) {
    watch("kick", 3);
    const auto pad = make<InputController>("pad", 3);
    const auto then = [&](const char* expected) {
        // Runs one frame per expected letter, then empties the trace so that the next check starts
        // afresh.
        frames(static_cast<int>(std::strlen(expected)));
        return std::exchange(trace, {}) == expected;
    };
    pad->triggerON("kick");
    EXPECT_TRUE(then("Phh"));
    pad->triggerON("kick");
    EXPECT_TRUE(then("h")) << "repeating it is no new press";
    pad->triggerOFF("kick");
    pad->triggerON("kick", 1, 4);
    EXPECT_TRUE(then(".")) << "another channel";
    pad->triggerON("kick");
    pad->triggerOFF("kick");
    EXPECT_TRUE(then("P.")) << "pressed and released between two updates";
    pad->triggerONCE("kick");
    EXPECT_TRUE(then("P."));

    pad->triggerON("kick");
    engine().setPlaying(false);
    // No frame runs between the pause and the resume, so setting the pause alone must release the
    // action.
    engine().setPlaying(true);
    EXPECT_TRUE(then(".")) << "a pause ends it";
    pad->triggerON("kick");
    pad->setEnabled(false);
    // Disabling the controller ends the action it held, and a disabled controller can't begin a
    // new one.
    pad->triggerON("kick");
    EXPECT_TRUE(then("."));
}

TEST_F(Framework, AControllerActsInTheNextUpdateAndEndsWithItsOwner) {
    struct Computer final : InputController {
        using InputController::InputController;
        void update() override {
            // Asks before it acts, so it triggers in every second update.
            if (!input().isDoing("kick", defaultChannel())) triggerONCE("kick");
        }
    };
    watch("kick", 3);
    auto computer = make<Computer>("computer", 3);
    frames(4);
    // This is the last reference, so the controller ends here and its updates stop.
    computer.reset();
    frames(4);
    // The script looks before the controller acts, so a trigger given in the first update shows as
    // a press in the second. In the second the action is being done and none is given, hence the
    // alternation, and four quiet frames follow the reset.
    EXPECT_EQ(trace, ".P.P....");
}

TEST_F(Framework, KeysAndFingersHoldAnActionTogether) {
    const auto keys = make<DesktopKeyController>();
    const auto finger = make<InputController>("finger", 2);
    watch("kick", 2);
    key("S");
    keyDown("Down");
    frames(2);
    key("Space");
    finger->triggerON("kick");
    frames();
    finger->triggerOFF("kick");
    frames();
    keyUp("Down");
    frames();
    keyDown("Space");
    keyUp("Space");
    frames(2);
    // S gives "..", being no key for this action, and Down gives "Ph". Space adds a fresh press
    // while Down is held, "Ph", and the finger does the same with "P". When the finger lifts, Down
    // still holds the action, "h", and letting Down go ends it. The last "P." is Space, pressed
    // and released between two updates.
    EXPECT_EQ(trace, "..PhPhPh.P.");
}

class Toucher final : public PhysicsObject {
public:
    using PhysicsObject::PhysicsObject;
    // Must be set before the first contact, because calling an empty std::function throws.
    std::function<void(const Contact&)> onBegin;
    int ends = 0;

private:
    void handleBeginContact(const Contact& contact) override { onBegin(contact); }
    void handleEndContact(const Contact& /*contact*/) override { ++ends; }
};

TEST_F(Framework, APhysicsObjectGetsItsBodyWhenItIsAdded) {
    const auto box = make<PhysicsObject>("box", ObjectParams{.x = 5, .y = 6, .rotation = 90});
    // Without a physics world the add fails and leaves the box with no body. The same box can
    // still be added once a world is there.
    EXPECT_THROW(state().add(box), Error);
    EXPECT_FALSE(box->body());
    const auto world = state().add(make<PhysicsWorld>("physics"));
    state().add(box);
    EXPECT_EQ(box->body()->position(), (Point{5, 6}));
    // The object takes degrees and its body uses radians, so 90 becomes PI / 2.
    EXPECT_DOUBLE_EQ(box->body()->rotation(), PI / 2);
    EXPECT_DOUBLE_EQ(box->shape()->area(), 30 * 30);

    const auto outlined = [&](std::vector<Point> points) {
        const auto object = make<PhysicsObject>("outlined", ObjectParams{.radius = 9});
        object->setPoints(std::move(points));
        return state().add(object);
    };
    // A single point makes no outline, so the shape falls back to a circle with the object's
    // radius.
    EXPECT_EQ(outlined({{1, 1}})->shape()->radius(), 9);
    // The corner at (9, 9) points inwards, so the outline is not convex and has to be split into
    // several shapes.
    EXPECT_GT(outlined({{0, 0}, {30, 0}, {9, 9}, {0, 30}})->body()->shapes().size(), 1U);
    EXPECT_THROW(outlined({{0, 0}, {9, 9}}), Error);
    // The box, the circle and the split outline. The failed outline of two points must leave no
    // body behind.
    EXPECT_EQ(world->space().bodies().size(), 3U);
}

// Off in every level, the world's debug drawing outlines each shape of its space once it is switched on.
TEST_F(Framework, ThePhysicsWorldOutlinesItsShapesOnlyWhileShown) {
    const auto world = state().add(make<PhysicsWorld>("physics"));
    state().add(make<PhysicsObject>("box", ObjectParams{.x = 100, .y = 100}));
    const auto inkedPixels = [this] {
        const Bitmap screen = capture();
        int inked = 0;
        for (int y = 0; y < screen.height(); ++y)
            for (int x = 0; x < screen.width(); ++x) inked += (screen.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        return inked;
    };
    frames();
    EXPECT_EQ(inkedPixels(), 0);

    world->setVisible(true);
    frames();
    const Bitmap screen = capture();
    const double scale = screen.height() / lens().y;
    EXPECT_GT(inkedPixels(), 0);
    EXPECT_EQ(screen.pixel(toInt(100 * scale), toInt(100 * scale)) & 0xFFFFFF, 0xFFFFFFU) << "only the outline";
}

TEST_F(Framework, AnObjectMarkedForDebugArtIsOutlinedAtItsNominalSize) {
    state().add(make<SpriteObject>(
        "marked", ObjectParams{.x = 100, .y = 60, .width = 80, .height = 40, .view = make<DebugArtMarker>()}));
    frames();
    const Bitmap screen = capture();
    const double scale = screen.height() / lens().y;
    const auto inked = [&](double x, double y) {
        return (screen.pixel(toInt(x * scale), toInt(y * scale)) & 0xFFFFFF) != 0xFFFFFF;
    };
    // The object covers 100 to 180 across and 60 to 100 down. The probes sit half a unit inside
    // its edges, where a thin line is drawn.
    EXPECT_TRUE(inked(140, 60.5)) << "top edge";
    EXPECT_TRUE(inked(179.5, 80)) << "right edge";
    EXPECT_TRUE(inked(140, 99.5)) << "bottom edge";
    EXPECT_FALSE(inked(140, 80)) << "only the outline";
    EXPECT_FALSE(inked(190, 80)) << "nothing beyond its size";
}

TEST_F(Framework, AnObjectMayEndItselfOrItsStateInAContact) {
    state().add(make<PhysicsWorld>("physics"));
    const auto addToucher = [&](const char* name) {
        auto toucher = state().add(make<Toucher>(name));
        toucher->setBeginContactCallEnabled(true);
        toucher->setEndContactCallEnabled(true);
        return toucher;
    };
    const auto stayer = addToucher("stayer");
    stayer->onBegin = [](const Contact&) {};
    // A plain pointer, because the object keeps the function: a counted reference inside it would
    // keep the object alive through itself.
    Toucher* leaver = addToucher("leaver");
    leaver->onBegin = [leaver](const Contact&) { leaver->destroy(); };
    frames(2);
    // Destroying one partner during the contact must still tell the other that the contact has
    // ended.
    EXPECT_EQ(stayer->ends, 1);

    addToucher("wrecker")->onBegin = [](const Contact&) { state().destroy(); };
    frames(2);
    EXPECT_TRUE(stayer->isDisposed());
    // The state is torn down from inside a contact, and the stayer gets no further call as it
    // goes.
    EXPECT_EQ(stayer->ends, 1);
}

} // namespace
} // namespace platform
