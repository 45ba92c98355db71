/*
 * Plays matches on the level through simulated keys, taps and elapsed frames, then checks the
 * score, the game state, the windows and what was counted or paid. A test starts with play();
 * before striking, it waits for awaitKickUp(), since the serve cannot be hit earlier, and
 * awaitPoint() then runs the rally until someone scores. The level, both figures, the ball and the
 * engine come from the base fixture, while statistics, saved layouts and money sit in shared
 * current instances that later steps read back. Where the ordinary level is not enough, play() is
 * given the split-screen level or a subclass of the level as its template argument.
 */
#include "platform/display/ParticleSystem.h"
#include "platform/framework/InputController.h"
#include "ruze/display/NumberDisplay.h"
#include "sport/controls/ControlButton.h"
#include "sport/controls/ControlSet.h"
#include "sport/gameData/Currency.h"
#include "sport/gameData/UserData.h"
#include "sport/gameSetup/PlayerSetup.h"
#include "sport/utils/Tracker.h"
#include "sport/window/AchWindow.h"
#include "sport/window/ControlsWindow.h"
#include "sport/window/SurrenderConfirmWindow.h"
#include "support/ScriptedServices.h"
#include "support/TeamMatchTest.h"
#include "team/level/SplitScreenLevel.h"
#include "team/window/AfterLevelWindow.h"
#include "team/window/InAppWindow.h"
#include "team/window/OptionsWindow.h"

#include <gmock/gmock.h>

