/*
 * Tests the parts that are added around a match: boundaries and ball sensors, the pointer for a
 * high ball, the power-up spawner, the touch controls and the frame rate probe. Each test puts one
 * part on the court of the CourtTest fixture, drives the figure, the ball, fingers or the clock,
 * and looks at positions, counters and input state. The spawner tests also use the crowd of the
 * court, since a new power-up starts a wave there.
 */
#include "platform/display/Image.h"
#include "platform/framework/Input.h"
#include "ruze/effects/EffectHolder.h"
#include "ruze/objects/Collectible.h"
#include "sport/controls/ControlButton.h"
#include "sport/controls/ControlSet.h"
#include "sport/controls/ControlsLayout.h"
#include "sport/effects/EffectType.h"
#include "sport/level/FrameRateProbe.h"
#include "sport/level/PowerUpSpawner.h"
#include "sport/objects/ArrowPointer.h"
#include "sport/objects/BallPointer.h"
#include "sport/objects/SpectatorAnimation.h"
#include "sport/physx/BallSensor.h"
#include "sport/physx/PlayerBoundary.h"
#include "support/CourtTest.h"

#include <cmath>

namespace sport {
namespace {

using platform::ObjectParams;
using ruze::Collectible;

class MatchPartsTest : public support::CourtTest {
protected:
    // Offers slime as the one allowed power-up, so whatever appears can be compared with the first
    // allowed effect. The timer runs from here on, and the waiting times in the tests count from
    // this call.
    Ref<PowerUpSpawner> startSpawner(Rect area, int maxPowerUps) {
        const auto spawner =
            make<PowerUpSpawner>(court(), PowerUpSpawner::Params{.powerUpRect = area,
                                                                 .maxPowerUps = maxPowerUps,
                                                                 .allowedPowerUps = {EffectType::getDefaultEffectOfType(
                                                                     EffectType::SLIME, EffectType::OPPONENT)},
                                                                 .spectatorAnim = court().scenery.spectatorAnim});
        spawner->powerUpTimer().start();
        return spawner;
    }

    // The pointers do not keep the power-ups alive, so the list has to be fetched again after
    // removeAll() and a frame.
    [[nodiscard]] std::vector<Collectible*> powerUps() const {
        std::vector<Collectible*> found;
        for (const auto& object : court().objects())
            if (auto* powerUp = object.as<Collectible>()) found.push_back(powerUp);
        return found;
    }

    [[nodiscard]] Rect stageArea() const { return {0, 0, 1.0 * stage().stageWidth(), 1.0 * stage().stageHeight()}; }

