/*
 * Tests the core building blocks without a display: object lifetime, signals, shared values and
 * their encodings, tweens and delayed calls, timers, turns and matrices. Many tests use a probe
 * object that writes each call into a string, so one comparison checks both order and count. Time
 * is moved by hand, either by advancing a clock in frames of a sixtieth of a second or by
 * replacing the time source and beginning turns. Objects that nobody holds live until the turn
 * ends, which is why some tests end it explicitly.
 */
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Geometry.h"
#include "platform/core/Json.h"
#include "platform/core/Numbers.h"
#include "platform/core/Time.h"
#include "platform/core/Timer.h"
#include "platform/core/Turn.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

class INamed {
public:
    virtual ~INamed() = default;
    [[nodiscard]] virtual std::string name() const = 0;
};

// Logs what happens to it: its name on construction, a number from hear, a dot from poke and a
// dash on disposal. The second base class lets a test hold the object through a pointer that is
// not to its first base.
class Probe : public Object, public INamed {
public:
    [[nodiscard]] std::string name() const override { return "probe"; }
    [[nodiscard]] double x() const { return x_; }
    void setX(double x) { x_ = x; }
    void hear(int number) { log += std::to_string(number); }
    void poke() { log += "."; }
    static constexpr Property<Probe> X{&Probe::x, &Probe::setX};

    Signal<int> onNumber_Sig;
    std::string log;

protected:
    void construct() override { log += name(); }
    void onDispose() override {
        log += "-";
        // Disposing from inside the hook must be a no-op, otherwise the two would call each other
        // without end.
        dispose();
    }

private:
    double x_ = 0;
};

// Drops the name logged during construction, so that a test sees only what it causes itself.
Ref<Probe> quietProbe() {
    auto probe = make<Probe>();
    probe->log.clear();
    return probe;
}

void advance(Clock& clock, int frames) {
    for (int i = 0; i < frames; ++i) clock.advanceTime(1.0 / 60);
}

TEST(Lifetime, ConstructReachesTheConcreteClassAndDisposeRunsOnce) {
    struct Special final : Probe {
        [[nodiscard]] std::string name() const override { return "special"; }
    };
    // The name is logged from construct, not from a constructor. A base constructor would still
    // find Probe's version of name, whereas here the override must be reached.
    const auto probe = make<Special>();
    probe->dispose();
    probe->dispose();
    EXPECT_EQ(probe->log, "special-");
}

TEST(Lifetime, MemoryIsReleasedAtTheEndOfTheTurnUnlessHeldAgain) {
    // Other objects may be alive already, so only the difference from this count is meaningful.
    const std::size_t before = liveObjectCount();
    Probe* dropped = make<Probe>();
    INamed* rescued = make<Probe>();
    const Weak<Probe> watcher = dropped;
    EXPECT_EQ(dropped->name(), "probe");
    // Holding the object through its second base must keep the whole of it alive, so of the two
    // probes only the dropped one is gone after the turn.
    const Ref<INamed> rescuer = rescued;

    Turn::end();
    EXPECT_EQ(liveObjectCount(), before + 1);
    EXPECT_EQ(rescuer->name(), "probe");
    EXPECT_FALSE(watcher);
    EXPECT_THROW(watcher->poke(), TypeError);
}

TEST(Signals, ListenersAreKeptOnceInOrderAndEndWithTheirOwner) {
    Signal<int> signal;
    const auto probe = quietProbe();
    signal.add(probe.get(), &Probe::hear);
    signal.addOnce(probe.get(), &Probe::poke);
    // Adding the same listener again has no effect. The first dispatch logs "1.", the second only
    // "2" because poke was added for one call, and the third finds no listener left after the
    // disposal.
    signal.add(probe.get(), &Probe::hear);
    signal.dispatch(1);
    signal.dispatch(2);
    probe->dispose();
    signal.dispatch(3);
    EXPECT_EQ(probe->log, "1.2-");
    EXPECT_EQ(signal.numListeners(), 0);
}

