/*
 * Checks the results screen in its group, knock-out and winner views, by playing whole cups from
 * strings of results and then tapping through the views. Sharing and inviting go through a
 * scripted social network: the helpers take the callback it was given, call it with a chosen
 * outcome and return the change in coins and diamonds. What has already been paid is remembered in
 * the cup's and the global statistics, so the tests repeat an action to see that it pays nothing
 * more. Each test begins with showCup, because the view that opens depends on the state of the
 * cup.
 */
#include "team/screen/ResultsScreen.h"
#include "ruze/display/BonusLine.h"
#include "sport/level/LevelSettings.h"
#include "sport/objects/QelPlayer.h"
#include "team/TeamSportFixture.h"
#include "team/display/results/GroupStage.h"
#include "team/display/results/KOStage.h"
#include "team/display/results/MatchResult.h"
#include "team/level/Level.h"
#include "team/screen/PlayerPickScreen.h"

#include <gmock/gmock.h>

namespace team {
namespace {

using Outcome = platform::SocialNetwork::Outcome;
using sport::UserDataGlobalPID;
using sport::UserDataPerCupPID;

// The line break belongs to the label, by which tapText finds the button.
constexpr const char* INVITE = "Invite\nfriends";
constexpr int SLIDE_FRAMES = 65;

class TeamResults : public support::TeamSportTest {
protected:
    /// Opens the screen on a new cup of the first team with these results.
    void showCup(std::string_view results) {
        // The cup and its matches come before the change of screen, since they decide which view
        // is shown first. The login is accepted at the end, so that a later tap on share produces
        // a post and not a request to log in.
        startCup(TeamPresets::TEAM_1);
        playMatches(results);
        changeTo(ResultsScreen::RESULTS_SCREEN);
        services().socialNetwork->acceptLogin();
    }
    void slideBy(std::string_view icon) {
        tap(icon);
        frames(SLIDE_FRAMES);
    }
    /// Posts, or invites, and answers the coins and diamonds paid.
    std::pair<int, int> share(Outcome outcome = Outcome::FINISHED) {
        // Clearing the list makes entry 0 the post of this very tap. If the tap posts nothing,
        // at() throws and the test fails.
        services().socialNetwork->posts.clear();
        tap("btn_share");
        return answer(services().socialNetwork->posts.at(0).answer, outcome);
    }
    std::pair<int, int> invite(Outcome outcome = Outcome::FINISHED) {
        services().socialNetwork->dialogs.clear();
        tapText(INVITE);
        return answer(services().socialNetwork->dialogs.at(0).answer, outcome);
    }
    std::pair<int, int> answer(const Callback<Outcome>& callback, Outcome outcome) {
        // The balances are taken before the callback runs, so the result holds only what this
        // answer paid. Two frames pass before the second reading, to include a payment made just
        // after the callback.
        const int coins = wallet().coins();
        const int diamonds = wallet().diamond();
        callback(outcome);
        frames(2);
        return {wallet().coins() - coins, wallet().diamond() - diamonds};
    }
    [[nodiscard]] static ResultsScreen& screen() { return dynamic_cast<ResultsScreen&>(*screens()->activeScreen()); }
    /// Outside the winner view, where the invite badge adds itself, these are the share button's.
    [[nodiscard]] static std::vector<int> shareBadges() { return badgesOf(screen()); }
};

TEST_F(TeamResults, DuringTheGroupStageNextPlaysTheGroupMatch) {
    showCup("");
    EXPECT_EQ(screen().visibleScreen(), ResultsScreen::GROUP_SCREEN);
    EXPECT_TRUE(showsTexture("btn_ico_play2"));
    EXPECT_TRUE(shareBadges().empty());

    // Read before the tap, so that the comparison does not depend on what nextMatch() gives once
    // the match is running.
    const std::optional<std::string> opponentTeam = Cup::nextMatch()->getOpponent(Cup::currentTeamID());
    tap("btn_ico_play2");
    awaitScreen("scr_level");
    const auto& level =
        dynamic_cast<const Level&>(*dynamic_cast<ruze::ALevelScreen&>(*screens()->activeScreen()).currentLevel());
    EXPECT_TRUE(level.levelSettings().isCupMatch());
    // The user is player_2, while player_1 comes from the opponent's team and is played by the
    // computer.
    EXPECT_EQ(level.player_2()->name(), Cup::currentPlayerID());
    EXPECT_EQ(TeamPresets::getPlayersTeamID(level.player_1()->name()), opponentTeam);
    EXPECT_TRUE(level.player1AI());
}

TEST_F(TeamResults, AfterTheGroupStageTheGroupComesFirstThenTheBracket) {
    showCup("W");
    EXPECT_EQ(screen().visibleScreen(), ResultsScreen::GROUP_SCREEN);
    EXPECT_TRUE(showsTexture("btn_ico_kostage"));
    EXPECT_THAT(shareBadges(), testing::ElementsAre(100));
    EXPECT_EQ(share(), std::pair(100, 0));
    EXPECT_TRUE(shareBadges().empty());
    // The second post is still made and answered, but it pays nothing, as the missing badge has
    // already announced.
    EXPECT_EQ(share(), std::pair(0, 0));

    slideBy("btn_ico_kostage");
    EXPECT_EQ(screen().visibleScreen(), ResultsScreen::KO_SCREEN);
    EXPECT_TRUE(shareBadges().empty());
    EXPECT_FALSE(showsTexture("btn_ico_sound1"));
    // The user's quarter-final is marked, and the back key slides back.
    EXPECT_EQ(std::ranges::count(visibleTextures(), "podklad_ko_stage2"), 1);
    key("Escape");
    frames(SLIDE_FRAMES);
    EXPECT_EQ(screen().visibleScreen(), ResultsScreen::GROUP_SCREEN);
    // From the group view, the first one shown here, the same key leaves the screen for the player
    // view of the pick screen.
    key("Escape");
    awaitScreen(PlayerPickScreen::PLAYER_PICK_SCREEN);
    EXPECT_EQ(dynamic_cast<PlayerPickScreen&>(*screens()->activeScreen()).state(), PlayerPickScreen::PICK_PLAYER);
}

TEST_F(TeamResults, AKeyDuringASlideDoesNothing) {
    showCup("W");
    // A plain tap and not slideBy, since the key has to arrive 10 frames into the slide. The two
    // checks then rule out both that it slid back and that it left the screen.
    tap("btn_ico_kostage");
    frames(10);
    key("Escape");
    frames(SLIDE_FRAMES);
    EXPECT_EQ(screen().visibleScreen(), ResultsScreen::KO_SCREEN);
    EXPECT_EQ(screens()->activeScreenName(), ResultsScreen::RESULTS_SCREEN);
}

TEST_F(TeamResults, NextLetGoAfterTheScreenWasLeftDoesNothing) {
    showCup("W");
    // Press and release are separated so that the button is still held while Escape changes the
    // screen. The release must not start a slide or another change from the screen that was left.
    press("btn_ico_kostage");
    key("Escape");
    awaitScreen(PlayerPickScreen::PLAYER_PICK_SCREEN);
    release();
    frames(SLIDE_FRAMES);
    EXPECT_EQ(screens()->activeScreenName(), PlayerPickScreen::PLAYER_PICK_SCREEN);
}

TEST_F(TeamResults, AUserOutOfTheKnockOutSeesTheEndWithoutAPodiumPlace) {
    // Beaten in the quarter-final: the rest of the cup is played without the user.
    showCup("WLL");
    EXPECT_EQ(Cup::cupState(), Cup::ENDED_STATE);
    EXPECT_EQ(screen().visibleScreen(), ResultsScreen::WINNER_SCREEN);
    EXPECT_EQ(screen().playerCupPosition(), Cup::getPlayerCupPosition());
    // Position 0 is the winner, 1 the loser of the final and 4 the loser of the match for third
    // place, so a quarter-final loser gets 5 or more. A finished share then pays nothing and does
    // not mark the victory as shared.
    EXPECT_GE(screen().playerCupPosition(), 5);
    EXPECT_EQ(share(), std::pair(0, 0));
    EXPECT_FALSE(sport::UserData::current().globalStats().getBool(UserDataGlobalPID::victoryShared));

    slideBy("btn_ico_kostage");
    EXPECT_EQ(screen().visibleScreen(), ResultsScreen::KO_SCREEN);
    EXPECT_EQ(std::ranges::count(visibleTextures(), "podklad_ko_stage3"), 1);
    EXPECT_EQ(std::ranges::count(visibleTextures(), "podklad_ko_stage2"), 0);
    EXPECT_TRUE(showsTexture("btn_ico_winscreen"));
}

TEST_F(TeamResults, TheWinnerSharesForADiamondOnceAndALateAnswerPaysByTheViewShown) {
    // Seven wins make a full cup: one letter for the group stage, then two matches each for the
    // quarter-final, the semi-final and the final.
    showCup("WWWWWWW");
    ASSERT_EQ(screen().visibleScreen(), ResultsScreen::WINNER_SCREEN);
    EXPECT_EQ(screen().playerCupPosition(), 0);
    EXPECT_TRUE(showsTexture("winner_pedestal"));
    EXPECT_EQ(share(), std::pair(0, 1));
    EXPECT_TRUE(sport::UserData::current().globalStats().getBool(UserDataGlobalPID::victoryShared));
    EXPECT_EQ(share(), std::pair(0, 0));

    // A post answered after the user has left the screen pays by the place that the screen holds.
    perCupStats().set(UserDataPerCupPID::cupShared, false);
    services().socialNetwork->posts.clear();
    tap("btn_share");
    changeTo("scr_menu");
    EXPECT_EQ(answer(services().socialNetwork->posts.at(0).answer, Outcome::FINISHED), std::pair(0, 1));
}

TEST_F(TeamResults, FourthPlaceCriesBesideThePodiumAndEarnsNoShare) {
    // Out in the semi-final on aggregate, then beaten for third place.
    showCup("WWWDLDL");
    // Traced by rounds: W for the group, WW for the quarter-final, DL for the semi-final and DL
    // for third place.
    ASSERT_EQ(screen().visibleScreen(), ResultsScreen::WINNER_SCREEN);
    EXPECT_EQ(screen().playerCupPosition(), 4);
    EXPECT_EQ(std::ranges::count(visibleTextures(), "head_" + Cup::currentPlayerID()), 1);
    EXPECT_TRUE(
        std::ranges::any_of(visibleTextures(), [](const std::string& name) { return name.starts_with("Player_Cry"); }));
    EXPECT_EQ(share(), std::pair(0, 0));
    EXPECT_FALSE(sport::UserData::current().globalStats().getBool(UserDataGlobalPID::victoryShared));
}

TEST_F(TeamResults, InvitationsPayADiamondThenCoinsUpToTen) {
    showCup("WWWWWWW");
    // A cancelled invitation neither pays nor uses up the diamond, which the next finished one
    // still earns.
    EXPECT_EQ(invite(Outcome::CANCELLED), std::pair(0, 0));
    EXPECT_EQ(invite(), std::pair(0, 1));
    // The diamond was invitation 1. Rounds 0 to 8 are invitations 2 to 10 and pay 100 coins each,
    // while rounds 9 to 11 pay nothing. The counter therefore ends at 10 although 13 invitations
    // were finished.
    for (int i = 0; i < 12; ++i) {
        // Sliding to the bracket and back means that each invitation is made from a newly entered
        // winner view.
        slideBy("btn_ico_kostage");
        slideBy("btn_ico_winscreen");
        const auto paid = invite();
        EXPECT_EQ(paid, i < 9 ? std::pair(100, 0) : std::pair(0, 0)) << "invitation " << i + 2;
    }
    EXPECT_EQ(sport::UserData::current().globalStats().getInt(UserDataGlobalPID::fbInvited), 10);
}

TEST_F(TeamResults, EndingTheTournamentStartsAnewOnTheGroups) {
    showCup("WWWWWWW");
    // Set so that the false read after the restart proves that the flags of the cup were reset.
    perCupStats().set(UserDataPerCupPID::matchShared, true);
    // Copied before the cup ends, to show that the new cup keeps the same team.
    const std::string teamID = Cup::currentTeamID();
    tap("btn_ico_endtournament");
    awaitScreen(PlayerPickScreen::PLAYER_PICK_SCREEN);
    EXPECT_EQ(services().ratePrompt->launches, 1);
    EXPECT_EQ(Cup::cupState(), Cup::GROUP_STATE);
    EXPECT_EQ(Cup::currentTeamID(), teamID);
    EXPECT_FALSE(perCupStats().getBool(UserDataPerCupPID::matchShared));
    const auto& pick = dynamic_cast<PlayerPickScreen&>(*screens()->activeScreen());
    EXPECT_EQ(pick.state(), PlayerPickScreen::PICK_GROUP);
    EXPECT_TRUE(showsTexture("btn_ico_groups"));
}

TEST_F(TeamResults, OnlyTheCupWinnerIsAskedToRate) {
    // The last two letters, D and L, lose the final, which gives position 1: its share pays 100
    // coins in place of the diamond, and ending the tournament asks for no rating.
    showCup("WWWWWDL");
    ASSERT_EQ(screen().visibleScreen(), ResultsScreen::WINNER_SCREEN);
    EXPECT_EQ(screen().playerCupPosition(), 1);
    EXPECT_EQ(share(), std::pair(100, 0));
    tap("btn_ico_endtournament");
    awaitScreen(PlayerPickScreen::PLAYER_PICK_SCREEN);
    EXPECT_EQ(services().ratePrompt->launches, 0);
}

} // namespace
} // namespace team
