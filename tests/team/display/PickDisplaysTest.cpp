/*
 * Puts the team selection displays on a stage and checks where figures, flags and buttons end up,
 * which signals they send and when. Each test starts from a freshly initialised cup, whose team
 * and group records the displays read. Some tests edit those shared records first and then ask the
 * display to show them. Animated displays are checked by advancing the clock to a moment in the
 * middle of the movement and then past its end.
 */
#include "ruze/display/Button.h"
#include "ruze/objects/Shadow.h"
#include "sport/gameSetup/PlayerSetup.h"
#include "sport/objects/QelPlayerSelect.h"
#include "support/SportTest.h"
#include "team/display/playerPick/GroupPicker.h"
#include "team/display/playerPick/GroupSprite.h"
#include "team/display/playerPick/PlayerStatDisplay.h"
#include "team/gameSetup/Cup.h"
#include "team/gameSetup/GroupPresets.h"
#include "team/gameSetup/TeamPresets.h"
#include "team/level/PlayerPickLevel.h"

namespace team {
namespace {

using sport::PlayerStat;

class TeamPickDisplays : public support::SportTest {
protected:
    void prepareGame() override {
        SportTest::prepareGame();
        Cup::initCup();
    }
    /// Gives the first team these many players of the roster.
    static void resizeTeam(std::size_t count) {
        // Edits the shared team record in place, so a display has to be told to show the team
        // again. Players come from the roster's third entry on: a count of 8 takes entries 2 to 9,
        // and at() throws if the roster is shorter.
        Team& team = *TeamPresets::getTeam(TeamPresets::TEAM_1);
        team.players.clear();
        for (std::size_t i = 0; i < count; ++i) team.players.push_back(sport::PlayerPresets::list().at(i + 2));
    }
};

TEST_F(TeamPickDisplays, ATeamStandsInOneRowAndTheEighthBehindIt) {
    PlayerPickLevel& level = showLevel<PlayerPickLevel>(2);
    const double width = level.stage()->stageWidth();
    const auto xs = [&] {
        std::vector<double> positions;
        // Figures can outnumber the players shown, so the loop stops at shownCount. They stand one
        // stage width to the right, which is subtracted to leave plain positions.
        for (std::size_t i = 0; i < level.shownCount(); ++i) positions.push_back(level.figures()[i]->x() - width);
        return positions;
    };

    resizeTeam(3);
    level.showPlayers(TeamPresets::TEAM_1);
    // Places are 80 apart and centred on 410: three players take 330 to 490, seven take 170 to
    // 650.
    EXPECT_EQ(xs(), (std::vector<double>{330, 410, 490}));
    EXPECT_EQ(level.shadows().size(), 3U);

    resizeTeam(8);
    level.showPlayers(TeamPresets::TEAM_1);
    EXPECT_EQ(xs(), (std::vector<double>{170, 250, 330, 410, 490, 570, 650, 650}));
    // The eighth shares the seventh's x and stands 110 higher up the stage, without adding a
    // shadow of its own.
    EXPECT_DOUBLE_EQ(level.figures()[7]->y(), level.figures()[6]->y() - 110);
    EXPECT_EQ(level.shadows().size(), 7U);
    level.selectPlayer(level.figures()[7]->playerID());
    EXPECT_TRUE(level.figures()[7]->isSelected());

    // Going from eight players to two leaves figures and shadows over from the larger team; these
    // must be hidden, not left standing.
    resizeTeam(2);
    level.showPlayers(TeamPresets::TEAM_1);
    for (std::size_t i = 2; i < level.figures().size(); ++i) EXPECT_FALSE(level.figures()[i]->visible()) << i;
    for (std::size_t i = 2; i < level.shadows().size(); ++i) EXPECT_FALSE(level.shadows()[i]->visible()) << i;
    // Roster entry 7 belonged to the team of eight but not to the team of two, which has entries 2
    // and 3, so the lookup must not find it through a leftover figure.
    EXPECT_FALSE(level.getPlayerRef(sport::PlayerPresets::list().at(7)));
}

TEST_F(TeamPickDisplays, ACameraMoveToTheSegmentShownEndsAtOnce) {
    PlayerPickLevel& level = showLevel<PlayerPickLevel>(2);
    int ended = 0;
    level.onAnimationComplete_Sig.add(&level, [&] { ++ended; });
    // Segment 0 is already in view, so the signal has to arrive inside the call, before any time
    // passes. The move to segment 1 really runs and signals only once its 0.7 has elapsed.
    level.animateToSegment(0, 0.7, 0);
    EXPECT_EQ(ended, 1);
    level.animateToSegment(1, 0.7, 0);
    EXPECT_EQ(ended, 1);
    seconds(1);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(level.activeSegment(), 1);
}

TEST_F(TeamPickDisplays, AGroupButtonChoosesTheTeamOfTheFlagTouched) {
    GroupSprite& sprite = show(make<GroupSprite>(GroupPresets::GROUP_C));
    const std::vector<std::string>& teams = GroupPresets::getGroup(GroupPresets::GROUP_C)->teams();
    ASSERT_EQ(teams.size(), 2U);
    const Image& second = *sprite.flags()[1];
    EXPECT_EQ(sprite.teamAt(0), teams[0]);
    // The second flag's x is the border between the teams: one unit less still gives the first
    // team, one more gives the second.
    EXPECT_EQ(sprite.teamAt(second.x() - 1), teams[0]);
    EXPECT_EQ(sprite.teamAt(second.x() + 1), teams[1]);

    std::vector<std::string> chosen;
    sprite.onClicked_Sig.add(&sprite, [&](const std::string&, const std::string& team) { chosen.push_back(team); });
    tap(second);
    // The same tap is repeated on the disabled button; the single entry expected in chosen shows
    // that it sent nothing.
    sprite.setEnabled(false);
    tap(second);
    EXPECT_EQ(chosen, std::vector<std::string>{teams[1]});
}

TEST_F(TeamPickDisplays, TheGroupsComeInTopFirstAndLeaveBottomFirst) {
    GroupPicker& picker = show(make<GroupPicker>(nullptr));
    const auto& buttons = picker.groupButtons();
    ASSERT_EQ(buttons.size(), 4U);
    int arrived = 0;
    picker.onAnimateInComplete_Sig.add(&picker, [&] { ++arrived; });
    picker.animateIn(0.7, 0, 0.3);
    EXPECT_FALSE(picker.btnsEnabled());
    // At 0.45 the buttons are still under way, so their alphas reveal the order. By 0.95 they have
    // all arrived and the signal has come once.
    seconds(0.45);
    EXPECT_GT(buttons[0]->alpha(), buttons[3]->alpha());
    seconds(0.5);
    EXPECT_EQ(arrived, 1);
    EXPECT_DOUBLE_EQ(buttons[0]->y(), 0);

    picker.animateOut(0.7, 0, 0.3);
    seconds(0.45);
    EXPECT_LT(buttons[3]->alpha(), buttons[0]->alpha());
    seconds(0.5);
    EXPECT_FALSE(picker.visible());
}

TEST_F(TeamPickDisplays, AFullBonusShowsATickInPlaceOfItsBuyButton) {
    const auto setup = sport::PlayerSetup::getPlayerSetupCached("pf04");
    // 100 is a full bonus and 99 the last value below it, which tests both sides of the limit.
    // Both are set on the cached setup before the card is made, since the card gets only the
    // player's ID.
    setup->setStrengthBonus(100);
    setup->setSpeedBonus(99);
    PlayerStatDisplay& card = show(make<PlayerStatDisplay>("pf04"));
    EXPECT_TRUE(card.fullMarker(PlayerStat::STRENGTH).visible());
    EXPECT_FALSE(card.buyButton(PlayerStat::STRENGTH).visible());
    EXPECT_FALSE(card.fullMarker(PlayerStat::SPEED).visible());
    EXPECT_TRUE(card.buyButton(PlayerStat::SPEED).visible());
    EXPECT_EQ(card.nameField().text(), sport::PlayerPresets::getPlayerName("pf04"));
}

} // namespace
} // namespace team