    // Aims at the picture itself, wherever the layout and the container have put it, so the test
    // needs no coordinates of its own.
    void pressPictureOf(const ControlButton& button, int finger) {
        press(button.graphic()->getChildAt(0)->getBounds(nullptr).center(), finger);
    }
};

TEST_F(MatchPartsTest, BoundariesStopOnlyFiguresAndSensorsFeelOnlyTheBall) {
    court().add(make<PlayerBoundary>("wall", ObjectParams{.x = 450, .y = 200, .width = 20, .height = 400}));
    const auto sensor = court().add(make<BallSensor>("sensor", ObjectParams{.x = 520, .y = 200, .height = 400}));
    int touches = 0;
    sensor->onSensorTouched_Sig.add([&] { ++touches; });

    keyDown("Left");
    frames(60);
    // The wall is 20 wide around 450, so its right edge is at 460, and the figure stops half its
    // width of 21.6 further on, at 481.6.
    EXPECT_NEAR(figure().x(), 460 + 21.6, 1.5);
    EXPECT_EQ(touches, 0);

    ball().setPosition({400, figure().y()});
    ball().setVelocity({100, 0});
    frames(40);
    // The ball goes 200 in 40 frames, 5 a frame, from 400 through the wall at 450 and the sensor
    // at 520. Ending at 600 means that neither slowed it.
    EXPECT_NEAR(ball().x(), 600, 0.01);
    // The passage counts as one touch, not as one for each frame of overlap.
    EXPECT_EQ(touches, 1);
}

TEST_F(MatchPartsTest, ThePointerShowsOnlyWhileTheBallIsAboveTheLevel) {
    const auto pointer = addBallPointer(court(), ball());
    // Held weakly, so that the check at the end can see the arrow go away together with its
    // pointer.
    const Weak<ArrowPointer> arrow = pointer->directionArrow();
    ball().setPosition({300, 0});
    frames();
    EXPECT_FALSE(pointer->visible());
    EXPECT_FALSE(arrow->visible());

    // The ball starts at the top edge, where the pointer is still hidden, and this moves it above
    // the level.
    ball().setVelocity({0, -20});
    frames();
    EXPECT_TRUE(pointer->visible());
    EXPECT_TRUE(arrow->visible());
    EXPECT_EQ(arrow->x(), 300);
    // y grows downwards, so minus a quarter turn points straight up.
    EXPECT_DOUBLE_EQ(arrow->direction(), -PI / 2);

    pointer->setKill(true);
    frames(2);
    EXPECT_FALSE(arrow);
}

TEST_F(MatchPartsTest, PowerUpsAppearApartUpToTheLimitAndStartAWave) {
    const auto spawner = startSpawner({100, 130, 600, 100}, 3);
    // Puts the crowd into its idle movement, so that the wave is what ends it.
    court().scenery.spectatorAnim->animateIdle();
    // The first power-up is due at 5 seconds; the two waits look just before and just after it.
    seconds(4.9);
    EXPECT_TRUE(powerUps().empty());
    seconds(0.2);
    EXPECT_FALSE(court().scenery.spectatorAnim->animationIsIdle());
    ASSERT_EQ(powerUps().size(), 1U);
    EXPECT_EQ(powerUps()[0]->effectHolder()->effects().at(0)->params(), spawner->allowedPowerUps()[0]->params());

    for (int round = 0; round < 20; ++round) {
        // Five calls for three places show that the limit holds and that further calls do no harm.
        for (int attempt = 0; attempt < 5; ++attempt) spawner->onPowerUpTimer();
        const auto placed = powerUps();
        ASSERT_EQ(placed.size(), 3U);
        for (std::size_t i = 0; i < 3; ++i) {
            // The rectangle is widened by 1 on each side, so tiny rounding at the border does not
            // fail the test.
            EXPECT_TRUE(spawner->powerUpRect().inflated(1, 1).contains(placed[i]->position()));
            // The index wraps round, so the pairs are 0 and 1, 1 and 2, and 2 and 0, which is all
            // of them.
            const Point gap = placed[i]->position() - placed[(i + 1) % 3]->position();
            // One axis alone must part the two by 100. A gap of 100 by 0 passes, but 70 by 70 does
            // not, although the straight distance is 99.
            EXPECT_GE(std::max(std::abs(gap.x), std::abs(gap.y)), 100);
        }
        spawner->removeAll();
        // Removed objects leave the court with the next frame, not within removeAll().
        frames();
        EXPECT_TRUE(powerUps().empty());
    }
}

TEST_F(MatchPartsTest, ACollectedPowerUpMakesRoomForTheNext) {
    // There is a second slot, but no place for a second power-up.
    const auto spawner = startSpawner({300, 200, 10, 10}, 2);
    // Long enough for the timer to fire at 5 and at 10 seconds. The second time finds no room in
    // an area of 10 by 10, and that failed attempt must not be counted as a power-up in the game.
    seconds(11);
    ASSERT_EQ(spawner->powerUpsIngame(), 1);

    powerUps()[0]->onCollected(&ball());
    // The place is free as soon as the power-up is collected, so the next round of the timer can
    // fill it.
    EXPECT_EQ(spawner->powerUpsIngame(), 0);
    seconds(5);
    EXPECT_EQ(powerUps().size(), 1U);
}

TEST_F(MatchPartsTest, LayoutsPlaceTheTouchAreasAndTheirPictures) {
    struct Place {
        Rect area;
        Point picture;
    };
    struct Case {
        const char* layout;
        std::array<Place, 4> leftRightJumpKick;
        double jumpAlpha;
    };
    // The three shapes used by the layouts for an area of 900 by 480. A column reaches from 172 to
    // the bottom, 172 + 308 = 480. A low button fills the last 84, and a strip is two buttons wide
    // and ends at 396, exactly where the low ones begin.
    const auto column = [](double x) { return Place{{x, 172, 114, 308}, {25, 234}}; };
    const auto low = [](double x) { return Place{{x, 396, 114, 84}, {25, 10}}; };
    const auto strip = [](double x) { return Place{{x, 192, 228, 204}, {82, 130}}; };
    // Places are listed as left, right, jump, kick. Neighbouring buttons share an edge, and the
    // right-hand groups end at 672 + 228 = 900. Jump is fainter in the layouts where it lies as a
    // strip above the walking buttons.
    const Case cases[] = {
        {"layout_3", {low(0), low(114), strip(0), {{672, 172, 228, 308}, {129, 234}}}, 0.5},
        {"layout_1", {column(0), column(114), column(672), column(786)}, 0.999},
        {"layout_4", {low(672), low(786), strip(672), {{0, 172, 228, 308}, {35, 234}}}, 0.5},
        {"layout_2", {column(672), column(786), column(114), column(0)}, 0.999},
    };

    const auto set = make<ControlSet>(court(), ControlSet::Params{.kickIcon = "btn_iko_shoot"});
    const std::array buttons{&set->leftBtn(), &set->rightBtn(), &set->jumpBtn(), &set->kickBtn()};
    for (const Case& expected : cases) {
        ASSERT_TRUE(set->applyLayout(expected.layout, {0, 0, 900, 480}));
        // An unknown name is refused before anything moves. If it were not, the empty rectangle
        // would show in the checks that follow.
        EXPECT_FALSE(set->applyLayout("layout1", {}));
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const Sprite& graphic = *buttons[i]->graphic();
            EXPECT_EQ((Rect{graphic.x(), graphic.y(), graphic.width(), graphic.height()}),
                      expected.leftRightJumpKick[i].area)
                << expected.layout << " " << i;
            EXPECT_EQ(graphic.getChildAt(0)->position(), expected.leftRightJumpKick[i].picture);
        }
        EXPECT_EQ(set->jumpBtn().graphic()->alpha(), expected.jumpAlpha);
    }
}

TEST_F(MatchPartsTest, TwoFingersHoldTwoButtonsInEveryLayoutAndOnBothSides) {
    const auto set = make<ControlSet>(court(), ControlSet::Params{.kickIcon = "btn_iko_shoot"});
    const auto leftEdge = court().addChild(ControlSet::createEdgeContainer(ControlSet::Edge::LEFT));
    const auto rightEdge = court().addChild(ControlSet::createEdgeContainer(ControlSet::Edge::RIGHT));
    const platform::Input& input = engine().input();

    // One set is moved through all three containers, so its buttons must give up the old place and
    // keep working in the new one.
    for (Sprite* container : std::initializer_list<Sprite*>{&court(), leftEdge, rightEdge}) {
        set->changeContainer(*container);
        for (const char* layout : ControlsLayout::LIVE) {
            set->applyLayout(layout, stageArea());
            pressPictureOf(set->leftBtn(), 0);
            pressPictureOf(set->jumpBtn(), 1);
            EXPECT_TRUE(figure().leftActionPressed() && figure().jumpActionPressed()) << layout;
            // Finger 0 goes from left to kick while finger 1 stays on jump. The walking must end
            // at once, and the jump must not notice.
            release(0);
            pressPictureOf(set->kickBtn(), 0);
            EXPECT_TRUE(input.isDoing("kick", 2) && input.isDoing("jump", 2) && !input.isDoing("left", 2)) << layout;
            release(0);
            release(1);
        }
    }

    // An inactive set must ignore a press on a button that is still in place.
    set->setActive(false);
    pressPictureOf(set->rightBtn(), 0);
    EXPECT_FALSE(input.isDoing("right", 2));
}

TEST_F(MatchPartsTest, TheFirstMatchDrawsALayoutAndKeepsIt) {
    std::map<std::string, int> drawn;
    for (int i = 0; i < 40; ++i) {
        // This is the value of a user who has not chosen yet, so each round counts as a first
        // match.
        UserData::current().setSavedSPControlsLayout("layout1");
        const std::string layout = ControlSet::singlePlayerLayout();
        EXPECT_EQ(UserData::current().savedSPControlsLayout(), layout);
        ++drawn[layout];
    }
    EXPECT_EQ(drawn["layout_1"] + drawn["layout_3"], 40);
    // The product is above 0 only if both layouts were drawn. With even odds, 40 draws would
    // practically never give just one of them.
    EXPECT_GT(drawn["layout_1"] * drawn["layout_3"], 0);

    UserData::current().setSavedSPControlsLayout("layout_4");
    EXPECT_EQ(ControlSet::singlePlayerLayout(), "layout_4");
}

TEST_F(MatchPartsTest, TheProbeRunsOnlyWhenAskedAndSlowsOnlyASlowGame) {
    const auto idle = make<FrameRateProbe>(court());
    const auto probe = make<FrameRateProbe>(court(), FrameRateProbe::MEASURE);
    // Without MEASURE a probe stays idle, and even restart() does not set it going.
    idle->restart();
    seconds(5.2);
    EXPECT_FALSE(idle->averageFps());
    EXPECT_NEAR(probe->averageFps().value(), 60, 1);
    EXPECT_EQ(court().currentSimTimeScale(), 1);

    runtime().setFrameRate(40);
    // The second probe is handed the good average of the first, about 60, and must still notice
    // that the game now runs at 40.
    const auto second = make<FrameRateProbe>(court(), probe->averageFps());
    ASSERT_TRUE(until([&] { return !second->measuring(); }));
    // A slow game is put on a steady 30 frames, and the time scale of the simulation goes up to
    // 1.6 along with it.
    EXPECT_EQ(runtime().frameRate(), 30);
    EXPECT_EQ(court().currentSimTimeScale(), 1.6);
}

} // namespace
} // namespace sport
