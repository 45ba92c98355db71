/*
 * Tests the things around a match (power-ups, the ball's effects, strikes, the goal and the hands)
 * inside a running level, not in isolation. Every test begins after a kick-up, with a time limit
 * too long to interfere. Most then hang the ball at a chosen spot, give it a velocity or a hitter,
 * and let a few frames pass so that physics and level react. Power-ups take one path: the spawner
 * puts one out, the ball touches it, and the last player to touch the ball decides who receives
 * the effect.
 */
#include "platform/framework/Art.h"
#include "ruze/effects/EffectHolder.h"
#include "ruze/objects/Collectible.h"
#include "sport/effects/EffectType.h"
#include "sport/gameData/Currency.h"
#include "sport/gameData/UserData.h"
#include "sport/level/PowerUpSpawner.h"
#include "sport/objects/OneShotEffects.h"
#include "sport/physx/BallSensor.h"
#include "support/TeamMatchTest.h"
#include "team/objects/Branka.h"
#include "team/objects/Hands.h"

#include <gmock/gmock.h>

namespace team {
namespace {

using platform::ObjectParams;
using sport::EffectType;

class TeamObjects : public support::TeamMatchTest {
protected:
    // The base set-up has to run first, since play() relies on it. Waiting for the kick-up means
    // every test starts in a live rally.
    void SetUp() override {
        TeamMatchTest::SetUp();
        play(onKeys(LevelSettings::MATCH_MULTIPLAYER, 1000));
        awaitKickUp();
    }

