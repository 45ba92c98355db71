/*
 * Covers the career data that outlasts a session: the cup, the match history, the rackets, the
 * coins and statistics, and the achievements. The fixtures repeat the application's start-up on a
 * real store, so a restart followed by another start shows what was actually saved. Cups are
 * played through strings of wins and losses and judged by their bracket and final place. Because
 * the start-up installs new objects, references taken before a restart have to be fetched again
 * afterwards. Two smaller tests stand apart, one on the set scores of a cup match and one on the
 * pictures and sounds of the rackets.
 */
#include "platform/audio/SoundManager.h"
#include "platform/core/Json.h"
#include "platform/core/Random.h"
#include "ruze/Game.h"
#include "sport/gameSetup/PlayerPresets.h"
#include "support/SportTest.h"
#include "support/StorageTest.h"
#include "tennis/gameData/TennisAchievements.h"
#include "tennis/gameData/TennisUserData.h"
#include "tennis/gameSetup/RacketPresets.h"
#include "tennis/gameSetup/RacketStats.h"
#include "tennis/gameSetup/TCup.h"
#include "tennis/gameSetup/TMatchHistory.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace tennis {
namespace {

using ruze::DataStorage;
using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr const char* HUMAN = "pf13";

class CareerTest : public support::StorageTest {
protected:
    CareerTest() { start(); }

