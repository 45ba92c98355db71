// How the match level acts on the calls of a point: lets, faults, their bubbles, the score and the net.
#include "platform/display/Image.h"
#include "sport/physx/BallSensor.h"
#include "support/CupMatchTest.h"
#include "support/ScriptedServices.h"
#include "tennis/gameSetup/TCup.h"
#include "tennis/level/TennisCupLevel.h"
#include "tennis/level/TennisLevelSettings.h"
#include "tennis/objects/AnnounceBubble.h"
#include "tennis/objects/Net.h"
#include "tennis/objects/TennisBall.h"
#include "tennis/objects/TennisQelPlayer.h"
#include "tennis/screen/TennisLevelScreen.h"

#include <gmock/gmock.h>

namespace tennis {
namespace {

using Names = std::vector<std::string>;

// Sends the signals of the court's sensors and net directly, after setting the point state they
// should meet, so that no ball has to fly there. Each test then reads the bubbles, counters and
// score that the level made of it.
class PointCallsTest : public support::CupMatchTest {
protected:
    void SetUp() override {
        CupMatchTest::SetUp();
        level_ = &enterCupMatch();
    }

    [[nodiscard]] TennisLevel& level() const { return *level_; }
    [[nodiscard]] TMatch& match() const { return level().currentMatch(); }

    /// The bubbles on the court, oldest first.
    [[nodiscard]] Names bubbles() const {
        // A bubble marked for removal can still be in the object list, so it is skipped. The call
        // is recognised by the name of the bubble's texture.
        Names shown;
        for (const auto& object : level().objects())
            if (const auto* bubble = object.as<AnnounceBubble>(); bubble && !bubble->kill())
                shown.push_back(dynamic_cast<const platform::Image&>(*bubble->view()).texture()->name());
        return shown;
    }

    /// Player 1's serve lands after touching the net: in the receiver's court, or in the server's own.
    void serveOverTheNet(PlayerSide landing) {
        // Gives the previous call time to end: its bubble goes and the next point begins. Without
        // the wait, the new state would be set in the pause after a point, and old bubbles would
        // still be counted.
        seconds(1.1);
        // The state that a serve by the left player reaches when the ball touches the net, as the
        // net test below shows.
        level().setGameState(PointState::P_LEFT_TO_LET);
        level().court().sensors(landing).court->onSensorTouched_Sig.dispatch();
    }

    // Null when no bubble is left, so check bubbles() before using the result.
    [[nodiscard]] const AnnounceBubble* lastBubble() const {
        const AnnounceBubble* last = nullptr;
        for (const auto& object : level().objects())
            if (const auto* bubble = object.as<AnnounceBubble>(); bubble && !bubble->kill()) last = bubble;
        return last;
    }

    [[nodiscard]] std::pair<int, int> counters() const { return {match().letCounter(), match().faultCounter()}; }

private:
    // Weak because the level's lifetime is not the test's to decide. level() dereferences it
    // unchecked and needs the match to be still open.
    Weak<TennisLevel> level_;
};

TEST_F(PointCallsTest, OnlyTheFirstLetIsFreeAndOnlyAPointClearsTheCounters) {
    serveOverTheNet(RIGHT);
    EXPECT_EQ(bubbles(), Names{"bubble_net"});
    EXPECT_EQ(counters(), std::pair(1, 0));
    EXPECT_EQ(level().gameState(), PointState::ROUND_ENDED);

    serveOverTheNet(RIGHT);
    EXPECT_EQ(bubbles(), Names{"bubble_fault"}) << "The second let is a fault";
    // The second let raises both counters, from (1, 0) to (2, 1). The third serve is a let again
    // and so a second fault, which gives the receiver the point and resets both to 0.
    EXPECT_EQ(counters(), std::pair(2, 1));

    serveOverTheNet(RIGHT);
    EXPECT_EQ(bubbles(), Names{"bubble_doublefault"});
    EXPECT_EQ(counters(), std::pair(0, 0));
    EXPECT_EQ(level().player_2Score(), 1);
    EXPECT_TRUE(level().player2().celebrate());
    EXPECT_TRUE(level().player1().cry());
}

TEST_F(PointCallsTest, ALetAfterAFaultKeepsTheFault) {
    serveOverTheNet(LEFT);
    EXPECT_EQ(bubbles(), Names{"bubble_fault"});
    serveOverTheNet(RIGHT);
    EXPECT_EQ(bubbles(), Names{"bubble_net"});
    // The fault stays at 1 while the let counter goes from 0 to 1: this let is the first of the
    // point and still free. The next fault is therefore the second.
    EXPECT_EQ(counters(), std::pair(1, 1));
    serveOverTheNet(LEFT);
    EXPECT_EQ(bubbles(), Names{"bubble_doublefault"});
    EXPECT_EQ(level().player_2Score(), 1);
    EXPECT_EQ(level().player_1Score(), 0);
}

TEST_F(PointCallsTest, AnAceIsAnnouncedOverItsServerAndAnOutAtTheBall) {
    seconds(1.1);
    level().setGameState(PointState::P_RIGHT_SERVED);
    const Court::Sensors& left = level().court().sensors(LEFT);
    // The first landing turns the serve into a ball for LEFT to receive. The second, with no hit
    // in between, is the ace.
    left.court->onSensorTouched_Sig.dispatch();
    EXPECT_EQ(level().gameState(), PointState::P_LEFT_RECEIVING);
    left.court->onSensorTouched_Sig.dispatch();
    ASSERT_EQ(bubbles(), Names{"bubble_ace"});
    EXPECT_EQ(lastBubble()->x(), level().player2().x());
    // The bubble stands 35 above the server, not where the ball landed.
    EXPECT_EQ(lastBubble()->y(), level().player2().y() - 35);
    EXPECT_EQ(level().player_2Score(), 1);

    seconds(1.1);
    level().setGameState(PointState::P_LEFT_RECEIVING);
    // Puts the ball at a known place, so that the x of the out bubble can be compared with it.
    level().tennisBall().setPosition({40, 200});
    left.wall->onSensorTouched_Sig.dispatch();
    EXPECT_EQ(bubbles().back(), "bubble_out");
    EXPECT_EQ(lastBubble()->x(), 40);
    EXPECT_EQ(level().player_1Score(), 1) << "Player 2 hit it out";
}

TEST_F(PointCallsTest, TheNetSlowsTheBallAtEveryTouchEvenBetweenPoints) {
    seconds(1.1);
    TennisBall& ball = level().tennisBall();
    ball.setVelocity({200, -100});
    level().court().net().onNetTouched_Sig.dispatch();
    // A touch leaves 70 percent of the speed in both directions: 200 becomes 140, and -100 becomes
    // -70.
    EXPECT_NEAR(ball.velocity().x, 140, 1e-9);
    EXPECT_NEAR(ball.velocity().y, -70, 1e-9);

    level().setGameState(PointState::P_LEFT_SERVED);
    level().court().net().onNetTouched_Sig.dispatch();
    EXPECT_EQ(level().gameState(), PointState::P_LEFT_TO_LET);

    // Switching the sensors off stops the calls but not the physics: the ball still slows from 100
    // to 70, while the serve does not become a let.
    level().setSensorsActive(false);
    ball.setVelocity({100, 0});
    level().setGameState(PointState::P_LEFT_SERVED);
    level().court().net().onNetTouched_Sig.dispatch();
    EXPECT_NEAR(ball.velocity().x, 70, 1e-9);
    EXPECT_EQ(level().gameState(), PointState::P_LEFT_SERVED) << "With the sensors off the net calls nothing";
}

} // namespace
} // namespace tennis
