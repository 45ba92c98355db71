/*
 * Checks the tennis score displays by what they draw. A test sets up a match or item counts in
 * code, shows a display, and reads the visible textures back as text, ordered by their horizontal
 * position. Matches are advanced by surrendering single games, so whole sets can be filled without
 * playing points. The live game and set boards are refreshed with updateDisplay() and given 0.6
 * seconds before their scores are read again, whereas the cup box and the bonus table are read at
 * once.
 */
#include "ruze/display/NumberDisplay.h"
#include "sport/gameSetup/PlayerPresets.h"
#include "support/TennisTest.h"
#include "tennis/display/BonusesTable.h"
#include "tennis/display/SetScoreCell.h"
#include "tennis/display/TennisCupSetScoreDisplay.h"
#include "tennis/display/TennisGameScoreDisplay.h"
#include "tennis/display/TennisSetScoreDisplay.h"
#include "tennis/gameSetup/TCupMatch.h"
#include "tennis/gameSetup/TMatch.h"

#include <algorithm>

namespace tennis {
namespace {

using Names = std::vector<std::string>;

class ScoreBoardsTest : public support::TennisTest {
protected:
    static Ref<TMatch> newMatch(int setsToWin) {
        const auto match = make<TMatch>("board");
        match->initializeNewMatch("pm01", "pm02", PlayerIdx::PLAYER1, setsToWin, 6, false);
        return match;
    }

    // Has the other player give up the current game, whatever its points. The current set is
    // looked up on each call, so the game after a finished set falls into the next one. The match
    // must still be running, because a finished match has no current set.
    static void winGame(TMatch& match, int winner) {
        match.currentSet()->currentGame()->completeBySurrender(PlayerIdx::getOtherPlayerIdx(winner));
    }

    /// The games go to both players in turn for as long as both have some to come.
    static void playSet(TMatch& match, int games1, int games2) {
        // For 9 and 11 this alternates up to 9:9 and then adds two games for player 2. Playing one
        // side's games in a block would end the set at 6:0 and push the rest into later sets.
        for (int game = 0; game < std::max(games1, games2); ++game) {
            if (game < games1) winGame(match, PlayerIdx::PLAYER1);
            if (game < games2) winGame(match, PlayerIdx::PLAYER2);
        }
    }

    /// The symbols whose middles lie in the area, from left to right.
    [[nodiscard]] std::string read(const Rect& area) const {
        std::vector<std::pair<double, std::string>> symbols;
        std::map<std::string, int> seen;
        for (const std::string& texture : visibleTextures()) {
            // A texture that is drawn several times is listed several times, so the running count
            // tells locate() which occurrence is meant. It is raised before the filter below,
            // since a symbol outside the area still takes up its number.
            const Point place = locate(texture, ++seen[texture]);
            if (!texture.ends_with('b') || !area.contains(place)) continue;
            symbols.emplace_back(place.x, texture == "minusb" ? "-" : texture == "colonb" ? ":" : texture.substr(0, 1));
        }
        // Pairs compare by x first, which gives the reading order.
        std::ranges::sort(symbols);
        std::string text;
        for (const auto& symbol : symbols) text += symbol.second;
        return text;
    }

    // The rows are fixed bands, 0 to 32 and 32 to 64, so they fit a display whose top is at y 0.
    [[nodiscard]] std::string upperRow() const { return read({0, 0, 800, 32}); }
    [[nodiscard]] std::string lowerRow() const { return read({0, 32, 800, 32}); }

