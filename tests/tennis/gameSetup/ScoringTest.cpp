/*
 * Tests how points add up to games, sets and a match, and what of this is kept in the store.
 * Points enter through the current game of the current set, and the tests read winners and counts
 * from the levels above it. Many of them then restart the storage and build a new match under the
 * same ID, so the results come from saved data and not from the old object. Stored data that
 * contradicts itself must leave the match uninitialized. The final test checks that a stored match
 * takes precedence over newly chosen players and rackets.
 */
#include "platform/core/Json.h"
#include "ruze/utils/Logger.h"
#include "support/StorageTest.h"
#include "tennis/level/TennisLevelSettings.h"

#include <gmock/gmock.h>

namespace tennis {
namespace {

using ruze::DataStorage;

/// Plays games to love; each character is the index of one game's winner.
void playGames(TMatch& match, std::string_view winners) {
    // The current game is looked up once per character, because four points to love finish it and
    // the next character belongs to a new game, perhaps in a new set. The match must not be over
    // yet, since it then has no current set.
    for (const char winner : winners) {
        TGame* game = match.currentSet()->currentGame();
        for (int point = 0; point < 4; ++point) game->addPoint(winner - '0');
    }
}

class ScoringTest : public support::StorageTest {
protected:
    static Ref<TMatch> newMatch(bool tieBreak = false) {
        const auto match = make<TMatch>("match");
        match->initializeNewMatch("pm01", "pf02", PlayerIdx::PLAYER1, 2, 6, tieBreak);
        return match;
    }
    // Reads the match back from disk. Changes that were not saved are lost, which several tests
    // rely on.
    Ref<TMatch> reopen() {
        restart();
        return make<TMatch>("match");
    }
};

TEST_F(ScoringTest, AGameTakesFourPointsAndALeadOfTwo) {
    struct Case {
        int p1;
        int p2;
        int winner;
    };
    // Four points are not enough at 4:3, where the lead is one, but 5:3 and 9:11 are decided.
    for (const Case& c : {Case{3, 0, 0}, {4, 0, 1}, {2, 4, 2}, {4, 3, 0}, {5, 3, 1}, {9, 9, 0}, {9, 11, 2}})
        EXPECT_EQ(TGame(Value::map({{"s1", c.p1}, {"s2", c.p2}})).winner(), c.winner) << c.p1 << ":" << c.p2;
    EXPECT_THROW(TGame{Value()}, ArgumentError);
}

TEST_F(ScoringTest, ASetEndsByItsRules) {
    struct Case {
        // Games won by each side before the ones in the next field are played. From 4 all, "11"
        // gives 6:4 and wins, while from 5 all a single game gives 6:5 and leaves the set open.
        // From 6 all, one more game wins the set only with a tie-break.
        int levelAt;
        const char* then;
        int plainWinner;
        int tieBreakWinner;
    };
    for (const Case& c : {Case{0, "11111", 0, 0},
                          {0, "222222", 2, 2},
                          {4, "11", 1, 1},
                          {5, "1", 0, 0},
                          {5, "22", 2, 2},
                          {6, "", 0, 0},
                          {6, "2", 0, 2}}) {
        for (const bool tieBreak : {false, true}) {
            const auto match = newMatch(tieBreak);
            for (int game = 0; game < c.levelAt; ++game) playGames(*match, "12");
            playGames(*match, c.then);
            // Read through the list of sets, because a set that has been won is no longer the
            // current one.
            EXPECT_EQ(match->sets().front()->winner(), tieBreak ? c.tieBreakWinner : c.plainWinner)
                << c.levelAt << " all, then " << c.then;
        }
    }
    const auto marathon = newMatch();
    // Nine pairs bring the set to 9:9, and two more games end it at 11:9.
    playGames(*marathon, "12121212121212121211");
    EXPECT_EQ(marathon->setsWonByPlayerID("pm01"), 1);
    EXPECT_EQ(marathon->gamesWonByPlayerIDInSet("pm01", 0), 11);
    EXPECT_EQ(marathon->gamesLostByPlayerIDInSet("pm01", 0), 9);
    // A set that has not begun gives -1, which keeps it apart from a set with no games won.
    EXPECT_EQ(marathon->gamesWonByPlayerIDInSet("pm01", 1), -1);
}

TEST_F(ScoringTest, AMatchResumesAfterAnyPoint) {
    // Player 1 takes three points out of four, so that games, sets and the match all end on the way.
    newMatch(true)->saveData();
    std::vector<int> servers;
    // The loop has no limit of its own and stops when the reopened match has ended. Each turn adds
    // one point to a freshly loaded match, so whatever a save leaves out would change the course
    // of play.
    for (int point = 0;; ++point) {
        const auto match = reopen();
        ASSERT_TRUE(match->initialized()) << "after point " << point;
        if (match->matchEnded()) break;
        TGame* game = match->currentSet()->currentGame();
        // At 0:0 a new game is about to start, so its server is recorded once. Player 1 wins all
        // 12 games, which makes 12 entries.
        if (game->p1Score() + game->p2Score() == 0) servers.push_back(match->currentServicePlayer());
        game->addPoint(point % 4 == 3 ? PlayerIdx::PLAYER2 : PlayerIdx::PLAYER1);
        match->saveData();
    }

    const auto match = reopen();
    EXPECT_EQ(match->winner(), "pm01");
    EXPECT_EQ(match->looser(), "pf02");
    EXPECT_EQ(match->currentSet(), nullptr);
    EXPECT_THAT(servers, testing::ElementsAre(1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2));
}

TEST_F(ScoringTest, TheServiceAlternatesAcrossSets) {
    const auto match = newMatch();
    // Player 2 wins three games and player 1 six, ending the set at 6:3. After nine games, player
    // 2 serves the tenth, which opens the second set.
    playGames(*match, "222111111");
    EXPECT_EQ(match->currentSet()->gamesEnded(), 0);
    EXPECT_EQ(match->currentServicePlayer(), PlayerIdx::PLAYER2);
}

TEST_F(ScoringTest, ASurrenderGivesAwayTheRestAndAResetStartsOver) {
    auto match = newMatch();
    match->setRacket2ID("player_racket5");
    playGames(*match, "22");
    match->currentSet()->currentGame()->setP2Score(3);
    match->setFaultCounter(1);
    EXPECT_THROW(match->completeBySurrender("pm09"), ArgumentError);
    // No saveData() follows, so the surrender has to store its own result.
    match->completeBySurrender("pf02");

    match = reopen();
    EXPECT_EQ(match->winner(), "pm01");
    EXPECT_EQ(match->gamesWonByPlayerID("pm01"), 12);
    EXPECT_EQ(match->gamesLostByPlayerID("pm01"), 2);
    // The third game stood at 0:3 when player 2 gave up. Player 1 needs a lead of two, so the
    // score is completed to 5:3.
    EXPECT_EQ(match->sets()[0]->games()[2]->p1Score(), 5);
    EXPECT_EQ(match->faultCounter(), 0);

    // Holds on to a game from before the reset. A point added to it afterwards must not find its
    // way into the new score.
    const Ref<TGame> stale = match->sets()[0]->games()[0];
    match->resetMatch();
    stale->addPoint(PlayerIdx::PLAYER1);
    match->saveData();
    match = reopen();
    EXPECT_FALSE(match->matchEnded());
    EXPECT_EQ(match->currentSet()->currentGame()->p1Score(), 0);
    EXPECT_EQ(match->gamesPlayed(), 0);
    // The reset clears the score but keeps the racket and the number of sets to win.
    EXPECT_EQ(match->racket2ID(), "player_racket5");
    EXPECT_EQ(match->minSetsToWin(), 2);
}

TEST_F(ScoringTest, TheEndIsSavedWhenFirstFoundAndOnlyThen) {
    const auto match = newMatch();
    // Eleven games make 6:0 and 5:0. Setting the score of the twelfth to 4 completes the match
    // without anything having looked for its end yet.
    playGames(*match, std::string(11, '2'));
    match->currentSet()->currentGame()->setP2Score(4);
    match->setLetCounter(1);
    // The first query finds the end and saves the match, including the let counter. The fault
    // counter is set after that and the second query doesn't save again, so it is 0 when reopened.
    EXPECT_TRUE(match->matchEnded());
    match->setFaultCounter(1);
    EXPECT_TRUE(match->matchEnded());
    EXPECT_EQ(match->winner(), "pf02");

    const auto reopened = reopen();
    EXPECT_TRUE(reopened->matchEnded());
    EXPECT_EQ(reopened->currentSet(), nullptr);
    EXPECT_EQ(reopened->looser(), "pm01");
    EXPECT_EQ(reopened->letCounter(), 1);
    EXPECT_EQ(reopened->faultCounter(), 0);
}

TEST_F(ScoringTest, ASurrenderBeforeThePlayWinsEveryGameToLove) {
    auto match = newMatch();
    match->setLetCounter(1);
    match->completeBySurrender("pm01");
    match = reopen();
    EXPECT_EQ(match->winner(), "pf02");
    ASSERT_EQ(match->sets().size(), 2U);
    for (const auto& set : match->sets()) {
        ASSERT_EQ(set->games().size(), 6U);
        // Games that were not begun are completed at 4:0 for the winner, and the let counter is
        // cleared along with them.
        for (const auto& game : set->games()) EXPECT_EQ(std::pair(game->p1Score(), game->p2Score()), std::pair(0, 4));
    }
    EXPECT_EQ(match->letCounter(), 0);
}

TEST_F(ScoringTest, TheScoreIsLoggedASetALine) {
    const auto match = newMatch();
    // Player 1 wins this set 6:2, so the scores set next belong to the first game of the second
    // set.
    playGames(*match, "11212111");
    TGame* game = match->currentSet()->currentGame();
    game->setP1Score(2);
    game->setP2Score(3);
    // The log is shared and keeps earlier lines, so the comparison starts from its present length.
    const std::size_t before = ruze::Logger::logArray().size();
    match->print();
    EXPECT_THAT(std::vector(ruze::Logger::logArray().begin() + static_cast<std::ptrdiff_t>(before),
                            ruze::Logger::logArray().end()),
                testing::ElementsAre("\tSet[0](4:0)(4:0)(0:4)(4:0)(0:4)(4:0)(4:0)(4:0)", "\tSet[1](2:3)"));
}

TEST_F(ScoringTest, AMatchThatIsNotStartedRefusesItsQueries) {
    const auto refusal = testing::ThrowsMessage<UninitializedError>(testing::StrEq("Match is uninitialized!"));
    EXPECT_THAT([] { return TMatch("empty").winner(); }, refusal);
    const auto match = newMatch();
    // The disposed object refuses queries, but the stored match stays and can be opened again.
    match->dispose(true);
    EXPECT_THAT([&] { return match->gamesPlayed(); }, refusal);
    EXPECT_TRUE(reopen()->initialized());
}

TEST_F(ScoringTest, ADamagedMatchIsReportedAndDropped) {
    // Each entry spoils one key of an otherwise sound match. Among them are unknown players,
    // values of the wrong type or out of range, an end flag on an unfinished match, and games that
    // follow an undecided one.
    const std::vector<std::pair<const char*, const char*>> damages{
        {"p1ID", R"("nobody")"},
        {"r2ID", "5"},
        {"fsIdx", "3"},
        {"nSetsToWin", "0"},
        {"letCount", R"("one")"},
        {"mEnd", "true"},
        {"_sets", "[]"},
        {"_sets", "[4]"},
        {"_sets", "[{}, {}]"},
        {"_sets", R"([{"gms": [{"s1": 2147483647, "s2": 2147483647}]}])"},
        {"_sets", R"([{"gms": [{"s1": 1}, {"s1": 1}]}])"},
        {"_sets", R"([{"mgtw": 1, "itb": true, "gms": [{"s1": 4}, {"s1": 4}, {"s1": 4}]}])"},
    };
    for (const auto& [key, json] : damages) {
        newMatch()->saveData();
        DataStorage store("match");
        store.remove(key);
        store.set(key, platform::fromJson(json));

        testing::internal::CaptureStderr();
        EXPECT_FALSE(TMatch("match").initialized()) << key << " = " << json;
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("damaged"));
        // The damaged data is also removed from the store, so the warning does not come back on
        // the next opening.
        EXPECT_FALSE(store.has("_sets"));
    }
}

TEST_F(ScoringTest, AStoredMatchWinsOverNewPicks) {
    const auto splitScreen = [](const char* player, const char* racket) {
        return TennisLevelSettings::getLevelSettings("ssmp_mt", 0, 1, 0, player, "pm28", racket)->match;
    };
    auto match = splitScreen("pf04", "player_racket3");
    // This mode has player 2 serve first and plays to three sets.
    EXPECT_EQ(match->currentServicePlayer(), PlayerIdx::PLAYER2);
    EXPECT_EQ(match->minSetsToWin(), 3);
    match->saveData();

    restart();
    match = splitScreen("pm01", "player_racket9");
    // The second set of picks is ignored because a match is already stored for this mode.
    EXPECT_EQ(match->player1ID(), "pf04");
    EXPECT_EQ(match->racket1ID(), "player_racket3");
    EXPECT_EQ(TennisLevelSettings::getLevelSettings()->match->player1ID(), "pm28");
    // The match of this mode stays uninitialized when the settings are fetched with nothing but
    // the mode's name.
    EXPECT_FALSE(TennisLevelSettings::getLevelSettings("wifimp_mt")->match->initialized());
}

} // namespace
} // namespace tennis