TEST(Signals, ADispatchSurvivesChangesToTheListAndTheSignalsOwnEnd) {
    auto signal = std::make_unique<Signal<int>>();
    const auto probe = quietProbe();
    // The first listener removes one that is still waiting in this dispatch and adds another. The
    // removed one must not be called any more, and the added one has to wait for the next
    // dispatch.
    signal->addOnce([&] {
        signal->remove(probe.get(), &Probe::hear);
        signal->add(probe.get(), &Probe::poke);
    });
    signal->add(probe.get(), &Probe::hear);
    signal->dispatch(1);
    EXPECT_EQ(probe->log, "");

    signal->add([&] { signal.reset(); });
    // This listener comes after the one that destroys the signal, so it must not be called; only
    // the dot from poke is logged.
    signal->add(probe.get(), &Probe::hear);
    signal->dispatch(2);
    EXPECT_EQ(probe->log, ".");
}

TEST(Values, ListsAndMapsAreSharedAndReadsAreChecked) {
    const Value match = Value::map({{"sets", Value::list({6, "four"})}});
    const Value snapshot = match.deepCopy();
    // The map is const, yet its list can grow, because a Value shares its contents. The deep copy
    // taken before this keeps its two entries.
    match["sets"].push(true);
    EXPECT_EQ(toJson(match), R"({"sets":[6,"four",true]})");
    EXPECT_EQ(snapshot["sets"].size(), 2U);
    EXPECT_TRUE(match["absent"]["deeper"].isNull());
    EXPECT_EQ(match["sets"].at(1).intOr(-1), -1);
    EXPECT_THROW((void)match["sets"].asInt(), TypeError);
    EXPECT_THROW((void)match["sets"].at(3), RangeError);
    // A number too large for an int is held at the limit instead of overflowing.
    EXPECT_EQ(Value(1e300).asInt(), std::numeric_limits<int>::max());
}

TEST(Values, SurviveJsonAndCborWhichRefuseDamageAndDepth) {
    const Value value = Value::map({{"n", -1.5}, {"t", "Česky"}, {"l", Value::list({nullptr, 3, Value::map()})}});
    EXPECT_EQ(fromJson(toJson(value)), value);
    EXPECT_EQ(fromCbor(toCbor(value)), value);

    EXPECT_THROW((void)fromJson(R"({"cut":)"), Error);
    // Input that only ever opens new levels must be refused with an Error before the nesting
    // exhausts the stack.
    EXPECT_THROW((void)fromJson(std::string(100000, '[')), Error);
    for (const int opener : {0x81, 0x7F})
        EXPECT_THROW((void)fromCbor(std::vector(100000, static_cast<std::uint8_t>(opener))), Error);
    const Value cycle = Value::list();
    cycle.push(cycle);
    EXPECT_THROW((void)toJson(cycle), Error);
    // Emptying the list ends its hold on itself.
    cycle.asList().clear();
}

TEST(Tweens, ReadTheirStartAfterDelayAndStartCallbackThenHandOver) {
    Clock clock;
    const auto probe = quietProbe();
    // Created while x is 0, but it has to read its start only when it takes over at 30. A quarter
    // of a second into its half second, x is therefore 15.
    const auto wayBack = make<Tween>(probe, 0.5);
    wayBack->animate(Probe::X, 0);
    clock.tween(probe, 1)
        .animate(Probe::X, 30)
        .setDelay(0.5)
        .onStart([&] { probe->setX(10); })
        .onComplete({probe.get(), &Probe::poke})
        .setNextTween(wayBack);
    advance(clock, 30);
    EXPECT_EQ(probe->x(), 0);
    // The delay took the first 30 frames. The start callback then sets x to 10, and half of the
    // way from 10 to 30 is 20.
    advance(clock, 30);
    EXPECT_NEAR(probe->x(), 20, 1e-6);
    advance(clock, 30);
    EXPECT_EQ(probe->x(), 30);
    EXPECT_EQ(probe->log, ".");
    advance(clock, 15);
    EXPECT_NEAR(probe->x(), 15, 1e-6);
}

TEST(Tweens, RepeatBackAndForthUntilTheirTargetIsDisposedInsideACallback) {
    Clock clock;
    auto probe = quietProbe();
    // A count of 0 repeats without end, and true makes every other run go backwards. After 80
    // frames the tween is 20 frames into its way back, at 60 - 20 = 40.
    const Weak<Tween> tween = &clock.tween(probe, 1).animate(Probe::X, 60).setRepeatCount(0, true);
    advance(clock, 80);
    EXPECT_NEAR(probe->x(), 40, 1e-6);
    // The callback disposes the target and drops the test's own reference while the tween is still
    // working on it. The tween must survive the call and then be released.
    tween->onUpdate([&] { disposeAndReset(probe); });
    advance(clock, 1);
    Turn::end();
    EXPECT_FALSE(tween);
}

