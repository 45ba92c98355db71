/*
 * Plays a small level on a test stage and checks, frame by frame, what the level, its objects and
 * their effects do. The Level fixture shows a Playground, where a ball falls through a pickup onto
 * a floor, followed by a shadow, an overlay, a marker and particles. Collected effects reach a
 * Receiver that records them, and the level writes its hooks into a list, so tests can compare
 * order as well as content. Tests hold the level and its main objects by weak references, which
 * turn false once the object is gone.
 */
#include "platform/audio/SoundManager.h"
#include "platform/framework/Art.h"
#include "platform/framework/PhysicsWorld.h"
#include "ruze/assets/AAssets.h"
#include "ruze/display/Button.h"
#include "ruze/effects/EffectHolder.h"
#include "ruze/effects/EffectPool.h"
#include "ruze/effects/EffectReceiver.h"
#include "ruze/effects/IEffectCollector.h"
#include "ruze/objects/ArtFollower.h"
#include "ruze/objects/ArtOverlay.h"
#include "ruze/objects/Boundary.h"
#include "ruze/objects/Clouds.h"
#include "ruze/objects/Collectible.h"
#include "ruze/objects/IProjectile.h"
#include "ruze/objects/PhysInvisibleObject.h"
#include "ruze/objects/Shadow.h"
#include "ruze/objects/StaticArtSprite.h"
#include "ruze/particles/SimpleParticlesObject.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace ruze {
namespace {

using platform::ObjectParams;
using platform::SpriteObject;
using platform::TargetPoint;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr double FLOOR_Y = 390;
constexpr int POWER_UP = 4;

Ref<Image> picture(const char* name) { return make<Image>(AAssets::getTexture(name)); }

class Receiver final : public EffectReceiver {
public:
    using EffectReceiver::EffectReceiver;
    using EffectReceiver::removeAllEffectsOnObject;
    std::vector<int> received;

private:
    void extendedApplyEffect(const Effect& effect, int, std::optional<Point>) override {
        received.push_back(effect.effectType);
    }
};

// Acts as its own IEffectCollector, so a pickup finds both the receiver and the holder through the
// ball it is handed.
class Ball final : public GamePhysicsObject, public IEffectCollector {
public:
    explicit Ball(Point place)
        : GamePhysicsObject("ball", {.x = place.x, .y = place.y, .radius = 10, .view = picture("ball"), .group = 5}) {
        setBeginContactCallEnabled(true);
    }

    [[nodiscard]] Receiver* effectReceiver() const override { return receiver_; }
    [[nodiscard]] EffectHolder* effectHolder() const override { return holder_; }

    int bounces = 0;

private:
    void createFilter() override {
        body()->setShapeFilters({4, 57, 4, 57});
        // The receiver needs the body, so it is made here, where the body is at hand, and not
        // together with the holder below.
        receiver_ = make<Receiver>("ER", body());
    }
    void handleBeginContact(const platform::Contact& contact) override {
        // A pickup returns early, so bounces counts only contacts with other things, such as the
        // floor.
        if (auto* pickup = contact.other<Collectible>()) return pickup->onCollected(this);
        ++bounces;
    }

    Ref<Receiver> receiver_;
    Ref<EffectHolder> holder_ = make<EffectHolder>("EH");
};

/// A ball falls through a power-up onto the ground, with all that a level can draw around it.
class Playground final : public ALevel {
public:
    using ALevel::ALevel;