    /// The application's start-up, as far as saved data goes.
    static void start() {
        // The user data is installed before the things built on it. Rackets and players come
        // before the saved cup, since a cup that names an unknown player has to be recognised and
        // dropped on loading.
        ruze::Game::setUserData(make<TennisUserData>("KRV", "default"));
        RacketPresets::initRackets();
        sport::PlayerPresets::initPlayers();
        TCup::loadSavedCup();
        ruze::Game::setAchievementsManager(make<ruze::AchievementManager>());
        TennisAchievements::initAchievements();
    }
    void startAgain() {
        restart();
        start();
    }
    /// Starts again on an empty save.
    void startAfresh() {
        // The save file is removed between close() and open(), so it is not in use when it goes
        // and the new session starts without it.
        close();
        std::filesystem::remove(dataFolder() / platform::SaveFile::FILE_NAME);
        open();
        start();
    }
    static std::vector<std::string> unlockedAchievements() {
        std::vector<std::string> ids;
        for (const auto& unlocked : ruze::Game::achievementsManager()->unlockedAchievements())
            ids.push_back(unlocked->ID());
        return ids;
    }
};

class CupTest : public CareerTest {
protected:
    static TCup& cup() { return *TCup::currentCup(); }
    static void startCup(const char* type = TCup::CUP_8_PLAYERS, int opponents = 7) {
        TCup::deleteCurrentCup();
        // The human is left out of the draw and then put in front, so 7 opponents make the 8
        // players of the smaller cup.
        auto players = TCup::pickRandomPlayers("FEMALE", opponents, HUMAN);
        players.insert(players.begin(), HUMAN);
        // The new cup has to be made current before it is initialized, because cup() dereferences
        // the current one.
        TCup::setCurrentCup(make<TCup>());
        cup().initializeCup(type, 2, 6, players, HUMAN, "player_racket2");
    }
    /// Each character is a match that the human wins ('W') or loses.
    static void play(std::string_view results) {
        for (const char result : results) {
            // A failed assertion here leaves play() but not the test that called it.
            ASSERT_EQ(cup().getCupPosition(), TCup::POSITION_RUNNING);
            // The argument names the player who gives up. The human is player 2 in the match being
            // played, so a win means that player 1 surrenders.
            cup().currentMatch()->completeBySurrender(result == 'W' ? PlayerIdx::PLAYER1 : PlayerIdx::PLAYER2);
            // Carries the result into the bracket. It has to run before the next character, which
            // needs the following match to be current.
            cup().updateDataAfterMatch();
        }
    }
    // Joins the text of all matches, so that two states of the cup can be compared as a whole.
    static std::string bracket() {
        std::string text;
        for (const auto& match : cup().matches()) text += match->toString();
        return text;
    }
};

TEST_F(CupTest, OpponentsAreDrawnOnceEachFromTheGroup) {
    // The group has 31 players besides the human. Asking for 31 and for 32 therefore gives the
    // same people, but in a different order, and the larger request still returns 31.
    const auto drawn = TCup::pickRandomPlayers("FEMALE", 31, HUMAN);
    const auto all = TCup::pickRandomPlayers("FEMALE", 32, HUMAN);
    EXPECT_EQ(std::set(drawn.begin(), drawn.end()), std::set(all.begin(), all.end()));
    EXPECT_NE(drawn, all);
    EXPECT_THAT(all, testing::AllOf(testing::SizeIs(31), testing::Each(testing::StartsWith("pf"))));
    EXPECT_EQ(all.front(), "pf04");
    // Six opponents and the human make seven players, one short of the eight needed.
    EXPECT_THAT([] { startCup(TCup::CUP_8_PLAYERS, 6); },
                testing::ThrowsMessage<ArgumentError>(
                    testing::StrEq("Not enough players passed in parameter to create 8 Player Cup")));
}

TEST_F(CupTest, EveryPathEndsInItsPlace) {
    struct Case {
        const char* results;
        int place;
        std::vector<std::string> achievements;
    };
    // Losing the first match ends the cup without a place, which is reported as -1. Losing the
    // second leads to a match for third place, so "WLW" ends third and "WLL" fourth, while "WWL"
    // loses the final.
    for (const Case& c :
         {Case{"L", -1, {"ROOKIE"}}, Case{"WWW", 1, {"ROOKIE", "GOLDCUP"}}, Case{"WWL", 2, {"ROOKIE", "SILVERCUP"}},
          Case{"WLW", 3, {"ROOKIE", "BRONZECUP"}}, Case{"WLL", 4, {"ROOKIE", "POTATOCUP"}}}) {
        SCOPED_TRACE(c.results);
        // Without an empty save, the achievements of the previous case would still be unlocked and
        // would show up in the list.
        startAfresh();
        startCup();
        play(c.results);
        EXPECT_EQ(cup().getCupPosition(), c.place);
        EXPECT_THAT(unlockedAchievements(), ElementsAreArray(c.achievements));
        EXPECT_EQ(TennisUserData::current().globalStats().getInt("nOfCups"), c.place > 0 ? 1 : 0);
        // This holds for "L" as well: the matches that the human no longer takes part in are
        // decided too.
        for (const auto& match : cup().matches()) EXPECT_TRUE(match->winner()) << match->toString();
        // A cup that has ended refuses a further update.
        EXPECT_THROW(cup().updateDataAfterMatch(), Error);

        startAgain();
        EXPECT_EQ(cup().getCupPosition(), c.place);
    }
}

TEST_F(CupTest, SixteenPlayersTakeARoundMore) {
    startCup(TCup::CUP_16_PLAYERS, 15);
    // The rounds have 8, 4, 2 and 1 matches, which makes 15, and the match for third place is the
    // sixteenth.
    EXPECT_EQ(cup().matches().size(), 16U);
    // Two wins reach the semi-final, the loss there leads to the match for third place, and the
    // last win takes it.
    play("WWLW");
    EXPECT_EQ(cup().getMatch("_m_l3_1")->winner(), HUMAN);
    EXPECT_EQ(cup().getCupPosition(), 3);
}

TEST_F(CupTest, ACupResumesInMidMatchUntilItIsDeleted) {
    startCup();
    play("W");
    // In the bracket the human is the first player, unlike in the match being played, so the two
    // sets won appear as player 1's scores.
    EXPECT_THAT(cup().matches().front()->player1Scores(), ElementsAre(6, 6));
    // No save is requested after these two changes, yet both must be there after the restart.
    cup().currentMatch()->currentSet()->currentGame()->setP2Score(2);
    cup().setRacketID("player_racket7");
    const std::string before = bracket();

    startAgain();
    EXPECT_EQ(bracket(), before);
    // Fetched after the restart, because the start-up has built a new cup and a new match.
    TMatch& match = *cup().currentMatch();
    // The opponent in the second round is the winner of the neighbouring first-round match.
    EXPECT_EQ(match.player1ID(), cup().getMatch("_m_l0_1")->winner());
    EXPECT_EQ(match.racket2ID(), "player_racket7");
    EXPECT_TRUE(match.currentSet()->isTieBreak());
    EXPECT_EQ(match.currentSet()->currentGame()->p2Score(), 2);

    TCup::deleteCurrentCup();
    startAgain();
    EXPECT_EQ(TCup::currentCup(), nullptr);
    // Deleting the cup must also remove the stored match, or the next one under this ID would pick
    // up its old scores.
    EXPECT_FALSE(TMatch("_TCup_match").initialized());
}

TEST_F(CupTest, ADamagedCupIsDroppedAndPurchasesStay) {
    // Bought before the damage is done, so the check after the loop shows that dropping a cup
    // leaves the rackets alone.
    RacketPresets::getRacket("player_racket5")->setLocked(false);
    // Each entry is valid JSON that contradicts the rest of the cup. Among them are a human who is
    // not one of the players, a list that is too short, an unknown player, score lists of unequal
    // length, and a result in a later round whose earlier rounds have none.
    const std::vector<std::pair<const char*, const char*>> damages{
        {"_player", R"("pm01")"},
        {"_players", R"(["pf13", "pf01"])"},
        {"_players", R"(["pf13", "pf01", "pf02", "pf03", "pf04", "pf05", "pf06", "nobody"])"},
        {"_cup_type", R"("cup3p")"},
        {"_nof_games", "0"},
        {"_matches", "null"},
        {"_matches", R"({"_m_l0_0": {"s1": [6], "s2": []}})"},
        {"_matches", R"({"_m_l0_0": {"s1": [6, 6], "s2": [0, 0]}})"},
        {"_matches", R"({"_m_l2_0": {"s1": [6, 6], "s2": [0, 0]}})"},
    };
    for (const auto& [key, json] : damages) {
        startCup();
        {
            // The inner block closes this store before the restart, so the new session reads the
            // altered value from the save.
            DataStorage store(TCup::DEFAULT_ID);
            store.remove(key);
            store.set(key, platform::fromJson(json));
            store.flushData();
        }
        // Capturing starts just before the restart and ends right after it, so the warning must
        // come from loading the cup. A second capture could not begin while this one is still
        // open.
        testing::internal::CaptureStderr();
        startAgain();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("damaged"));
        EXPECT_EQ(TCup::currentCup(), nullptr) << key << " = " << json;
    }
    EXPECT_FALSE(RacketPresets::getRacket("player_racket5")->locked());
}

