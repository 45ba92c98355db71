/*
 * Drives the computer player through real match frames and through a level whose score is set by
 * hand, then reads back its adapted setup, its behaviour and the keys it holds down. The first two
 * tests set a lead and call updateDifficulty directly, so the change takes effect without running
 * frames. The third places the ball and steps frame by frame, and the last lets two computers play
 * until the match ends.
 */
#include "team/controls/PlayerAI.h"

#include "platform/framework/Input.h"
#include "sport/gameSetup/PlayerSetup.h"
#include "support/TeamMatchTest.h"
#include "team/gameSetup/Cup.h"

namespace team {
namespace {

/// A match whose score the test dictates.
class RiggedLevel final : public Level {
public:
    using Level::Level;
    int lead = 0;

    // The lead goes on top of a base of 30, so the largest deficit used here, -25, still gives a
    // score of 5 against 30, not a negative one.
    [[nodiscard]] int player_1Score() const override { return 30 + lead; }
    [[nodiscard]] int player_2Score() const override { return 30; }
};

class TeamAI : public support::TeamMatchTest {
protected:
    [[nodiscard]] PlayerAI& computer() const { return *level().player1AI(); }
};

TEST_F(TeamAI, HandicapsFollowTheScoreAndSpareTheSharedStats) {
    struct Case {
        int lead;
        double strength;
        double jump;
        double jumpChance;
        int offset;
    };
    auto& match = play<RiggedLevel>(nullptr);
    // The cached setup is the yardstick for each ratio below. If updateDifficulty wrote its
    // handicap into this shared object, both sides of the division would move together and the
    // ratios would stay at 1.
    const auto own = sport::PlayerSetup::getPlayerSetupCached("pf13");
    for (const Case& row : std::vector<Case>{{12, 0.5, 0.5, 0, 0},
                                             {3, 0.7, 0.85, 0, 0},
                                             {0, 1, 1, 0, 0},
                                             {-5, 1.2, 1.1, 0.1, 20},
                                             {-25, 1.4, 1.4, 0.4, 80}}) {
        SCOPED_TRACE(row.lead);
        match.lead = row.lead;
        computer().updateDifficulty();
        const sport::PlayerSetup& adapted = *player1().playerSetup();
        EXPECT_NEAR(adapted.hitStrength() / own->hitStrength(), row.strength, 0.01);
        EXPECT_NEAR(adapted.strideMaxVelocity() / own->strideMaxVelocity(), row.strength, 0.02);
        EXPECT_NEAR(adapted.jumpHeight() / own->jumpHeight(), row.jump, 0.01);
        EXPECT_DOUBLE_EQ(computer().jumpChanceModifier(), row.jumpChance);
        EXPECT_EQ(computer().quickSpeedOffset(), row.offset);
    }
}

TEST_F(TeamAI, TheCupsStageChangesItsPlay) {
    auto& match = play<RiggedLevel>(nullptr);
    const auto defensiveOutOf40 = [&](int lead) {
        match.lead = lead;
        int count = 0;
        for (int draw = 0; draw < 40; ++draw) {
            computer().updateDifficulty();
            // Behaviour is drawn anew by each updateDifficulty call, so the result is a count out
            // of 40 and not a single sample.
            count += computer().behaviour() == PlayerAI::DEFENSIVE;
        }
        return count;
    };
    Cup::setCupState(Cup::GROUP_STATE);
    EXPECT_LT(defensiveOutOf40(2), 30);
    // Called for its side effect alone: it leaves the lead at -10 with the difficulty updated,
    // which the next line reads.
    defensiveOutOf40(-10);
    EXPECT_DOUBLE_EQ(computer().jumpChanceModifier(), 0.05);

    Cup::setCupState(Cup::KO_STATE);
    Cup::setCurrentCupLevel(3);
    EXPECT_EQ(defensiveOutOf40(2), 40);
    EXPECT_LT(defensiveOutOf40(3), 30);
    // The lead is still 3 from the draws above.
    EXPECT_EQ(player1().playerSetup()->speedBasic(),
              toInt(sport::PlayerSetup::getPlayerSetupCached("pf13")->speedBasic() * 1.2));
}

TEST_F(TeamAI, ItTurnsOverTwoFramesLetsGoWhenFrozenAndAttacksAFrozenOpponent) {
    play(nullptr);
    awaitKickUp();
    const auto held = [] {
        // Both keys down would read "leftright", so matching one name also proves that the other
        // key is up.
        return std::string(engine().input().isDoing("left", 3) ? "left" : "") +
               (engine().input().isDoing("right", 3) ? "right" : "");
    };
    player1().setX(netX() - 150);
    ball().prepareForGame({netX() - 300, 20});
    frames(3);
    EXPECT_EQ(held(), "left");
    // The ball jumps from the player's left to its right. The first frame lets go of the old key
    // and the second presses the new one.
    ball().setX(netX() - 20);
    frames();
    EXPECT_EQ(held(), "");
    frames();
    EXPECT_EQ(held(), "right");

    // MIXED is set first so that OFFENSIVE can only come from the frame that sees the frozen
    // opponent.
    computer().setBehaviour(PlayerAI::MIXED);
    player2().turnOffControls(5);
    frames();
    EXPECT_EQ(computer().behaviour(), PlayerAI::OFFENSIVE);
    player1().turnOffControls(5);
    frames();
    EXPECT_EQ(held(), "");
}

TEST_F(TeamAI, TwoComputersRallyAndBothScore) {
    play(LevelSettings::getLevelSettings(LevelSettings::MATCH_CUP_GROUP, 0, LevelSettings::CONTROLS_AI,
                                         LevelSettings::CONTROLS_AI));
    std::map<Level::GameState, int> returns;
    Level::GameState last = level().gameState();
    ASSERT_TRUE(until(
        [&] {
            const Level::GameState now = level().gameState();
            // A return is a change between two states that are both at or past P1_TURN; this
            // relies on the order of the enum. Changes into or out of lower states are not
            // counted.
            if (now != last && now >= Level::P1_TURN && last >= Level::P1_TURN) ++returns[now];
            last = now;
            return level().matchEnded();
        },
        6000));
    EXPECT_GT(returns[Level::P1_TURN], 2);
    EXPECT_GT(returns[Level::P2_TURN], 2);
    EXPECT_GT(score().first, 0);
    EXPECT_GT(score().second, 0);
}

} // namespace
} // namespace team