    Weak<Ball> ball;
    Weak<Collectible> powerUp;
    Weak<SimpleParticlesObject> trail;
    std::vector<std::string> hooks;

private:
    void initializeLevel() override {
        stage()->setColor(0x4EBEFF);
        const auto clouds = add(make<Clouds>("clouds"));
        for (const char* name : {"bg_mrak1", "bg_mrak2", "bg_mrak3"}) clouds->addCloud(picture(name));
        // The box is centred 45 below FLOOR_Y, half its height of 90, so its top edge lies at 390,
        // level with the ground art and the shadow.
        add(make<Boundary>("floor", ObjectParams{.x = 400, .y = FLOOR_Y + 45, .width = 1200, .height = 90}));
        add(make<StaticArtSprite>("ground",
                                  ObjectParams{.x = 100, .y = FLOOR_Y, .view = picture("texture512_ground")}));

        Collectible::setSensorGroup(16);
        Collectible::setSensorMask(4);
        powerUp =
            add(make<Collectible>("powerUp", Collectible::STATIC,
                                  ObjectParams{.x = 350, .y = 300, .radius = 30, .view = picture("effect_ico_fart")}));
        powerUp->effectHolder()->addPoolEffect({.effectType = POWER_UP});

        // With a downward acceleration of 300, the 200 down to the pickup take about 1.15 seconds.
        // At 90 per second sideways the ball is then near x = 354, well inside the radius of 30
        // around 350.
        ball = add(make<Ball>(Point{250, 100}));
        ball->setVelocity({90, 0});
        add(make<Shadow>("shadow", ball, picture("shadow"), -400))->setY(FLOOR_Y);
        add(make<ArtOverlay>("overlay", ball, picture("ball_odlesk"), true, ObjectParams{.group = 6}));
        const auto marker = add(make<ArtFollower>("marker", ObjectParams{.view = picture("arrow")}));
        marker->setOffset(Point{0, -60});
        marker->setTarget(ball);

        trail = add(make<SimpleParticlesObject>(
            "trail", SimpleParticleSystem::Params{.texture = AAssets::getTexture("dot"), .emissionRate = 60}));
        trail->particleSys().addEmitter(ball);
        trail->particleSys().start();
    }
    void onLevelExit() override { hooks.emplace_back("exit"); }
    // Notes whether a window was open at the moment of the change. Opening one records a plain
    // "pause" and closing one a plain "play", so the level has no window yet in the first case and
    // none any more in the second.
    void onPlayingChange(bool state) override {
        hooks.push_back(std::string(state ? "play" : "pause") + (openedExtWindow() ? " under a window" : ""));
    }
    void onExternalWindowClosed() override { hooks.emplace_back("closed"); }
    void onStageDeactivated() override { hooks.emplace_back("deactivated"); }
};

// Lets the test decide whether the window may close: false from answer keeps it open, and answer
// may also call back into the level.
class Window final : public ExternalWindow {
public:
    std::function<bool()> answer = [] { return true; };
    bool onClose() override { return answer(); }
};

class Level : public support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        level = &showLevel<Playground>();
    }

    // The returned reference keeps the window alive after it is closed, so a test can still ask
    // whether it was disposed.
    Ref<Window> openWindow() {
        const auto window = make<Window>();
        level->openExternalWindow(window);
        return window;
    }
    void leaveLevel() {
        showScreen(make<Screen>());
        frames(2);
    }

    Weak<Playground> level;
};

TEST_F(Level, ABallCollectsAPowerUpAndBounces) {
    Ball& ball = *level->ball;
    int collected = 0;
    // Collecting again from inside the signal must change nothing: the handler runs once and the
    // ball receives the effect once.
    level->powerUp->onCollected_Sig.add([&](Collectible& pickup) {
        ++collected;
        pickup.onCollected(&ball);
    });
    frames(12);
    EXPECT_THAT(visibleTextures(), IsSupersetOf({"ball", "shadow", "arrow", "bg_mrak1", "effect_ico_fart"}));
    EXPECT_GT(level->trail->particleSys().numParticles(), 10);

    ASSERT_TRUE(until([&] { return ball.bounces > 0; }));
    EXPECT_LT(ball.velocity().y, -200);
    EXPECT_EQ(collected, 1);
    EXPECT_THAT(ball.effectReceiver()->received, ElementsAre(POWER_UP));
    EXPECT_TRUE(ball.effectHolder()->hasEffect(POWER_UP));
    EXPECT_FALSE(level->powerUp);
    EXPECT_THAT(visibleTextures(), Not(Contains("effect_ico_fart")));

    // Shadow, overlay and marker go with their target; the follower test shows how
    // setKillWithTarget(false) prevents that.
    ball.setKill(true);
    frames(2);
    for (const char* name : {"shadow", "overlay", "marker"}) EXPECT_FALSE(level->getObjectByName(name)) << name;
}