TEST(Tweens, EasingsRunFromZeroToOne) {
    // The plain curves are cubic: 0.25 cubed is 0.0156, and easeInOut gives half the cube of 0.5.
    // The back curves swing past their ends, hence the negative value.
    const std::pair<const char*, double> quarterWay[] = {{"linear", 0.25},        {"easeIn", 0.0156},
                                                         {"easeOut", 0.5781},     {"easeInOut", 0.0625},
                                                         {"easeOutBack", 0.8174}, {"easeInOutBack", -0.0438}};
    for (const auto& [name, expected] : quarterWay) {
        const Easing easing(name);
        EXPECT_NEAR(easing(0), 0, 1e-9) << name;
        EXPECT_NEAR(easing(0.25), expected, 1e-4) << name;
        EXPECT_NEAR(easing(1), 1, 1e-9) << name;
    }
    EXPECT_THROW(Easing("wobbly"), ArgumentError);
}

TEST(Clocks, DelayedCallsWaitOutAPauseAndCanBeRemoved) {
    Clock clock;
    const auto probe = quietProbe();
    clock.delayCall({probe.get(), &Probe::poke}, 1);
    // Had the removal failed, this call would add a "1" to the log.
    clock.remove(clock.delayCall([&] { probe->hear(1); }, 1));
    // This is one frame short of the full second. The 100 paused frames must not count, so the
    // call falls due on the first frame after the pause.
    advance(clock, 59);
    clock.setPaused(true);
    advance(clock, 100);
    EXPECT_EQ(probe->log, "");
    clock.setPaused(false);
    advance(clock, 1);
    EXPECT_EQ(probe->log, ".");
}

TEST(Timers, KeepTheirCountAcrossAStopAndCompleteOnce) {
    double now = 0;
    Time::setSource([&] { return now; });
    const auto runUntil = [&](double time) {
        while (now < time) {
            // Steps of an eighth of a second are exact in binary, so the times below are met
            // without rounding.
            now += 0.125;
            Turn::begin();
        }
    };
    std::string log;
    Timer timer(1000, 3);
    timer.onTimer_Sig.add([&] { log += std::to_string(timer.currentCount()); });
    timer.onComplete_Sig.add([&] { log += "!"; });
    timer.start();
    runUntil(1.75);
    // Restarting at 1.75 begins a fresh interval but keeps the count, so the second tick comes at
    // 2.75 and not at 2. The third follows at 3.75, and starting a completed timer adds nothing.
    timer.stop();
    timer.start();
    runUntil(2.5);
    EXPECT_EQ(log, "1");
    runUntil(4);
    timer.start();
    runUntil(6);
    EXPECT_EQ(log, "123!");
}

TEST(Turns, AFailingTaskIsReportedAndTheRestGoOn) {
    std::string log;
    Turn::onUncaughtError_Sig().add([&](const UncaughtError& error) { log += error.name + ":" + error.message; });
    Turn::post([] { throw ArgumentError("no"); });
    // A task posted by a running task waits for the next turn, so a chain of tasks cannot hold up
    // the current one.
    Turn::post([&] { Turn::post([&] { log += " later"; }); });
    Turn::begin();
    EXPECT_EQ(log, "ArgumentError:no");
    Turn::begin();
    EXPECT_EQ(log, "ArgumentError:no later");
}

TEST(Geometry, MatricesComposeInvertAndBound) {
    // The steps apply in reading order: {1, 3} is scaled to {2, 3}, turned to {-3, 2} and moved to
    // {7, 2}.
    const Matrix matrix = Matrix::scaling(2, 1).then(Matrix::rotation(PI / 2)).then(Matrix::translation(10, 0));
    const Point moved = matrix.transform({1, 3});
    EXPECT_NEAR((moved - Point{7, 2}).length(), 0, 1e-9);
    EXPECT_NEAR((matrix.inverted().transform(moved) - Point{1, 3}).length(), 0, 1e-9);
    const Rect bounds = matrix.transformBounds({0, 0, 1, 3});
    EXPECT_NEAR(bounds.x, 7, 1e-9);
    EXPECT_NEAR(bounds.height, 2, 1e-9);
    // Half of -5.5 is -2.75, which goes to -3 and is not cut to -2.
    EXPECT_EQ(half(-5.5), -3);
}

} // namespace
} // namespace platform