    [[nodiscard]] Names backgrounds() const {
        Names names = visibleTextures();
        std::erase_if(names, [](const std::string& name) { return !name.starts_with("score_bg"); });
        return names;
    }
};

TEST_F(ScoreBoardsTest, TheGameBoardCallsThePoints) {
    // Beyond three points each, the lead decides the call: 4:4 reads as 40:40 again, and 9:8 as
    // ad:40. At 4:0 the game is won, and the board reads 0:0.
    const struct {
        int p1;
        int p2;
        const char* call;
    } cases[] = {{0, 0, "0:0"},   {0, 1, "0:15"},  {2, 3, "30:40"}, {3, 3, "40:40"}, {4, 3, "ad:40"},
                 {4, 4, "40:40"}, {4, 5, "40:ad"}, {9, 8, "ad:40"}, {4, 0, "0:0"}};
    const auto match = newMatch(1);
    auto& board = show(make<TennisGameScoreDisplay>(match), {400, 0});
    for (const auto& [p1, p2, call] : cases) {
        TGame& game = *match->currentSet()->currentGame();
        game.setP1Score(p1);
        game.setP2Score(p2);
        board.updateDisplay();
        seconds(0.6);
        EXPECT_EQ(upperRow(), call) << p1 << ":" << p2;
    }

    match->completeBySurrender(PlayerIdx::PLAYER1);
    board.updateDisplay();
    seconds(0.6);
    // A finished match has no current set, so the board has to manage without a game to read.
    EXPECT_EQ(upperRow(), "0:0");
}

TEST_F(ScoreBoardsTest, TheSetBoardShowsGamesWinnersAndTheServer) {
    const auto match = newMatch(2);
    playSet(*match, 6, 3);
    auto& board = show(make<TennisSetScoreDisplay>(match));
    EXPECT_EQ(upperRow(), "6--");
    // Nine games are over and player 1 served the first, so player 2, in the lower row, serves the
    // tenth. One game later the ball is back in the upper row.
    EXPECT_GT(locate("ball").y, 32);

    winGame(*match, PlayerIdx::PLAYER2);
    board.updateDisplay();
    seconds(0.6);
    EXPECT_EQ(upperRow(), "60-");
    EXPECT_EQ(lowerRow(), "31-");
    EXPECT_LT(locate("ball").y, 32);
    EXPECT_EQ(backgrounds(), (Names{"score_bg", "score_bg_red", "score_bg_green", "score_bg_green"}));
    EXPECT_TRUE(showsText(sport::PlayerPresets::getPlayerName("pm02")));
}

TEST_F(ScoreBoardsTest, ALongSetShowsBothDigitsInsideItsCell) {
    const auto match = newMatch(3);
    auto& board = show(make<TennisSetScoreDisplay>(match));
    playSet(*match, 9, 11);
    board.updateDisplay();
    seconds(0.6);
    // The first green cell belongs to the set just finished. Symbols are judged by their middles,
    // so both digits of 11 must be centred within 8 of the cell's middle.
    const double middle = locate("score_bg_green").x;
    EXPECT_EQ(read({middle - 8, 0, 16, 32}), "9");
    EXPECT_EQ(read({middle - 8, 32, 16, 32}), "11");

    // Two digits stay off the cell's outline, as one does.
    constexpr double OUTLINE = 2;
    int numbers = 0;
    for (const auto& child : board.children()) {
        const auto* cell = dynamic_cast<const SetScoreCell*>(child.get());
        if (!cell) continue;
        // Both rectangles are requested with the same nullptr argument, so their edges can be
        // compared directly.
        const Rect background = cell->getChildAt(0)->getBounds(nullptr);
        for (const auto& part : cell->children()) {
            if (!dynamic_cast<const ruze::NumberDisplay*>(part.get())) continue;
            const Rect number = part->getBounds(nullptr);
            EXPECT_GE(number.x, background.x + OUTLINE);
            EXPECT_LE(number.right(), background.right() - OUTLINE);
            ++numbers;
        }
    }
    // Three sets to win allow five sets, with two numbers in each cell. The count also keeps the
    // loop from passing when it finds no cells.
    EXPECT_EQ(numbers, 10);
}

TEST_F(ScoreBoardsTest, TheBoxIsColouredAsItsViewerSeesTheMatch) {
    // The first background is the box's own, followed by one for each possible set. For pm02, sets
    // of 3:6, 6:2 and 0:6 give red, green and red. The upper row keeps pm01's games whoever is
    // viewing, and sets without a score add no symbol.
    const struct {
        const char* viewer;
        std::vector<std::pair<int, int>> sets;
        Names backgrounds;
        const char* upperRow;
    } cases[] = {
        {"pm01", {{6, 3}, {7, 6}}, {"score_bg_win", "score_bg_green", "score_bg_green", "score_bg_white"}, "67"},
        {"pm02", {{6, 3}, {2, 6}, {6, 0}}, {"score_bg_lost", "score_bg_red", "score_bg_green", "score_bg_red"}, "626"},
        {"pm03", {{6, 3}, {6, 0}}, {"score_bg", "score_bg_white", "score_bg_white", "score_bg_white"}, "66"},
        {"pm02", {{5, 3}}, {"score_bg_win", "score_bg_white", "score_bg_white", "score_bg_white"}, "5"},
    };
    // One box serves all the cases, so linking a new match must also clear away what the previous
    // one left.
    auto& box = show(make<TennisCupSetScoreDisplay>(2, true));
    for (const auto& each : cases) {
        const auto match = make<TCupMatch>("m", 2, 6, "pm01", "pm02");
        for (int set = 0; const auto& [games1, games2] : each.sets) {
            match->setPlayerScore("pm01", set, games1);
            // The index moves on only here, after both scores have gone into the same set.
            match->setPlayerScore("pm02", set++, games2);
        }
        box.linkCupMatch(match);
        box.setPlayerID(each.viewer);
        EXPECT_EQ(backgrounds(), each.backgrounds);
        EXPECT_EQ(upperRow(), each.upperRow);
    }
}

TEST_F(ScoreBoardsTest, TheBoxWaitsForAPlayerAndOutlivesItsMatch) {
    const auto earlier = make<TCupMatch>("a", 2, 6, "pm01", "pm02");
    // The first side is still open until the earlier match has a winner, so the box has a dash for
    // its name and keeps that text field off the display.
    const auto match = make<TCupMatch>("b", 2, 6, sport::MatchSide::winnerOf(earlier), "pm03");
    auto& box = show(make<TennisCupSetScoreDisplay>(2));
    box.linkCupMatch(match);
    EXPECT_EQ(box.p1NameTF()->text(), "-");
    EXPECT_EQ(box.p1NameTF()->parent(), nullptr);
    EXPECT_EQ(backgrounds().front(), "score_bg");

    match->dispose();
    box.updateDisplay();
    EXPECT_EQ(box.p2NameTF()->text(), sport::PlayerPresets::getPlayerName("pm03"));
}

TEST_F(ScoreBoardsTest, EachBonusCounterFollowsItsOwnItem) {
    auto& userData = sport::UserData::current();
    for (const char* item : {"aAll", "aGypsum", "aSlime", "aBubble", "aFreeze"}) userData.setBonusAmount(item, 0);
    userData.setBonusAmount("aSlime", 4);
    auto& table = show(make<BonusesTable>(), {500, 0});
    // The table is placed by its right edge: shown at x 500, it also ends there.
    EXPECT_NEAR(table.bounds().right(), 500, 0.01);
    EXPECT_EQ(read({0, 0, 800, 100}), "00400");

    // The counters follow the change without an update call, and 1000 is drawn as 999.
    userData.setBonusAmount("aAll", 1000);
    userData.setBonusAmount("aFreeze", 7);
    EXPECT_EQ(read({0, 0, 800, 100}), "9990407");

    const int listeners = userData.onBonusAmountChange_Sig.numListeners();
    // Disposing of a counter must release its one listener. The later change to 2 then draws
    // nothing, and the row simply loses its last digit.
    table.antiFreezeCounter->dispose();
    EXPECT_EQ(userData.onBonusAmountChange_Sig.numListeners(), listeners - 1);
    userData.setBonusAmount("aFreeze", 2);
    EXPECT_EQ(read({0, 0, 800, 100}), "999040");
}

} // namespace
} // namespace tennis