TEST_F(Level, ATouchCollectsAPickupOnlyWhenAllowed) {
    // Speed 0 keeps the ball from reaching the pickup, so a tap is all that can collect it.
    // Collecting by touch then gives the ball no effect.
    level->setSimulationSpeed(0);
    tap("effect_ico_fart");
    ASSERT_TRUE(level->powerUp);
    level->powerUp->setTouchCollectable(true);
    frames();
    tap("effect_ico_fart");
    EXPECT_FALSE(level->powerUp);
    EXPECT_THAT(level->ball->effectReceiver()->received, IsEmpty());
}

TEST_F(Level, TheSpeedScalesThePhysicsStepAndTheClock) {
    level->setSimulationSpeed(0.7);
    // A negative speed is ignored and 0.7 stays. In ten frames the ball gains 10 * 300 * 0.7 / 20
    // = 105 in downward speed, and the clock moves on by 10 * 0.7 = 7.
    level->setSimulationSpeed(-1);
    const double speed = level->ball->velocity().y;
    const double time = level->currentSimulationTime();
    frames(10);
    EXPECT_NEAR(level->ball->velocity().y - speed, 10 * 300 * 0.7 / 20, 1e-9);
    EXPECT_NEAR(level->currentSimulationTime() - time, 7, 1e-9);
}

TEST_F(Level, AWindowStopsTheSimulationButNotTheParticlesAndRestoresWhatWasBefore) {
    frames(2);
    const Point place = level->ball->position();
    const int particles = level->trail->particleSys().numParticles();
    openWindow();
    frames(20);
    EXPECT_EQ(level->ball->position(), place);
    EXPECT_GT(level->trail->particleSys().numParticles(), particles);
    key("Escape");
    EXPECT_NE(level->ball->position(), place);
    EXPECT_THAT(level->hooks, ElementsAre("pause", "closed", "play"));

    // The game is paused before the window opens, so closing the window must not start it again.
    level->doGameAction("PAUSE");
    openWindow();
    EXPECT_TRUE(level->closeExternalWindow());
    EXPECT_FALSE(engine().playing());
}

TEST_F(Level, AWindowThatClosesItselfWhileItIsAskedIsClosedOnce) {
    const auto window = openWindow();
    std::optional<bool> innerAnswer;
    // Closes the window from within its own answer. The inner call gets true as well, and yet the
    // hooks show one close and one play, not two.
    window->answer = [&] {
        innerAnswer = level->closeExternalWindow();
        return true;
    };
    EXPECT_TRUE(level->closeExternalWindow());
    EXPECT_EQ(innerAnswer, true);
    EXPECT_TRUE(window->isDisposed());
    EXPECT_THAT(level->hooks, ElementsAre("pause", "closed", "play"));
}