TEST_F(CupTest, ALostMatchStartsAgainInItsCup) {
    startCup();
    play("W");
    const std::string opponent = cup().currentMatch()->player1ID();
    // Wipes the match but not the cup. The cup still knows who is to play, so it sets up the same
    // pairing again and can be won from there.
    cup().currentMatch()->clearData();
    startAgain();
    EXPECT_EQ(cup().currentMatch()->player1ID(), opponent);
    play("WW");
    EXPECT_EQ(cup().getCupPosition(), 1);
}

TEST(CupMatch, IsDecidedBySets) {
    TCupMatch match("m", 2, 6, "a", "b");
    // The sets go 7:6, 6:7 and 7:5. At the start of each turn nobody has two sets yet, so there is
    // no winner until the third has been entered.
    for (const auto& [set, a, b] : {std::array{0, 7, 6}, {1, 6, 7}, {2, 7, 5}}) {
        EXPECT_FALSE(match.winner());
        // Names player "a" but stores the score of the other side, which is "b".
        match.setOpponentPlayerScore("a", set, b);
        match.setPlayerScore("a", set, a);
    }
    EXPECT_EQ(match.looser(), "b");
    EXPECT_EQ(match.getOpponentScore("b", 1), 6);
    EXPECT_EQ(match.getPlayerScore("a", 3), TCupMatch::NO_SCORE);

    // The fixed seed makes the simulated scores repeatable, and 200 rounds leave room for each
    // possible result to turn up.
    platform::Random::seed(1);
    std::set<std::pair<int, int>> simulatedSets;
    for (int round = 0; round < 200; ++round) {
        match.resetScore();
        match.generateMatchScore();
        EXPECT_LE(match.player1Scores().size(), 3U);
        // Sorting the two scores puts the loser's first, so 6:3 and 3:6 count as the same result.
        simulatedSets.insert(std::minmax(match.player1Scores()[0], match.player2Scores()[0]));
    }
    // Simulated sets end between 6:0 and 6:4. Results with 7 games do not occur.
    EXPECT_EQ(simulatedSets, (std::set<std::pair<int, int>>{{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 6}}));
}