    /// Stops the ball in the air, where it decides nothing.
    void hangBall(Point place) {
        // Switching physics off and on drops the motion the ball had, and the new place is set
        // afterwards. A test that wants it moving again sets a velocity or calls enablePhysics().
        ball().setPhysicsEnabled(false);
        ball().setPhysicsEnabled(true);
        ball().setPosition(place);
    }
    /// Has the spawner put out a power-up, and the ball collect it.
    void collect(int type, int target, sport::QelPlayer* hitter) {
        // With a single entry allowed, the spawner's pick is certain.
        level().powerUpSpawner().allowedPowerUps() = {EffectType::getDefaultEffectOfType(type, target)};
        // The ball waits high above the net while the power-up appears, and the timer's handler is
        // called directly to save the wait.
        hangBall({netX(), 0});
        level().powerUpSpawner().onPowerUpTimer();
        // The hitter is set before the ball reaches the power-up, because the receiver is worked
        // out from it on contact. Null means that nobody has touched the ball.
        ball().setLastPlayerTouched(hitter);
        hangBall(level().getFirstObjectByType<ruze::Collectible>()->position());
        frames(3);
        EXPECT_EQ(level().powerUpSpawner().powerUpsIngame(), 0);
        // The effect goes to a player, so the ball itself must be left without one.
        EXPECT_TRUE(ball().effectHolder()->effects().empty());
    }
    // The radius of the physics shape, which differs from the one ball().radius() reports.
    [[nodiscard]] double collidingRadius() const { return ball().body()->shapes().front()->radius(); }
};

TEST_F(TeamObjects, PowerUpsGoToTheHitterOrTheOpponent) {
    const auto collected = [] { return sport::UserData::current().globalStats().getInt("AllCollected"); };
    // Without a hitter there is nobody to receive it: the power-up vanishes and both players can
    // still hit.
    collect(EffectType::STRENGTH, EffectType::SELF, nullptr);
    EXPECT_TRUE(player1().hitEnabled() && player2().hitEnabled());

    // A running strength effect shows as hitEnabled() being false, which tells here who received
    // it.
    collect(EffectType::STRENGTH, EffectType::SELF, &player1());
    EXPECT_FALSE(player1().hitEnabled());
    EXPECT_TRUE(player2().hitEnabled());
    // Player 1's pick-ups are not counted. The count rises to 1 only when player 2 collects below.
    EXPECT_EQ(collected(), 0);

    // Aimed at the opponent of player 2, this lands on player 1 and ends the strength effect
    // there.
    collect(EffectType::ICE_CUBE, EffectType::OPPONENT, &player2());
    EXPECT_TRUE(player1().hitEnabled()) << "whatever arrives ends what was running";
    EXPECT_EQ(collected(), 1);

    collect(EffectType::STRENGTH, EffectType::OPPONENT, &player1());
    EXPECT_FALSE(player2().hitEnabled());
    // The end of a round clears running effects, without waiting for their time to run out.
    level().endRound();
    EXPECT_TRUE(player2().hitEnabled());
}

TEST_F(TeamObjects, CashPaysDoubleAndOnlyToPlayer2) {
    const int before = sport::Currency::getInstance().coins();
    collect(EffectType::CASH_BONUS, EffectType::SELF, nullptr);
    // Neither an untouched ball nor one from player 1 pays. Only player 2's pick-up adds money, 20
    // coins.
    collect(EffectType::CASH_BONUS, EffectType::SELF, &player1());
    EXPECT_EQ(sport::Currency::getInstance().coins(), before);
    collect(EffectType::CASH_BONUS, EffectType::SELF, &player2());
    EXPECT_EQ(sport::Currency::getInstance().coins(), before + 20);
}

TEST_F(TeamObjects, TheSettingsPowerUpsAppearUpToThreeAndGoAtTheEnd) {
    const auto settings = onKeys();
    settings->allowedPowerUps = {EffectType::getDefaultEffectOfType(EffectType::SLIME, EffectType::OPPONENT)};
    // This replaces the match begun in the set-up, since the allowed power-ups come in with the
    // settings.
    play(settings);
    seconds(26);
    EXPECT_EQ(level().powerUpSpawner().powerUpsIngame(), 3);
    std::vector<Point> places;
    for (const Ref<platform::GameObject>& object : level().objects())
        if (const auto* powerUp = object.as<ruze::Collectible>()) places.push_back(powerUp->position());
    ASSERT_EQ(places.size(), 3U);
    for (std::size_t i = 0; i < places.size(); ++i) {
        for (std::size_t j = i + 1; j < places.size(); ++j) {
            const Point apart = places[i] - places[j];
            // Distance along one axis is enough: 30 across and 120 down passes, 90 both ways does
            // not.
            EXPECT_TRUE(std::abs(apart.x) >= 100 || std::abs(apart.y) >= 100) << i << " and " << j;
        }
    }
    level().doGameAction("exit_mp");
    key("Escape");
    // Spawning has to stop with the match, and those still lying about must be gone as well.
    seconds(6);
    EXPECT_FALSE(level().getFirstObjectByType<ruze::Collectible>());
}

TEST_F(TeamObjects, SizeAndInvisibilityEachRunFromTheirLatestCall) {
    hangBall({netX(), 50});
    const double placed = collidingRadius();
    EXPECT_DOUBLE_EQ(placed, ball().radius() / 1.5);

    // First calls at 0 s: the size would last until 5 s and the invisibility until 3 s. Both are
    // called again at 2 s, which moves the ends to 7 s and 5 s.
    ball().scaleBall(1.7, 5);
    ball().makeInvisible(0.2, 3);
    EXPECT_THAT(playedSounds(), testing::Contains("Effect_Small_Ball"));
    seconds(2);
    ball().scaleBall(0.6, 5);
    ball().makeInvisible(0.2, 3);
    seconds(2.5);
    // At 4.5 s the first invisibility would have been over, so the old end must not have fired.
    EXPECT_DOUBLE_EQ(ball().view()->alpha(), 0.2);
    seconds(2);
    EXPECT_DOUBLE_EQ(ball().view()->alpha(), 0.999);
    // At 6.5 s the invisibility is over but the size still holds. It is 0.6 of the placed radius,
    // not 0.6 of the earlier 1.7, so sizes replace each other and do not multiply.
    EXPECT_NEAR(collidingRadius(), 0.6 * placed, 1e-9);
    seconds(1);
    EXPECT_NEAR(collidingRadius(), placed, 1e-9);
    EXPECT_DOUBLE_EQ(ball().view()->scaleX(), 1);
}

TEST_F(TeamObjects, AHardBounceIsLoudDustyAndCapped) {
    // Clears what the kick-up may have played, so the sound found below belongs to this bounce.
    forgetSounds();
    hangBall({netX() + 80, level().groundY() - 40.0});
    ball().setVelocity({0, 600});
    frames(3);
    // Upward is negative. The ball arrives at 600 or more and leaves at exactly 300, the cap on a
    // bounce.
    EXPECT_DOUBLE_EQ(ball().velocity().y, -300);
    EXPECT_TRUE(level().getFirstObjectByType<sport::BounceEffect>());
    EXPECT_THAT(playedSounds(), testing::Contains("Tenis_Odraz_2_od_Zeme"));
}

TEST_F(TeamObjects, AStrikeLandsInUnlessStrideAndTimingAreBothOff) {
    struct Case {
        double distanceFromNet;
        Point ballFromFigure;
        const char* stride;
        bool in;
    };
    // The ball's place is relative to the figure. At (25, -30) the shot is good with either stride
    // key held, and without a stride it is good even at (-10, -40). Only a held stride together
    // with a badly placed ball, 60 behind or 75 ahead, sends it out.
    for (const Case& shot : std::vector<Case>{{300, {25, 0}, nullptr, true},
                                              {150, {-10, -40}, nullptr, true},
                                              {70, {20, 10}, nullptr, true},
                                              {200, {25, -30}, "D", true},
                                              {200, {25, -30}, "A", true},
                                              {200, {-60, -10}, "D", false},
                                              {200, {75, 0}, "A", false}}) {
        SCOPED_TRACE(testing::Message() << shot.distanceFromNet << " from the net, ball at " << shot.ballFromFigure.x);
        const int before = score().first;
        player1().setX(netX() - shot.distanceFromNet);
        hangBall(player1().position() + shot.ballFromFigure);
        ball().enablePhysics();
        // The key is held across the strike, so the figure is striding at the moment it hits.
        if (shot.stride) keyDown(shot.stride);
        key("S");
        if (shot.stride) keyUp(shot.stride);
        // If the strike missed, the following point would only judge a dropped ball, so the test
        // stops here.
        ASSERT_EQ(level().gameState(), Level::P2_TURN);
        awaitPoint();
        EXPECT_EQ(score().first > before, shot.in);
        // The next case needs a fresh rally, as this one has been decided.
        awaitKickUp();
    }
}

TEST_F(TeamObjects, NobodyStrikesTwiceOrReachesOverTheNet) {
    player1().setX(netX() - 40);
    const auto canStrikeAt = [&](double offset) {
        hangBall({netX() + offset, player1().y() - 30});
        // One frame lets the figure work out its reach for the ball's new place.
        frames();
        return player1().inRange();
    };
    EXPECT_FALSE(canStrikeAt(15));
    // On the striker's own side, but still too close to the net; 10 further back it can be struck.
    EXPECT_FALSE(canStrikeAt(-15));
    EXPECT_TRUE(canStrikeAt(-25));
    key("S");
    // Same place as before, yet out of bounds for the player who has just struck.
    EXPECT_FALSE(canStrikeAt(-25));
}

TEST_F(TeamObjects, AGoalSensesABallInsideAndTakesItsSensorAlong) {
    const auto picture = Texture::fromBitmap(platform::Bitmap(100, 80));
    const auto goal = level().add(make<Branka>("goal", picture, 10, false, ObjectParams{.x = 500, .y = 50}));
    const auto mirrored = level().add(make<Branka>("other", picture, 10, true, ObjectParams{.x = 150, .y = 50}));
    const Ref<sport::BallSensor> sensor = goal->sensor();
    EXPECT_EQ(sensor->name(), "goalBallSens");
    // The picture is 100 by 80. The sensor is 80 wide around x 560, so it covers 520 to 600 and
    // ends at the goal's right edge. The mirrored one covers 150 to 230, starting at its left
    // edge.
    EXPECT_EQ((Point{sensor->width(), sensor->height()}), (Point{80, 74}));
    EXPECT_EQ(sensor->position(), (Point{560, 93}));
    EXPECT_EQ(mirrored->sensor()->position(), (Point{190, 93}));

    goal->setPosition({550, 150});
    frames();
    EXPECT_EQ(goal->view()->getBounds(&level()), (Rect{550, 150, 100, 80}));
    EXPECT_EQ(mirrored->view()->getBounds(&level()), (Rect{150, 50, 100, 80}));

    int goals = 0;
    sensor->onSensorTouched_Sig.add([&] { ++goals; });
    // Level with the moved goal and left of it, so the ball enters only if the sensor has
    // followed.
    hangBall({500, 195});
    ball().setVelocity({200, 0});
    ASSERT_TRUE(until([&] { return goals == 1; }, 30));
    // From here on any sound would come from the back wall, which has to return the ball silently.
    forgetSounds();
    ASSERT_TRUE(until([&] { return ball().velocity().x < -100; }, 30)) << "the back wall returns it";
    EXPECT_THAT(playedSounds(), testing::IsEmpty());

    goal->setKill(true);
    // Removal happens over the next frames. The reference held above keeps the sensor alive so
    // that it can still be asked.
    frames(2);
    EXPECT_TRUE(sensor->isDisposed());
}

TEST_F(TeamObjects, HandsFollowWaveAndRestWhileHidden) {
    const auto hands =
        level().add(make<Hands>("hands", Hands::Params{.textureName = "ball", .xOffset = 9, .scale = 2}));
    EXPECT_EQ(hands->holder().parent(), &hands->hand2());
    EXPECT_EQ(hands->holder().x(), 40);
    hands->setTarget(&player2());
    hands->setHandsRotation(30);
    hands->animationWave();
    player2().setX(netX() + 100);
    frames(10);
    EXPECT_NEAR(hands->x(), netX() + 100, 1);
    EXPECT_GT(hands->hand1().rotation(), 0);
    // The wave moves the first hand only; the second keeps the 30 degrees set before.
    EXPECT_DOUBLE_EQ(hands->hand2().rotation(), degToRad(30));

    hands->setCryAnimation();
    // While hidden, the newly set animation makes no progress, so the second hand still stands at
    // 30 degrees ten frames later.
    hands->setVisible(false);
    frames(10);
    EXPECT_DOUBLE_EQ(hands->hand2().rotation(), degToRad(30));
    hands->setVisible(true);
    frames(60);
    EXPECT_NEAR(hands->hand2().rotation(), degToRad(60), 0.01);
    hands->setNoAnimation();
    // The reset is immediate and needs no frame.
    EXPECT_EQ(hands->hand2().rotation(), 0);
}

} // namespace
} // namespace team