// doGameAction() returns true when the action goes no further. ch_scr travels on once the window
// has closed, but a refusal consumes it and runs no hook. RST_LVL_LITE restarts without asking the
// window, while PAUSE flips the playing state under the open one.
TEST_F(Level, ActionsAreConsumedOrTravelOn) {
    struct Case {
        const char* action;
        bool windowAgrees;
        bool consumed;
        std::vector<std::string> hooks;
    };
    const Case cases[] = {
        {"close_WND", true, true, {"closed", "play"}},
        {"ch_scr", true, false, {"closed", "play", "exit"}},
        {"ch_scr", false, true, {}},
        {"RST_LVL", true, true, {"closed", "play", "exit", "restart"}},
        {"RST_LVL_LITE", false, true, {"exit", "restart lite"}},
        {"PAUSE", true, false, {"play under a window"}},
        {"unknown", true, false, {}},
    };
    level->onLevelRestart_Sig.add([this] { level->hooks.emplace_back("restart"); });
    level->onLevelRestartLITE_Sig.add([this] { level->hooks.emplace_back("restart lite"); });
    for (const Case& test : cases) {
        SCOPED_TRACE(test.action);
        const auto window = openWindow();
        window->answer = [&] { return test.windowAgrees; };
        level->hooks.clear();
        EXPECT_EQ(level->doGameAction(test.action), test.consumed);
        EXPECT_EQ(level->hooks, test.hooks);
        // Some cases leave their window open; it has to agree now, or it would still be there in
        // the next case.
        window->answer = [] { return true; };
        level->closeExternalWindow();
    }

    const auto button = level->addChild(make<Button>(Button::Params{.texture = "btn_round_bg"}));
    button->setUpReleaseEventDispatch(Event::TRIGGERED, "hello");
    tap(*button);
    EXPECT_THAT(unconsumedActionIDs(), ElementsAre("hello"));
    minimize();
    EXPECT_THAT(level->hooks, Contains("deactivated"));
}

TEST_F(Level, EveryObjectIsFreedWhateverStateTheLevelEndsIn) {
    const std::function<void()> states[] = {
        [] {},
        [this] { frames(60); },
        [this] { level->doGameAction("PAUSE"); },
        [this] { openWindow(); },
        [this] { openWindow()->answer = [] { return false; }; },
        [this] { level->setGsFilter(true); },
        [this] {
            // Has a long duration and a short cooldown, so it is still repeating when the level is
            // left.
            const Effect push({.effectType = Effect::IMPULSE, .duration = 99, .cooldownTime = 1, .modifier2 = Point{}});
            level->ball->effectReceiver()->applyEffect(push);
        },
    };
    ALevelScreen& screen = *level->parentScreen();
    // Leaves the level and counts what is still alive. The pools keep spent effect records for
    // reuse, so they are emptied before the count.
    const auto countAfterLeaving = [&] {
        screen.deactivateScreen();
        frames(2);
        EffectPool::clearPools();
        frames();
        return platform::liveObjectCount();
    };
    const std::size_t before = countAfterLeaving();
    for (const auto& enter : states) {
        screen.activateScreen();
        frames();
        // The states act through this member, so it must point to the level of the newly activated
        // screen before enter() runs.
        level = dynamic_cast<Playground*>(screen.currentLevel());
        level->startLevel();
        enter();
        EXPECT_EQ(countAfterLeaving(), before) << &enter - states;
        EXPECT_FALSE(topWindow());
    }
}

TEST_F(Level, AScreenShotShowsTheSceneAtAnyScaleAndInGrey) {
    level->addChild(make<Quad>(2000, 2000, 0xFF0000));
    const platform::Bitmap shot = level->takeScreenShot(0.5);
    EXPECT_EQ(shot.height(), 240);
    EXPECT_EQ(shot.pixel(10, 230), 0xFF4EBEFFU) << "the stage's colour, and nothing that lies over the scene";
    // At half scale this is the point (200, 440) of the scene, below FLOOR_Y and so in the ground
    // art. Its red exceeds its blue here, so equal values later prove the grey filter.
    const Color ground = shot.pixel(100, 220);
    EXPECT_GT(platform::redOf(ground), platform::blueOf(ground) + 20);

    level->setGsFilter(true);
    const Color grey = level->takeScreenShot(0.5).pixel(100, 220);
    EXPECT_EQ(platform::redOf(grey), platform::blueOf(grey));
    level->setGsFilter(false);
    EXPECT_EQ(level->takeScreenShot(0.5).pixel(100, 220), ground);
}