namespace team {
namespace {

using sport::Currency;
using sport::UserData;
using Score = std::pair<int, int>;

/// The puffs on show in the level's clouds of that picture.
int particlesOf(const platform::DisplayObject& object, std::string_view texture) {
    // A hidden object counts as zero together with everything beneath it, so puffs under an
    // invisible container are not on show.
    if (!object.visible()) return 0;
    int count = 0;
    if (const auto* system = dynamic_cast<const platform::ParticleSystem*>(&object);
        system && system->texture()->name() == texture)
        count += system->numParticles();
    // This check is not an alternative to the one above: an object that is both a particle system
    // and a container adds its own puffs and those of its children.
    if (const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(&object))
        for (const auto& child : container->children()) count += particlesOf(*child, texture);
    return count;
}

class TeamLevel : public support::TeamMatchTest {
protected:
    /// Taps a button of the options window, which the back key opens.
    void chooseOption(const char* icon) {
        // The frames after each step let a window finish opening or closing before the next tap. A
        // failed assertion here leaves only this helper, so the calling test goes on and has to
        // check the outcome itself.
        key("Escape");
        frames(30);
        ASSERT_TRUE(window<OptionsWindow>());
        tap(icon);
        frames(30);
    }
    /// Player 1 lets the serve drop.
    void letPlayer2Score() {
        // No key is pressed between the kick-up and the point, so the ball drops on the server's
        // side and the score goes from 0:0 to 0:1.
        awaitKickUp();
        awaitPoint();
    }
};

TEST_F(TeamLevel, AMissedServeLosesThePointAndTheLoserServesAgain) {
    play();
    // Until the kick-up the figure cannot be moved, which is why the other tests wait for it
    // before pressing a key.
    EXPECT_FALSE(player1().controlsEnabled());
    letPlayer2Score();
    EXPECT_EQ(score(), Score(0, 1));
    EXPECT_TRUE(player1().cry());
    EXPECT_TRUE(player2().celebrate());

    awaitKickUp();
    EXPECT_EQ(score(), Score(0, 1)) << "the ball's further bounces count for nothing";
    EXPECT_EQ(level().gameState(), Level::P1_SERV);
    EXPECT_FALSE(player1().cry());

    // S strikes for player 1 and passes the turn. Nobody returns the ball, so this point goes to
    // player 1 and player 2, having lost it, has the next serve.
    key("S");
    EXPECT_EQ(level().gameState(), Level::P2_TURN);
    awaitPoint();
    EXPECT_EQ(score(), Score(1, 1));
    awaitKickUp();
    EXPECT_EQ(level().gameState(), Level::P2_SERV);
    // Player 2's serve hangs 255 to the right of the net, on that player's own half.
    EXPECT_NEAR(ball().x(), netX() + 255, 1);

    key("Down");
    awaitPoint();
    EXPECT_EQ(score(), Score(1, 2));
}

TEST_F(TeamLevel, JudgesEveryLandingFromEitherSide) {
    struct Case {
        const char* what;
        /// Behind the net, as the striker sees it.
        std::vector<double> bounces;
        bool strikerWins;
    };
    // A positive depth lies beyond the net and a negative one on the striker's own half. A landing
    // at 158 still counts as in, while 250 is long. After one good bounce the striker has won
    // whatever the ball touches next, unless it comes back over the net.
    const std::vector<Case> cases{{"two bounces in", {80, 100}, true}, {"in, then out", {80, 250}, true},
                                  {"on the line", {158}, true},        {"long", {250}, false},
                                  {"own half, in", {-80}, false},      {"own half, out", {-250}, false},
                                  {"in, then back", {80, -80}, false}, {"in, then the wall", {80, 320}, true}};
    // The high time limit keeps the clock from ending the match during the sixteen rallies.
    play(onKeys(LevelSettings::MATCH_CUP_GROUP, 1000));
    for (const bool byPlayer1 : {true, false}) {
        for (const Case& rally : cases) {
            SCOPED_TRACE(testing::Message() << rally.what << (byPlayer1 ? " by player 1" : " by player 2"));
            awaitKickUp();
            Score expected = score();
            strike(byPlayer1 ? player1() : player2());
            for (const double depth : rally.bounces) {
                // Checked before each bounce, so only the last one in a list may decide the rally:
                // with 80 and then 100, the first landing must leave the score alone.
                EXPECT_EQ(score(), expected);
                // Player 2 strikes to the left, so the depth changes sign: 80 behind the net
                // becomes an offset of -80.
                dropBallAt(byPlayer1 ? depth : -depth);
            }
            // The point is player 1's when the striker wins and is player 1, or loses and is
            // player 2. For "own half, in" by player 2 both sides are false, hence equal, and the
            // first number rises.
            ++(rally.strikerWins == byPlayer1 ? expected.first : expected.second);
            EXPECT_EQ(score(), expected);
        }
    }
}

TEST_F(TeamLevel, AReturnAllowsANewBounceAndTheNetIsAFault) {
    play();
    awaitKickUp();
    strike(player1());
    dropBallAt(80);
    // The strike starts the bounce count anew. Without that, the landing at -80 would be the
    // second bounce of the rally and would end it.
    strike(player2());
    dropBallAt(-80);
    EXPECT_EQ(score(), Score(0, 0));

    strike(player1());
    // Placed 40 short of the net and low, moving right, the ball meets the net within the five
    // frames. The striker loses the point and the ball stays on the near side.
    ball().setPosition({netX() - 40, level().groundY() - 40.0});
    ball().setVelocity({200, 0});
    frames(5);
    EXPECT_EQ(score(), Score(0, 1));
    EXPECT_LT(ball().x(), netX());
}

TEST_F(TeamLevel, TheClockCountsUpStandsUnderAWindowAndMayEndInADraw) {
    // The second argument is the time limit in seconds.
    play(onKeys(LevelSettings::MATCH_CUP_GROUP, 2));
    seconds(1.1);
    EXPECT_EQ(level().timeDisplay().number(), 1);
    level().pause();
    // Switching the engine back on does not get round the pause: after five seconds the clock
    // still shows 1 and the engine has been stopped again.
    engine().setPlaying(true);
    seconds(5);
    EXPECT_EQ(level().timeDisplay().number(), 1);
    EXPECT_FALSE(engine().playing());

    // Once resumed, 1.1 seconds on top of the first 1.1 pass the limit of 2, and a cup group match
    // may end level, with both figures celebrating.
    key("Escape");
    seconds(1.1);
    ASSERT_TRUE(window<AfterLevelWindow>());
    EXPECT_EQ(score(), Score(0, 0));
    EXPECT_TRUE(player1().celebrate() && player2().celebrate());
    EXPECT_FALSE(level().controls().kickBtn().visible());
    // Only the multiplayer count is read here, and a cup match must leave it at zero.
    EXPECT_EQ(UserData::current().globalStats().getInt("mpMatches"), 0);
}

TEST_F(TeamLevel, TheNextPointEndsAnOvertime) {
    play(onKeys(LevelSettings::MATCH_CUP_KO, 1));
    // A knockout match cannot end level, so passing the limit of one second at 0:0 starts overtime
    // instead of ending it.
    seconds(1.2);
    EXPECT_TRUE(level().playingOverTime());
    key("F10");
    key("Escape");
    EXPECT_FALSE(level().matchEnded());

    awaitPoint();
    ASSERT_TRUE(window<AfterLevelWindow>());
    EXPECT_EQ(window<AfterLevelWindow>()->p2ScoreDisplay().number(), 1);
    // The clock stays at the limit during overtime, although the deciding point came later.
    EXPECT_EQ(level().timeDisplay().number(), 1);
}

TEST_F(TeamLevel, ASurrenderEndsThreeNilAndContinueReportsItOnce) {
    play();
    std::vector<Score> reported;
    level().onCupMatchPlayed_Sig.add([&](int first, int second) { reported.emplace_back(first, second); });
    letPlayer2Score();
    chooseOption("btn_ico_surrender");
    ASSERT_TRUE(window<sport::SurrenderConfirmWindow>());
    tapText("Yes");
    ASSERT_TRUE(window<AfterLevelWindow>());
    // Player 2 is the one who gives up, so the lead of 0:1 is replaced by 3:0 and it is player 2
    // who cries.
    EXPECT_EQ(score(), Score(3, 0));
    EXPECT_EQ(UserData::current().perCupStats().getInt("receivedPoints"), 3);
    EXPECT_FALSE(player1().cry());
    EXPECT_TRUE(player2().cry());

    tapText("Continue");
    // The second tap must not report again; the list compared below has to hold exactly one
    // result.
    tapText("Continue");
    EXPECT_THAT(reported, testing::ElementsAre(Score(3, 0)));
}

TEST_F(TeamLevel, AnEndedMatchStaysAsItEnded) {
    auto& services = support::ScriptedServices::install();
    sport::Tracker::setPropertyID("test");
    play(onKeys(LevelSettings::MATCH_MULTIPLAYER));
    letPlayer2Score();
    // The next rally is still pending.
    chooseOption("btn_ico_surrender");
    // Here the surrender leads straight to the result, without the confirmation a cup match asks
    // for, and the score stays 0:1.
    ASSERT_TRUE(window<AfterLevelWindow>());

    key("Escape");
    // Eight seconds leave room for the pending rally to be served and dropped, which would make it
    // 0:2 if it still ran.
    seconds(8);
    EXPECT_EQ(score(), Score(0, 1));
    // Each of these actions can be sent again after the end. Neither the score nor the number of
    // matches may change, so mpMatches stays at 1.
    for (const char* action : {"exit_mp", "exit_sp", "surrenderConf"}) {
        level().doGameAction(action);
        ASSERT_TRUE(window<AfterLevelWindow>()) << action;
        EXPECT_EQ(score(), Score(0, 1)) << action;
    }
    EXPECT_EQ(UserData::current().globalStats().getInt("mpMatches"), 1);
    EXPECT_EQ(UserData::current().perCupStats().getInt("receivedPoints"), 0);
    // Fatal on purpose: the lines below index the first event and need it to exist.
    ASSERT_EQ(services.analytics->events.size(), 1U);
    EXPECT_EQ(services.analytics->events[0].action, TeamPresets::getPlayersTeamID("pm24"));
    EXPECT_EQ(services.analytics->events[0].value, 1);
}

TEST_F(TeamLevel, AReplayStartsAfreshWithOneKickUp) {
    Currency::getInstance().setDiamond(5);
    play();
    awaitKickUp();
    key("S");
    awaitPoint();
    // The match is left while the next rally is still waiting to start. Had that wait survived the
    // restart, it would bring a second kick-up into the new match.
    seconds(0.5);
    level().doGameAction("exit_mp");
    tapText("Restart\nmatch");
    frames(30);
    tap("btn_ico_okay");

    EXPECT_FALSE(topWindow());
    EXPECT_EQ(score(), Score(0, 0));
    EXPECT_EQ(level().timeDisplay().number(), 0);
    EXPECT_EQ(level().gameState(), Level::P1_SERV);
    EXPECT_TRUE(level().controls().kickBtn().visible());
    seconds(1.2);
    EXPECT_EQ(level().timeDisplay().number(), 1);
    // Upward is negative, so the ball has just been kicked up.
    EXPECT_LT(ball().velocity().y, 0);
    // Controls are off before a kick-up, so staying on for forty frames shows that no further one
    // has begun.
    for (int frame = 0; frame < 40; ++frame) {
        frames();
        ASSERT_TRUE(player1().controlsEnabled());
    }
}

TEST_F(TeamLevel, OpensItsWindowsAndPassesOnWhatItDoesNotKnow) {
    play();
    tap("podklad_coins");
    EXPECT_TRUE(window<InAppWindow>());
    key("Escape");
    chooseOption("btn_ico_achievements");
    EXPECT_TRUE(window<sport::AchWindow>());
    key("Escape");
    chooseOption("btn_ico_help");
    // The level has no handling for this action and lets it through for others to take.
    EXPECT_THAT(unconsumedActionIDs(), testing::Contains("tutorial"));
    tap("btn_ico_controls");
    ASSERT_TRUE(window<sport::ControlsWindow>());

    EXPECT_GT(locate("btn_ico_kick").x, netX());
    // The new layout applies at once, moving the kick button across the net while the window stays
    // open.
    EXPECT_TRUE(level().doGameAction("layout_2"));
    EXPECT_LT(locate("btn_ico_kick").x, netX());
    EXPECT_TRUE(window<sport::ControlsWindow>());
}

TEST_F(TeamLevel, SharingPaysOncePerCupAndOnlyForAVictory) {
    auto& network = *support::ScriptedServices::install().socialNetwork;
    network.acceptLogin();
    play();
    const auto coinsForSharing = [&] {
        const int before = Currency::getInstance().coins();
        // Clearing the list makes the first entry the post of this call; at() throws if sharing
        // sent none.
        network.posts.clear();
        level().shareScreen();
        frames(2);
        network.posts.at(0).answer(platform::SocialNetwork::Outcome::FINISHED);
        frames(2);
        return Currency::getInstance().coins() - before;
    };
    // No victory yet, so no pay. Ending at 0:1 makes player 2 the winner and earns 50, and a
    // second share in the same cup earns nothing.
    EXPECT_EQ(coinsForSharing(), 0);
    letPlayer2Score();
    level().doGameAction("exit_mp");
    EXPECT_EQ(coinsForSharing(), 50);
    EXPECT_EQ(coinsForSharing(), 0);
    EXPECT_TRUE(showsText("Continue"));
    EXPECT_TRUE(showsTexture("btn_ico_options"));
}

/// As on the guest of a networked match.
class GuestLevel final : public Level {
public:
    using Level::Level;
    // Held weakly, so the test can tell at the end whether the level has let go of the controller.
    Weak<platform::InputController> remote;

private:
    void extendedInitialisation() override { removeMatchTimer(); }
    Ref<platform::InputController> createRemoteController(int channel) override {
        const auto controller = make<platform::InputController>("remote", channel);
        remote = controller;
        return controller;
    }
};

TEST_F(TeamLevel, ASubclassMayDropTheClockAndDriveASide) {
    const auto settings = onKeys(LevelSettings::MATCH_CUP_GROUP, 1);
    settings->player1Controls = LevelSettings::CONTROLS_PVP_MP;
    // The weak reference is copied out because the level itself is gone by the last check.
    const Weak<platform::InputController> remote = play<GuestLevel>(settings).remote;
    awaitKickUp();
    // The action is never switched off, so the figure keeps running right for the half second.
    remote->triggerON("right");
    seconds(0.5);
    EXPECT_GT(player1().x(), level().p1ResetPoint().x + 30);
    EXPECT_TRUE(player1().rightActionPressed());
    EXPECT_FALSE(level().matchEnded());
    level().doGameAction("exit_mp");
    // The restart must not bring the clock back: two seconds later it still shows 0, although the
    // limit was one second.
    level().onRestartMatch();
    seconds(2);
    EXPECT_EQ(level().timeDisplay().number(), 0);

    showScreen(make<ruze::Screen>());
    seconds(6);
    EXPECT_FALSE(remote);
}

TEST_F(TeamLevel, InSplitScreenEachEdgeDrivesItsOwnFigure) {
    // Both layouts are saved before play(), as the level takes them up when it starts.
    UserData::current().setSavedMP1ControlsLayout("layout_1");
    UserData::current().setSavedMP2ControlsLayout("layout_2");
    auto& split = play<SplitScreenLevel>(onKeys(LevelSettings::MATCH_SPLIT_SCREEN_MP));
    awaitKickUp();
    const Point leftKick = locate("btn_ico_kick", 1);
    const Point rightKick = locate("btn_ico_kick", 2);
    EXPECT_LT(leftKick.x, netX());
    EXPECT_GT(rightKick.x, netX());
    tap(leftKick);
    EXPECT_EQ(level().gameState(), Level::P2_TURN);
    // A strike needs the ball within reach, so the tap waits until it has come over to player 2.
    ASSERT_TRUE(until([&] { return player2().inRange(); }));
    tap(rightKick);
    EXPECT_EQ(level().gameState(), Level::P1_TURN);

    // The MP2 controls are the left set: only the first kick button moves, and the right one keeps
    // its place.
    level().doGameAction("layout_1", Value::map({{"controls", "MP2"}}));
    EXPECT_NE(locate("btn_ico_kick", 1), leftKick);
    EXPECT_EQ(locate("btn_ico_kick", 2), rightKick);

    chooseOption("btn_ico_surrender");
    EXPECT_FALSE(showsTexture("btn_ico_kick"));
    level().onRestartMatch();
    EXPECT_TRUE(split.secondControls().kickBtn().visible());
}

TEST_F(TeamLevel, InSplitScreenTheStoreOpensOverTheResult) {
    play<SplitScreenLevel>();
    chooseOption("btn_ico_surrender");
    tapText("TIP");
    ASSERT_TRUE(window<InAppWindow>());
    // Each Escape closes one window: first the store, uncovering the result, then the result,
    // after which play runs on.
    key("Escape");
    EXPECT_TRUE(window<AfterLevelWindow>());
    key("Escape");
    EXPECT_FALSE(topWindow());
    EXPECT_TRUE(engine().playing());
}

// The figure's fart lifts it in tennis and here alike, and the level's cloud puffs where the figure is, while it lasts.
TEST_F(TeamLevel, AFartPuffsBehindTheFigureUntilItIsOver) {
    play();
    awaitKickUp();
    EXPECT_EQ(particlesOf(stage(), "dot_fart"), 0);
    player1().fart(0, 1);
    frames(20);
    EXPECT_TRUE(player1().farting());
    EXPECT_GT(particlesOf(stage(), "dot_fart"), 0);
    // Four seconds outlast both the lift and the puffs already in the air, so flag and count are
    // back at rest.
    seconds(4);
    EXPECT_FALSE(player1().farting());
    EXPECT_EQ(particlesOf(stage(), "dot_fart"), 0);
}

} // namespace
} // namespace team
