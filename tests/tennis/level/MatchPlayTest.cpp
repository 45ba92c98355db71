// Whole matches between two computer players, with the real physics.
#include "sport/gameData/UserData.h"
#include "support/ScriptedServices.h"
#include "support/TennisTest.h"
#include "tennis/level/TennisLevel.h"
#include "tennis/level/TennisLevelSettings.h"
#include "tennis/objects/TennisBall.h"
#include "tennis/screen/TennisLevelScreen.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace tennis {
namespace {

class MatchPlayTest : public support::TennisTest {
protected:
    /// Ten minutes of play.
    static constexpr int LONGEST_POINT = 60 * 60 * 10;

    void prepareGame() override {
        support::ScriptedServices::install();
        TennisTest::prepareGame();
    }

    /// The score after every call, and where the ball was, of a match of one set of `games` games, in which the
    /// computer plays both sides.
    std::vector<std::string> playMatch(std::uint64_t matchSeed, int games) {
        seed = matchSeed;
        startGame();
        // The first match on a device draws a layout, which would leave every later draw one behind.
        sport::UserData::current().setSavedSPControlsLayout("layout_1");
        const auto match = make<TMatch>("osMatch");
        match->initializeNewMatch("pm01", "pm05", PlayerIdx::PLAYER2, 1, games, false);
        screens().registerPersistentScreen("scr_level", make<TennisLevelScreen>());
        screens().changeScreenTo(
            "scr_level",
            Value::map({{"settings", TennisLevelSettings::getLevelSettingsForMatch(
                                         match, TennisLevelSettings::MATCH_ONE_SCREEN_MP,
                                         TennisLevelSettings::CONTROLS_AI, TennisLevelSettings::CONTROLS_AI)}}));
        finishScreenChange();
        auto& level = dynamic_cast<TennisLevel&>(*dynamic_cast<ruze::ALevelScreen&>(currentScreen()).currentLevel());

        std::vector<std::string> calls;
        int framesInPoint = 0;
        int lastState = level.gameState();
        while (!level.matchEnded()) {
            frames();
            const int state = level.gameState();
            if (state >= PointState::ROUND_ENDED && lastState < PointState::ROUND_ENDED) {
                calls.push_back(fmt::format("{}:{} {}-{} lets {} faults {}, ball at {:.3f}", level.player_1Score(),
                                            level.player_2Score(), match->gamesWonByPlayerIndex(PlayerIdx::PLAYER1),
                                            match->gamesWonByPlayerIndex(PlayerIdx::PLAYER2), match->letCounter(),
                                            match->faultCounter(), level.tennisBall().x()));
            }
            framesInPoint = state < PointState::ROUND_ENDED ? framesInPoint + 1 : 0;
            if (framesInPoint > LONGEST_POINT) {
                ADD_FAILURE() << "The point after " << calls.size() << " calls hangs in state " << state;
                break;
            }
            lastState = state;
        }
        return calls;
    }
};

TEST_F(MatchPlayTest, TheSameSeedPlaysTheSameMatchPointForPoint) {
    const std::vector<std::string> first = playMatch(7, 2);
    ASSERT_GE(first.size(), 8U);
    EXPECT_EQ(playMatch(7, 2), first);
    EXPECT_NE(playMatch(8, 2), first) << "The seed has no effect";
}

} // namespace
} // namespace tennis