TEST_F(Level, StaticArtAndBoundaryPolygonsStayWhereTheyWerePut) {
    // The two points form the upper edge and 6 is the depth. Both lower corners lie at y = 6, not
    // 6 below their own end, which would put the left one at -4.
    const auto ramp = level->add(make<BoundaryPolygon>("ramp", Point{0, -10}, Point{100, 0}, 6,
                                                       ObjectParams{.x = 600, .view = picture("line")}));
    EXPECT_THAT(ramp->body()->shapes().front()->points(),
                ElementsAre(Point{0, -10}, Point{100, 0}, Point{100, 6}, Point{0, 6}));
    auto* ground = dynamic_cast<SpriteObject*>(level->getObjectByName("ground"));
    const auto wall = level->add(make<PhysInvisibleObject>("wall"));
    ground->setX(7);
    ramp->setX(7);
    frames();
    EXPECT_EQ(ground->art()->x(), 100);
    EXPECT_EQ(ramp->art()->x(), 600);
    EXPECT_FALSE(wall->art());
    EXPECT_EQ(wall->material().elasticity, 0.65);
}

TEST_F(Level, AVolumeStaysOnTheSharedSound) {
    platform::ManagedSound* click = engine().sound().getSound("Button_Click");
    ASSERT_TRUE(click);
    // A null sound is skipped. A volume given once stays on the sound, so the next call without
    // one leaves 1.3 in place, and playSoundOnce() on the sound already started neither plays it
    // nor sets 0.2.
    level->ball->playSound(nullptr);
    level->ball->playSound(click, 1.3);
    level->ball->playSound(click);
    level->ball->playSoundOnce(click, 0.2);
    EXPECT_EQ(click->volume(), 1.3);
    EXPECT_THAT(playedSounds(), ElementsAre("Button_Click", "Button_Click"));
}

TEST_F(Level, AWeldedProjectileKeepsItsPlaceAndAngleOnTheBody) {
    struct Dart final : IProjectile {
        Ref<Quad> picture = make<Quad>(8, 2);
        DisplayObject& getStickyGraphic() override { return *picture; }
        [[nodiscard]] double getRotation() const override { return 120; }
        [[nodiscard]] Point getPosition(bool) const override { return {120, 80}; }
        [[nodiscard]] Point getVelocity() const override { return {}; }
        [[nodiscard]] bool isStuckToBody() const override { return false; }
        void setIsStuckToBody(bool) override {}
        [[nodiscard]] bool isSticky() const override { return true; }
        void setIsSticky(bool) override {}
        [[nodiscard]] double stickyTreshold() const override { return 0; }
        void remove() override {}
    } dart;
    // The dart lies at (20, -20) from the body. Turned back by the body's 90 degrees this becomes
    // (-20, -20), and the angle becomes 120 - 90 = 30.
    const auto target = level->add(make<Boundary>("target", ObjectParams{.x = 100, .y = 100, .rotation = 90}));
    target->weldInProjectile(dart);
    const Matrix& weld = dart.picture->transformationMatrix();
    const Point tip = weld.transform({1, 0}) - weld.transform({});
    EXPECT_NEAR(weld.tx, -20, 1e-9);
    EXPECT_NEAR(weld.ty, -20, 1e-9);
    EXPECT_NEAR(tip.x, std::cos(degToRad(30)), 1e-9);
    EXPECT_NEAR(tip.y, std::sin(degToRad(30)), 1e-9);
}

TEST_F(Level, AFollowerEasesTowardsItsTargetAndMayOutliveIt) {
    const auto target = level->add(make<SpriteObject>("target", ObjectParams{.x = 100, .rotation = 30}));
    const auto follower = level->add(make<ArtFollower>("follower"));
    follower->setEasing(Point{0.5, 1});
    follower->setOffset(Point{0, -51});
    follower->setUpdateRotation(true);
    follower->setRotationBaseOffset(5);
    follower->setKillWithTarget(false);
    // setTarget() takes the first step at once, so offset and easing have to be set before it.
    // Easing 0.5 covers half of the remaining way to x = 100 each time: 50, then 75 and 87.5 in
    // the two frames. Easing 1 reaches y = 0 - 51 directly.
    follower->setTarget(target);
    EXPECT_EQ(follower->position(), (Point{50, -51}));
    frames(2);
    EXPECT_EQ(follower->position(), (Point{87.5, -51}));
    EXPECT_EQ(follower->rotation(), 35);

    target->destroy();
    frames(2);
    EXPECT_FALSE(follower->kill());
    EXPECT_EQ(follower->x(), 87.5);
}

