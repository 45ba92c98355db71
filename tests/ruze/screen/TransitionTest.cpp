/*
 * Plays the slide, cube and flip between two screens of plain colour and judges them by pixels and
 * frame counts. begin() stores a transition under the preset name that prepareGame() has tied to
 * the change from "old" to "new", then asks for that change. playEveryMode() takes each direction
 * through the delay, a midway check supplied by the test, and the end. The last two tests drive a
 * transition and the delayed tweens directly.
 */
#include "platform/display/RenderTexture.h"
#include "ruze/screen/transitions/CubeTransition.h"
#include "ruze/screen/transitions/FlipTransition.h"
#include "ruze/screen/transitions/SlideTransition.h"
#include "ruze/screen/transitions/TransitionManager.h"
#include "ruze/utils/CustomTween.h"
#include "support/GameTest.h"

namespace ruze {
namespace {

constexpr Color OLD = 0xFF0000;
constexpr Color NEW = 0x0000FF;
constexpr Color MARK = 0xFFFF00;
constexpr Color STAGE = 0x00FF00;
constexpr Color BACKDROP = 0x101010;
constexpr double SECONDS = 0.7;
constexpr int DELAY_FRAMES = 2;
// 0.7 seconds at 60 frames a second make 42, so this has to change together with SECONDS.
constexpr int MOVING_FRAMES = 42;

struct Mode {
    const char* id;
    Point direction;
};
constexpr Mode MODES[] = {{"l2r", {1, 0}}, {"r2l", {-1, 0}}, {"t2b", {0, 1}}, {"b2t", {0, -1}}};

template <class T>
Ref<T> makeTransition() {
    return make<T>(typename T::Params{.defaultDuration = SECONDS, .backgroundColor = BACKDROP});
}

/// Two screens of one colour each, with a mark in the top left corner that gives a mirrored picture away.
class Transitions : public support::GameTest {
protected:
    void prepareGame() override {
        stage().setColor(STAGE);
        for (const auto& [name, color] : {std::pair{"old", OLD}, {"new", NEW}}) {
            const auto screen = make<Screen>();
            screen->addChild(make<Quad>(stage().stageWidth(), stage().stageHeight(), color));
            screen->addChild(make<Quad>(40, 40, MARK));
            screens().registerPersistentScreen(name, screen);
        }
        manager().registerScreen2ScreenTransition("old", "new", "preset");
    }

    static TransitionManager& manager() { return screens().transitionManager(); }

    /// Asks for the change; the next frame starts the animation.
    void begin(const Ref<ITransition>& transition, const Value& params) {
        // Each run has to start from "old", also when the previous one ended on "new". Registering
        // the preset again puts the new transition and params behind the same name.
        screens().changeScreenTo("old");
        manager().registerTransitionPreset(transition, params, "preset");
        screens().changeScreenTo("new");
    }

    int framesToFinish() {
        int count = 0;
        // The limit of 600 turns a change that does not end into a wrong count instead of a
        // hanging test.
        for (; screens().isChanging() && count < 600; ++count) frames();
        return count;
    }

    /// At a point between (-1, -1), the top left corner, and (1, 1).
    static Color colorAt(const platform::Bitmap& picture, Point point) {
        // On a picture 800 wide, x = 0.6 gives (0.6 + 1) / 2 * 800 = pixel 640. A coordinate of 1
        // would land one past the last pixel, hence the 0.99 in expectOnly(). The mask drops the
        // alpha bits.
        return picture.pixel(toInt((point.x + 1) / 2 * picture.width()), toInt((point.y + 1) / 2 * picture.height())) &
               0xFFFFFF;
    }

    /// Plays every mode on one transition object. `checkMidway` gets the way that the pictures travel.
    void playEveryMode(const Ref<ITransition>& transition, const std::function<void(Point)>& checkMidway) {
        for (const Mode& mode : MODES) {
            SCOPED_TRACE(mode.id);
            platform::Bitmap lastFrame;
            // Keeps the picture at the moment of completion. The listener refers to a local of
            // this round, so the run has to finish within the round.
            transition->onTransitionComplete_Sig.addOnce([&] { lastFrame = capture(); });
            begin(transition, Value::map({{"mode", mode.id}}));
            const std::int64_t start = runtime().frameCount();
            expectOnly(OLD);
            frames(DELAY_FRAMES);
            expectOnly(OLD);
            EXPECT_EQ(stage().color(), BACKDROP);

            checkMidway(mode.direction);

            finishScreenChange();
            // The frames used by checkMidway count too: 2 + 42 = 44 from the request to the end.
            EXPECT_EQ(runtime().frameCount() - start, DELAY_FRAMES + MOVING_FRAMES);
            EXPECT_EQ(stage().color(), STAGE);
            EXPECT_TRUE(std::ranges::equal(lastFrame.bytes(), capture().bytes())) << "the picture jumps at the end";
            expectOnly(NEW);
        }
    }