TEST_F(CupTest, TheHistoryKeepsTheLastThreeMatches) {
    // With no matches recorded there is no ratio to compute, and -1 says so.
    EXPECT_EQ(TMatchHistory::getInstance().getGameWinningRatio(), -1);
    EXPECT_THROW(make<TMatchHistory>(), Error);
    for (const auto& [won, lost] : {std::pair{12, 7}, {9, 12}, {12, 4}})
        TMatchHistory::getInstance().addNewEntry(TMatchStats{.gamesWon = won, .gamesLost = lost});
    // The games won are 12 + 9 + 12 = 33, out of 19 + 21 + 16 = 56 played.
    EXPECT_DOUBLE_EQ(TMatchHistory::getInstance().getGameWinningRatio(), 33.0 / 56);

    startCup();
    cup().currentMatch()->completeBySurrender(PlayerIdx::PLAYER1);
    TMatchHistory::getInstance().addNewEntry(TMatchStats::getWrittenStats(*cup().currentMatch(), HUMAN));
    startAgain();
    // The new 12:0 pushes out the oldest entry, 12:7. That leaves 9 + 12 + 12 = 33 games won out
    // of 21 + 16 + 12 = 49.
    EXPECT_DOUBLE_EQ(TMatchHistory::getInstance().getGameWinningRatio(), 33.0 / 49);
    EXPECT_EQ(TMatchHistory::getInstance().matches().back(),
              (TMatchStats{.setsWon = 2, .gamesWon = 12, .matchWon = true}));
}

TEST_F(CareerTest, RacketsAndTheirStepsAreKept) {
    EXPECT_EQ(RacketPresets::getNumOfUnlockedRackets(), 1);
    RacketPresets::getRacket("player_racket5")->setLocked(false);
    Racket::getRacketStats("player_racket22")->setStrengthUpgrades(1);
    Racket::getRacketStats("player_racket22")->setCoinUpgrades(3);

    startAgain();
    EXPECT_FALSE(RacketPresets::getRacket("player_racket5")->locked());
    EXPECT_TRUE(RacketPresets::getRacket("player_racket22")->locked());
    const auto bonuses = [](const Ref<RacketStats>& stats) {
        return std::array{stats->strengthBonus(), stats->speedBonus(), stats->jumpBonus(), stats->coinBonus()};
    };
    EXPECT_THAT(bonuses(RacketStats::getNotUpgradedRacketStats("player_racket22")), ElementsAre(0, 0, 0, 0));
    // The cached stats carry the saved steps: one strength step gives a bonus of 12, and three
    // coin steps give 3.
    EXPECT_THAT(bonuses(RacketStats::getCachedRacketStats("player_racket22")), ElementsAre(12, 0, 0, 3));
    EXPECT_THAT(bonuses(RacketStats::getFullyUpgradedRacketStats("player_racket2")), ElementsAre(4, 12, 4, 3));
    // Stats constructed directly start without upgrades, even though steps are saved for this
    // racket.
    EXPECT_THAT(bonuses(make<RacketStats>("player_racket22")), ElementsAre(0, 0, 0, 0));
}

TEST_F(CareerTest, TheCatalogueWrapsRound) {
    EXPECT_EQ(RacketPresets::getNextRacket("player_racket24"), "player_racket");
    EXPECT_EQ(RacketPresets::getPreviousRacket("player_racket"), "player_racket24");
    // An unknown ID is treated like the first racket: the next one is player_racket1 and the
    // previous one is the last in the list. Looking it up directly gives null.
    EXPECT_EQ(RacketPresets::getNextRacket("spoon"), "player_racket1");
    EXPECT_EQ(RacketPresets::getPreviousRacket("spoon"), "player_racket24");
    EXPECT_EQ(RacketPresets::getRacket("spoon"), nullptr);
    EXPECT_EQ(RacketPresets::getRacketName("player_racket4"), "bone");
}

TEST_F(CareerTest, TheRacketsAreDrawnForTheComputerWithEqualChance) {
    platform::Random::seed(7);
    std::map<std::string, int> draws;
    // That is 10,000 draws, or 400 expected for each of the 25 rackets. The standard deviation is
    // about 20, so the limits of 320 and 480 lie some four deviations away, and the seed keeps the
    // outcome the same in each run.
    for (int draw = 0; draw < 25 * 400; ++draw) ++draws[RacketPresets::getRandomRacketID()];
    EXPECT_EQ(draws.size(), 25U);
    for (const auto& [id, count] : draws) EXPECT_THAT(count, testing::AllOf(testing::Gt(320), testing::Lt(480))) << id;
}

