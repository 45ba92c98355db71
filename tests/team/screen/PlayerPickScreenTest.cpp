/*
 * Drives the player pick screen by taps and keys, from the group picker through the choice of a
 * team to choosing, buying or declining a player. The fixture opens the screen with optional
 * parameters, taps flags and figures and waits out the animations. The tests then compare the
 * places that must agree on the current player: the static Cup state, the figures of the level and
 * the statistics display. Presets are unlocked before the screen is opened, because the team's
 * default player depends on what is unlocked when the flag is tapped.
 */
#include "team/screen/PlayerPickScreen.h"
#include "sport/gameSetup/Player.h"
#include "sport/gameSetup/PlayerPresets.h"
#include "sport/objects/QelPlayerSelect.h"
#include "team/TeamSportFixture.h"
#include "team/display/playerPick/PlayerStatDisplay.h"
#include "team/level/PlayerPickLevel.h"
#include "team/screen/ResultsScreen.h"
#include "team/window/ChangeTeamConfirmWindow.h"

#include <gmock/gmock.h>

namespace team {
namespace {

using sport::PlayerPresets;

/// A change of views, with its delays.
constexpr int CHANGE_FRAMES = 110;

class TeamPick : public support::TeamSportTest {
protected:
    void SetUp() override {
        // The base fixture is set up before its wallet is used. The fixed sum lets the tests below
        // expect 10000 minus a price, or exactly 10000 when nothing was bought.
        TeamSportTest::SetUp();
        wallet().setCoins(10000);
        wallet().setDiamond(0);
    }
    void openPick(const platform::Value& params = platform::Value::map()) {
        changeTo(PlayerPickScreen::PLAYER_PICK_SCREEN, params);
    }
    /// Taps the team's flag in the group picker, and waits for the player view.
    void pickTeam(const std::string& teamID) {
        // The flag is found by its texture, so the group view must be showing. Where the change
        // has to be confirmed, a window opens first, and such a test taps the flag itself.
        tap(TeamPresets::getFlagTextureName(teamID));
        frames(CHANGE_FRAMES);
    }
    [[nodiscard]] static PlayerPickScreen& screen() {
        // A cast to a reference throws std::bad_cast if another screen is active, so a helper
        // called too early fails the test at once.
        return dynamic_cast<PlayerPickScreen&>(*screens()->activeScreen());
    }
    [[nodiscard]] static const std::vector<std::string>& playersOf(const std::string& teamID) {
        return TeamPresets::getTeam(teamID)->players;
    }
    // Unlocks the shared preset without charging the wallet.
    static void unlock(const std::string& playerID) { PlayerPresets::getPlayer(playerID)->setLocked(false); }
    void tapFigure(const std::string& playerID) {
        tap("head_" + playerID);
        frames(30);
    }
    [[nodiscard]] static std::vector<std::string> selectedFigures() {
        std::vector<std::string> selected;
        // Only the first shownCount() figures are examined, so one beyond that bound is not
        // reported even if it is selected. Returning a list lets a test prove that no second
        // figure stayed selected.
        const PlayerPickLevel& level = screen().pickLevel();
        for (std::size_t i = 0; i < level.shownCount(); ++i)
            if (level.figures()[i]->isSelected()) selected.push_back(level.figures()[i]->playerID());
        return selected;
    }
};

TEST_F(TeamPick, WithoutACupOnlyTheGroupsAndTheWayBackAreOffered) {
    openPick();
    EXPECT_EQ(screen().state(), PlayerPickScreen::PICK_GROUP);
    EXPECT_TRUE(showsTexture("btn_ico_cancel"));
    EXPECT_FALSE(showsTexture("btn_ico_groups"));
    EXPECT_FALSE(showsTexture("podklad_coins"));
    key("Escape");
    awaitScreen("scr_menu");
}

TEST_F(TeamPick, ATeamStartsACupWithItsLastUnlockedPlayer) {
    const std::vector<std::string>& players = playersOf(TeamPresets::TEAM_4);
    // With indexes 1 and 3 unlocked the expected default is 3, which tells the last unlocked
    // player from the first.
    unlock(players.at(1));
    unlock(players.at(3));
    // Set beforehand, so that the false read below proves that starting a cup clears the flag.
    perCupStats().set(sport::UserDataPerCupPID::cupShared, true);
    openPick();
    pickTeam(TeamPresets::TEAM_4);

    EXPECT_EQ(screen().state(), PlayerPickScreen::PICK_PLAYER);
    EXPECT_EQ(Cup::currentTeamID(), TeamPresets::TEAM_4);
    EXPECT_EQ(Cup::currentPlayerID(), players.at(3));
    EXPECT_EQ(Cup::cupState(), Cup::GROUP_STATE);
    EXPECT_FALSE(perCupStats().getBool(sport::UserDataPerCupPID::cupShared));
    EXPECT_THAT(selectedFigures(), testing::ElementsAre(players.at(3)));
    EXPECT_EQ(screen().statDisplay().currentPlayerID(), players.at(3));
    EXPECT_TRUE(showsText(TeamPresets::getTeamName(TeamPresets::TEAM_4)));

    // Tapping another unlocked player changes the cup at once, before play is pressed. As this
    // player needs no purchase, play then leads straight to the results.
    tapFigure(players.at(1));
    EXPECT_EQ(Cup::currentPlayerID(), players.at(1));
    tap("btn_ico_play");
    awaitScreen(ResultsScreen::RESULTS_SCREEN);
}

TEST_F(TeamPick, BuyingALockedPlayerTakesItsPriceOnce) {
    openPick();
    pickTeam(TeamPresets::TEAM_2);
    const std::string first = playersOf(TeamPresets::TEAM_2).front();
    // Nothing was unlocked for this team, so its first player becomes current although it is still
    // locked.
    EXPECT_EQ(Cup::currentPlayerID(), first);

    // Next with a locked player offers it instead of leaving.
    tap("btn_ico_play");
    frames(30);
    ASSERT_TRUE(showsTexture("btn_ico_okay"));
    tap("btn_ico_okay");
    frames(30);
    const sport::Player& player = *PlayerPresets::getPlayer(first);
    EXPECT_FALSE(player.locked());
    // The exact difference shows that the price was taken a single time. The figure in the level
    // has to follow the preset, and the pick screen stays open after the purchase.
    EXPECT_EQ(wallet().coins(), 10000 - player.coinPrice());
    EXPECT_FALSE(screen().pickLevel().getPlayerRef(first)->locked());
    EXPECT_EQ(screens()->activeScreenName(), PlayerPickScreen::PLAYER_PICK_SCREEN);
}

TEST_F(TeamPick, DecliningAPlayerMakesTheTeamsDefaultCurrent) {
    const std::vector<std::string>& players = playersOf(TeamPresets::TEAM_6);
    unlock(players.at(2));
    openPick();
    pickTeam(TeamPresets::TEAM_6);
    ASSERT_EQ(Cup::currentPlayerID(), players.at(2));

    tapFigure(players.at(4));
    // A locked player becomes current as soon as it is tapped, before anything is paid. Declining
    // therefore has to put index 2, the last unlocked player, back into both the cup and the
    // selection.
    EXPECT_EQ(Cup::currentPlayerID(), players.at(4));
    key("Escape");
    frames(30);
    EXPECT_EQ(Cup::currentPlayerID(), players.at(2));
    EXPECT_THAT(selectedFigures(), testing::ElementsAre(players.at(2)));
    EXPECT_TRUE(PlayerPresets::getPlayer(players.at(4))->locked());
    EXPECT_EQ(wallet().coins(), 10000);
}

TEST_F(TeamPick, AnotherTeamAfterAMatchIsAskedForAndCancelKeepsTheCup) {
    startCup(TeamPresets::TEAM_1);
    // One win takes the cup into the knock-out, so there is progress that a change of team would
    // lose.
    playMatches("W");
    openPick(platform::Value::map({{PlayerPickScreen::SHOW_KEY, PlayerPickScreen::SHOW_PLAYER}}));
    EXPECT_EQ(screen().state(), PlayerPickScreen::PICK_PLAYER);
    tap("btn_ico_groups");
    frames(CHANGE_FRAMES + 30);
    ASSERT_EQ(screen().state(), PlayerPickScreen::PICK_GROUP);

    tap(TeamPresets::getFlagTextureName(TeamPresets::TEAM_7));
    frames(30);
    // Until the question is answered the new team is only pending, and Cup still holds TEAM_1.
    EXPECT_EQ(screen().pendingTeamIDChange(), TeamPresets::TEAM_7);
    ASSERT_TRUE(dynamic_cast<ChangeTeamConfirmWindow*>(screen().openedExtWindow()));
    key("Escape");
    frames(30);
    EXPECT_EQ(Cup::currentTeamID(), TeamPresets::TEAM_1);
    EXPECT_EQ(Cup::cupState(), Cup::KO_STATE);

    // The current team again: no question, and the cup begins anew.
    pickTeam(TeamPresets::TEAM_1);
    EXPECT_EQ(Cup::cupState(), Cup::GROUP_STATE);
    // The index returns to -1, its value while the new cup has no match played.
    EXPECT_EQ(Cup::currentMatchIndex(), -1);
}

TEST_F(TeamPick, AfterACupTheGroupsComeWithTheWayOn) {
    startCup(TeamPresets::TEAM_8);
    openPick(platform::Value::map({{PlayerPickScreen::SHOW_KEY, 1}}));
    EXPECT_EQ(screen().state(), PlayerPickScreen::PICK_GROUP);
    EXPECT_TRUE(showsTexture("btn_ico_groups"));
    // The same texture leads both ways: from the players to the groups in the test above, and here
    // from the groups on to the players of the cup's team.
    tap("btn_ico_groups");
    frames(CHANGE_FRAMES);
    EXPECT_EQ(screen().state(), PlayerPickScreen::PICK_PLAYER);
    EXPECT_TRUE(showsTexture("podklad_coins"));
}

} // namespace
} // namespace team