TEST_F(Level, AShadowShrinksWithHeightAndAnOverlayFollowsWhileEnabled) {
    const auto point = make<TargetPoint>();
    const auto blot = picture("shadow");
    const auto shadow = level->add(make<Shadow>("blot", point, blot));
    shadow->setBaseScaleX(0.5);
    struct Case {
        double shadowY, objectY, scale;
    };
    // The scale is the object's y divided by the shadow's, 215 / 430 = 0.5. It stops at 0 for a
    // negative y, and a shadow at y = 0 gives 0 too instead of a division by zero. The base scale
    // narrows x alone.
    for (const Case& test : {Case{430, 430, 1}, Case{430, 215, 0.5}, Case{430, -10, 0}, Case{0, 100, 0}}) {
        shadow->setY(test.shadowY);
        point->setPosition({70, test.objectY});
        frames();
        EXPECT_EQ(shadow->position(), (Point{70, test.shadowY}));
        EXPECT_EQ(blot->scaleX(), test.scale * 0.5);
        EXPECT_EQ(blot->scaleY(), test.scale);
    }

    const auto overlay = level->add(make<ArtOverlay>("pinned", point, picture("arrow"), false));
    overlay->setSameRotation(true);
    EXPECT_FALSE(overlay->sameRotation());
    overlay->setEnabled(false);
    frames();
    EXPECT_EQ(overlay->position(), Point{});
    overlay->setEnabled(true);
    frames();
    EXPECT_EQ(overlay->position(), point->position());
}

TEST_F(Level, ACloudComesBackAtTheFirstTestAfterItHasLeft) {
    const auto clouds = make<Clouds>("sky");
    const auto cloud = make<Quad>(20, 10);
    clouds->addCloud(cloud, false);
    EXPECT_EQ(cloud->x(), stage().stageWidth());
    // Being 20 wide, the cloud has just left the stage. Sixty updates move it on by 0.05 to 0.3
    // each, to somewhere between -23 and -38, and only the 61st update notices and brings it back.
    cloud->setX(-20);
    for (int i = 0; i < 60; ++i) clouds->update(1);
    EXPECT_LE(cloud->x(), -20 - 60 * 0.05);
    EXPECT_GE(cloud->x(), -20 - 60 * 0.3);
    clouds->update(1);
    EXPECT_EQ(cloud->x(), stage().stageWidth());
}

TEST_F(Level, PushesActAtOnceOrRepeatOnTheStagesFrames) {
    // With the simulation stopped, gravity adds nothing to the velocity, so what takePush() reads
    // comes from the effects alone.
    engine().setPlaying(false);
    platform::Body& body = *level->ball->body();
    Receiver& receiver = *level->ball->effectReceiver();
    // Multiplies the velocity by the mass to get the impulse behind it, then clears it, so each
    // call reports only what came since the last. The first call drops the speed given by the
    // level.
    const auto takePush = [&] {
        const Point impulse = body.velocity() * body.mass();
        body.setVelocity({});
        return Point{std::round(impulse.x), std::round(impulse.y)};
    };
    std::vector<std::pair<int, bool>> changes;
    receiver.onEffectStateChangeOnObject_Sig.add([&](int, bool on, int index) { changes.emplace_back(index, on); });
    takePush();

    receiver.applyEffect(Effect({.effectType = Effect::IMPULSE, .duration = 5, .modifier2 = Point{3, 4}}));
    EXPECT_EQ(takePush(), (Point{3, 4}));
    // From 7 above, the push of 9 goes straight down at full strength. From the body's own
    // position there is no direction to push in, so the sum stays (0, 9).
    for (const Point epicentre : {body.position() - Point{0, 7}, body.position()})
        receiver.applyEffect(Effect({.effectType = Effect::EXPLOSION, .modifier = 9, .modifier2 = epicentre}));
    EXPECT_EQ(takePush(), (Point{0, 9}));

    const Effect repeated({.effectType = Effect::IMPULSE, .duration = 2, .cooldownTime = 2, .modifier2 = Point{1, 0}});
    // A second application under index 1 neither doubles the push nor reports another start, and
    // index 2 is removed before its first push. What is left waits two frames before each of its
    // two pushes, in frames 3 and 6.
    receiver.applyEffect(repeated, 1);
    receiver.applyEffect(repeated, 1);
    receiver.applyEffect(repeated, 2);
    receiver.removeAllEffectsOnObject(2);
    std::string pushes;
    for (int i = 0; i < 10; ++i) {
        frames();
        pushes += std::to_string(toInt(takePush().x));
    }
    EXPECT_EQ(pushes, "0010010000");
    EXPECT_THAT(changes, ElementsAre(std::pair(1, true), std::pair(2, true), std::pair(2, false), std::pair(1, false)));
    EXPECT_EQ(repeated.duration, 2);
}

