/*
 * Walks through the two-player setup screen by tapping its buttons: choosing a player for each
 * side, paying the fee and starting the split-screen match. The choice is read from the figures in
 * the setup level and compared with what the cards show, and the wallet is filled beforehand to
 * decide whether the match can be afforded. Since the helpers look at the active screen, they work
 * only between openSetup() and the next change of screen.
 */
#include "team/screen/MultiplayerSetupScreen.h"
#include "platform/runtime/KeyEvent.h"
#include "sport/controls/LayoutButton.h"
#include "sport/gameSetup/Player.h"
#include "sport/gameSetup/PlayerPresets.h"
#include "sport/objects/QelPlayer.h"
#include "sport/objects/QelPlayerSelect.h"
#include "team/TeamSportFixture.h"
#include "team/display/playerPick/PlayerStatDisplay.h"
#include "team/level/MultiplayerSetupLevel.h"
#include "team/level/SplitScreenLevel.h"

namespace team {
namespace {

using sport::PlayerPresets;

class TeamTwoPlayers : public support::TeamSportTest {
protected:
    void openSetup() {
        changeTo("MP_SCREEN");
        frames(30);
    }
    [[nodiscard]] static MultiplayerSetupScreen& screen() {
        // Casting to a reference throws when another screen is active, so a wrong screen fails at
        // once.
        return dynamic_cast<MultiplayerSetupScreen&>(*screens()->activeScreen());
    }
    [[nodiscard]] static std::string side(int number) {
        const MultiplayerSetupLevel& level = screen().setupLevel();
        return (number == 1 ? level.player1() : level.player2())->playerID();
    }
};

TEST_F(TeamTwoPlayers, BothSidesStartWithTheDefaultPlayerAndTheStackedLayout) {
    openSetup();
    EXPECT_EQ(side(1), PlayerPresets::DEFAULT);
    EXPECT_EQ(side(2), PlayerPresets::DEFAULT);
    EXPECT_EQ(sport::UserData::current().savedMP1ControlsLayout(), "layout_3");
    EXPECT_EQ(sport::UserData::current().savedMP2ControlsLayout(), "layout_3");
    // The default player's team stands for none, and the card says nothing of it.
    EXPECT_EQ(screen().player1Card().teamField().text(), "");
}

TEST_F(TeamTwoPlayers, TheArrowsStepThroughUnlockedPlayersOnly) {
    openSetup();
    // With no one else unlocked, stepping leads back to the default player.
    tap("btn_ico_back");
    EXPECT_EQ(side(1), PlayerPresets::DEFAULT);

    // The third back arrow, used below, belongs to player 2. Its steps visit just these two
    // players and never the default one, which gives way once others are unlocked.
    const std::vector<std::string> unlocked{TeamPresets::getTeam(TeamPresets::TEAM_1)->players.at(0),
                                            TeamPresets::getTeam(TeamPresets::TEAM_5)->players.at(1)};
    for (const std::string& id : unlocked) PlayerPresets::getPlayer(id)->setLocked(false);
    // Six steps among two players go round more than once, so wrapping at the end of the list is
    // covered too.
    for (int step = 0; step < 6; ++step) {
        tap("btn_ico_back", 3);
        EXPECT_TRUE(std::ranges::count(unlocked, side(2))) << side(2);
        EXPECT_EQ(screen().player2Card().currentPlayerID(), side(2));
    }
    EXPECT_EQ(screen().player2Card().teamField().text(), TeamPresets::getPlayerTeamName(side(2)));
    EXPECT_EQ(side(1), PlayerPresets::DEFAULT);
}

TEST_F(TeamTwoPlayers, TheFeeOfExactly250StartsTheMatchWithBothPlayers) {
    PlayerPresets::getPlayer(TeamPresets::getTeam(TeamPresets::TEAM_3)->players.at(0))->setLocked(false);
    wallet().setCoins(250);
    openSetup();
    tap("btn_ico_back", 3);
    // Kept now, because side() can no longer be asked once the match screen is up.
    const std::string player2 = side(2);
    tap("btn_ico_play");
    frames(30);
    // The bubble hangs over the play button in the corner, and none of it is cut off.
    const double digitHalfWidth = 9;
    // The last zero on show belongs to the price; its centre plus half a digit has to stay within
    // the stage.
    EXPECT_LE(locate("0", -1).x + digitHalfWidth, stage().stageWidth());
    tap("btn_ico_okay");
    awaitScreen("SS_MP_SCREEN");

    // A fee of 250 from 250 coins leaves nothing, so having the exact amount is enough.
    EXPECT_EQ(wallet().coins(), 0);
    EXPECT_EQ(sport::UserData::current().savedMPPlayer2ID(), player2);
    const auto& level = dynamic_cast<const SplitScreenLevel&>(
        *dynamic_cast<ruze::ALevelScreen&>(*screens()->activeScreen()).currentLevel());
    EXPECT_EQ(level.player_1()->name(), PlayerPresets::DEFAULT);
    EXPECT_EQ(level.player_2()->name(), player2);
}

TEST_F(TeamTwoPlayers, TooFewCoinsLeadToTheStoreAndTheHomeKeyToTheMenu) {
    // One coin short of the fee: no way to confirm is offered, only the plus button to the store,
    // and nothing is taken.
    wallet().setCoins(249);
    openSetup();
    tap("btn_ico_play");
    frames(30);
    EXPECT_FALSE(showsTexture("btn_ico_okay"));
    tap("btn_ico_plus");
    frames(60);
    EXPECT_TRUE(showsText("Install"));
    EXPECT_EQ(wallet().coins(), 249);
    key("Escape");
    key("Escape");
    frames(30);
    key("Home");
    awaitScreen("scr_menu");
}

} // namespace
} // namespace team