TEST_F(CareerTest, TheTennisKeysReadTheirDefaultsAndOnlyAFlushKeepsThem) {
    const std::pair<const char*, const char*> picks[] = {
        {"malePlayer", "pm28"},         {"femalePlayer", "pf13"},      {"spPlayer", "pm28"},
        {"mp_player1ID", "pm28"},       {"spRacket", "player_racket"}, {"mp1Racket", "player_racket"},
        {"mp2Racket", "player_racket"},
    };
    const char* const counters[] = {"oFrozen",     "oBGummed",      "oSlimmed",      "oGypsed",      "oWinded",
                                    "colCoins",    "colBBall",      "colStrength",   "colJump",      "colSpeed",
                                    "goldCupsWon", "silverCupsWon", "bronzeCupsWon", "potatoCupsWon"};
    // A pointer and not a reference, because each start() installs new user data and the pointer
    // must then be set again.
    TennisUserData* data = &TennisUserData::current();
    for (const auto& [key, id] : picks) EXPECT_EQ(data->commonData().getString(key), id) << key;
    for (const char* counter : counters) EXPECT_EQ(data->globalStats().getInt(counter), 0) << counter;
    EXPECT_TRUE(data->cupStats().get("cupsWonPerPlayer").isMap());
    EXPECT_EQ(data->cupStats().get("cupsWonPerPlayer").size(), 0U);

    // Looked up, never filled: nothing of it reaches the disk. Coins counted without a flush are lost.
    EXPECT_TRUE(data->getRacketDataObject("player_racket9").isMap());
    data->saveRacketData();
    data->addEarnedCoins(20, false);
    restart();
    // Read between restart() and start(), so the keys are those on disk, before new user data is
    // set up.
    EXPECT_THAT(DataStorage("KRV.default._un_rck").keys(), testing::IsEmpty());
    start();
    data = &TennisUserData::current();
    EXPECT_EQ(data->globalStats().getInt("coinsEarned"), 0);

    // The whole user data's flush takes the rackets and the counters along.
    data->getRacketDataObject("player_racket9").set("speed", 1);
    data->globalStats().increment("oFrozen");
    data->addEarnedCoins(20, false);
    data->flushData();
    restart();
    EXPECT_THAT(DataStorage("KRV.default._un_rck").keys(), ElementsAre("player_racket9"));
    start();
    data = &TennisUserData::current();
    EXPECT_EQ(data->globalStats().getInt("oFrozen"), 1);
    EXPECT_EQ(data->globalStats().getInt("coinsEarned"), 20);
}

TEST_F(CareerTest, EveryAchievementWatchesAStatisticThatExists) {
    const auto& achievements = ruze::Game::achievementsManager()->achievements();
    EXPECT_EQ(achievements.size(), 22U);
    for (const auto& achievement : achievements) EXPECT_EQ(achievement->getUnlockedRatio(), 0) << achievement->ID();

    TennisUserData::current().addSpentCoins(10000, true);
    // These coins are not flushed, so the restart loses them and the list below must show no
    // achievement for earning them.
    TennisUserData::current().addEarnedCoins(10000, false);
    startAgain();
    // Set after the restart because it is not flushed either. The two check() calls then cover the
    // two groups that the expected achievements are looked for in.
    TennisUserData::current().globalStats().set("fbVisited", true);
    TennisAchievements::check(ruze::AchievementManager::GLOBAL_1S_TIMER_GROUP);
    TennisAchievements::check(TennisAchievements::CUSTOM_ON_DEMAND_CHECK);
    EXPECT_THAT(unlockedAchievements(), ElementsAre("SHOPPING_FEVER", "FACEBOOK_FAN"));
}

// Runs on the fixture that provides the engine with its textures and sounds, and supplies the
// tennis user data in place of the general one.
class RacketAssetsTest : public support::SportTest {
    Ref<sport::UserData> createUserData() override { return make<TennisUserData>("KRV", "default"); }
};

TEST_F(RacketAssetsTest, EveryRacketHasItsPictureAndSounds) {
    RacketPresets::initRackets();
    EXPECT_EQ(RacketPresets::list().size(), 25U);
    // Goes through the whole catalogue, so a racket added without its picture or one of its three
    // sounds fails here by name.
    for (const std::string& id : RacketPresets::list()) {
        const Racket& racket = *RacketPresets::getRacket(id);
        EXPECT_TRUE(ruze::AAssets::getTexture(racket.textureName())) << id;
        for (const std::string& sound : {racket.smashSoundName(), racket.lobSoundName(), racket.swingSoundName()})
            EXPECT_TRUE(engine().sound().getSound(sound)) << sound;
    }
}

} // namespace
} // namespace tennis