    void expectOnly(Color color) {
        const platform::Bitmap picture = capture();
        EXPECT_EQ(colorAt(picture, {-0.99, -0.99}), MARK);
        for (const Point corner : {Point{0.99, -0.99}, {-0.99, 0.99}, {0.99, 0.99}})
            EXPECT_EQ(colorAt(picture, corner), color);
    }

    void expectOldAheadOfNew(Point direction) {
        // Halfway, the two screens share the stage. For l2r the old one has moved on to x = 0.6
        // and the new one follows at x = -0.6.
        frames(MOVING_FRAMES / 2);
        const platform::Bitmap picture = capture();
        EXPECT_EQ(colorAt(picture, direction * 0.6), OLD);
        EXPECT_EQ(colorAt(picture, direction * -0.6), NEW);
    }
};

TEST_F(Transitions, TheSlidePushesTheOldScreenOut) {
    playEveryMode(makeTransition<SlideTransition>(), [this](Point direction) { expectOldAheadOfNew(direction); });
}

TEST_F(Transitions, TheCubeTurnsTheNewSideToTheFront) {
    playEveryMode(makeTransition<CubeTransition>(), [this](Point direction) { expectOldAheadOfNew(direction); });
}

TEST_F(Transitions, TheFlipShowsTheNewScreenOnTheBackOfTheCard) {
    playEveryMode(makeTransition<FlipTransition>(), [this](Point direction) {
        // After 14 of 42 frames the front is still visible but looks narrower, so the backdrop
        // shows near the edge. After 28 the card is past its edge-on position.
        frames(MOVING_FRAMES / 3);
        const platform::Bitmap picture = capture();
        EXPECT_EQ(colorAt(picture, {}), OLD);
        EXPECT_EQ(colorAt(picture, direction * 0.95), BACKDROP);
        frames(MOVING_FRAMES / 3);
        EXPECT_EQ(colorAt(capture(), {}), NEW);
    });
}

TEST_F(Transitions, ParamsDecideHowLongARunTakes) {
    const Ref<ITransition> slide = makeTransition<SlideTransition>();
    const Ref<ITransition> cube = makeTransition<CubeTransition>();
    // The rows share two objects and run in order, so a row can depend on the one before. At 60
    // frames a second a delay of 0.5 s adds 30 frames: 2 + 30 + 42 = 74. A negative duration still
    // takes one moving frame; an unknown mode, or a cube without params, ends after one frame in
    // all.
    const struct {
        Ref<ITransition> transition;
        Value params;
        int frames;
    } cases[] = {
        {slide, Value::map({{"duration", 0.1}}), DELAY_FRAMES + 6},
        {slide, Value::map({{"duration", -1}}), DELAY_FRAMES + 1},
        {slide, {}, DELAY_FRAMES + MOVING_FRAMES}, // repeats the last mode
        {slide, Value::map({{"mode", "diagonal"}}), 1},
        {cube, Value::map({{"delay", 0.5}}), DELAY_FRAMES + 30 + MOVING_FRAMES},
        {cube, {}, 1},
        {nullptr, {}, 0},
    };
    for (const auto& [transition, params, expected] : cases) {
        begin(transition, params);
        EXPECT_EQ(framesToFinish(), expected) << expected;
        EXPECT_EQ(stage().color(), STAGE);
        EXPECT_EQ(manager().numChildren(), 0);
    }
}

TEST_F(Transitions, ACubeThatIsDisposedDuringItsRunReportsNothing) {
    const auto cube = makeTransition<CubeTransition>();
    cube->onTransitionComplete_Sig.add([] { ADD_FAILURE(); });
    cube->startAnimation(Value::map());
    // Ten frames lie past the delay of 2, so the animation is already moving when it is disposed.
    frames(10);
    cube->dispose();
    seconds(1);
    EXPECT_EQ(stage().color(), STAGE);
}

TEST(FrameDelayedTweens, SkipTheirFramesAgainAfterEveryReset) {
    const auto target = make<Quad>(1, 1);
    const auto skippedFrames = [&](Tween& tween) {
        target->setX(0);
        tween.animate(Quad::X, 8);
        int skipped = 0;
        // Each step is worth 0.25 * 8 = 2. The first move ends at 2 if skipped steps add no time;
        // with two of them counted it would jump to 6.
        for (tween.advanceTime(0.25); target->x() == 0 && skipped < 10; tween.advanceTime(0.25)) ++skipped;
        EXPECT_EQ(target->x(), 2) << "the time of a skipped frame is dropped";
        return skipped;
    };
    FrameDelayedTween delayed(target, 1, 2);
    EXPECT_EQ(skippedFrames(delayed), 2);
    // A reset without a delay argument keeps the 2 frames from the constructor and counts them
    // afresh.
    delayed.reset(target, 1);
    EXPECT_EQ(skippedFrames(delayed), 2);

    CustomTween custom(target, 1);
    EXPECT_EQ(skippedFrames(custom), 0);
    custom.reset(target, 1);
    custom.setFrameDelay(3);
    EXPECT_EQ(skippedFrames(custom), 3);
}

} // namespace
} // namespace ruze