std::vector<int> typesIn(const EffectHolder& holder) {
    std::vector<int> types;
    for (const auto& effect : holder.effects()) types.push_back(effect->effectType);
    return types;
}

TEST(Effects, AHolderHandsOnCopiesAndRecyclesItsRecords) {
    // Refuses type 10 in addEffect() and answers false for type 2 in applyGlobalEffect(), which
    // keeps that effect from the receiver.
    struct Picky final : EffectHolder {
        using EffectHolder::EffectHolder;
        void addEffect(Effect* effect) override {
            if (effect->effectType != 10) EffectHolder::addEffect(effect);
        }
        bool applyGlobalEffect(const Effect& effect, int, std::optional<Point>) override {
            return effect.effectType != 2;
        }
    };
    const auto source = make<EffectHolder>("source");
    for (const int type : {2, 10, 7}) source->addPoolEffect({.effectType = type, .modifier = 1.5});
    const auto picky = make<Picky>("picky");
    source->copyEffectsTo(*picky);
    EXPECT_THAT(typesIn(*picky), ElementsAre(2, 7));
    // A type not held yet is brought in by updateEffect() even though addEffect() refuses it, so
    // 10 reaches the receiver later. A type already held gets the new values, and the source keeps
    // its own because the records were copied.
    picky->updateEffect(Effect({.effectType = 10}));
    picky->updateEffect(Effect({.effectType = 7, .modifier = 3}));
    EXPECT_EQ(picky->effects()[1]->modifier, 3);
    EXPECT_EQ(source->effects()[2]->modifier, 1.5);

    const auto receiver = make<Receiver>("receiver", nullptr);
    picky->applyEffects(receiver);
    // From here on nothing more arrives: not from the disabled holder, not from its copy, and not
    // at a receiver that accepts no effects.
    picky->setEffectsEnabled(false);
    picky->applyEffects(receiver);
    picky->copy("copy")->applyEffects(receiver);
    receiver->setEffectsAcceptingEnabled(false);
    source->applyEffects(receiver);
    EXPECT_THAT(receiver->received, ElementsAre(7, 10));

    const std::vector<Ref<Effect>> records = source->effects();
    // Keeping just records[1] sends the other two back to the pool. The pool hands them out again,
    // getInit() with default parameters, but not the record still in use.
    source->setEffect(records[1]);
    EXPECT_THAT(typesIn(*source), ElementsAre(10));
    EXPECT_EQ(EffectPool::getInit().get(), records[0].get());
    EXPECT_EQ(records[0]->params(), Effect::Params{});
    EXPECT_EQ(EffectPool::get().get(), records[2].get());
    EXPECT_NE(EffectPool::get().get(), records[1].get());

    source->destroy();
    source->addPoolEffect();
    EXPECT_THAT(source->effects(), IsEmpty());
}

} // namespace
} // namespace ruze
