/*
 * Drives the stored user data, the wallet, the roster pickers and the speeds worked out from
 * player stats, and then the level settings. The fixture makes a user current and fills the roster
 * before each test body. Storage tests change or damage values, call restart() and then start(),
 * and read the values back through the same classes. The LevelSettings tests at the end use no
 * storage and no fixture.
 */
#include "ruze/Game.h"
#include "sport/gameData/Currency.h"
#include "sport/gameData/UserData.h"
#include "sport/gameSetup/PlayerPresets.h"
#include "sport/gameSetup/PlayerSetup.h"
#include "sport/level/LevelSettings.h"
#include "support/StorageTest.h"

#include <gmock/gmock.h>

#include <limits>

namespace sport {
namespace {

using ruze::DataStorage;
using testing::DoubleEq;
using testing::ElementsAre;
using testing::Pair;

class GameDataTest : public support::StorageTest {
protected:
    // Each test body begins with the default user signed in and the roster filled.
    GameDataTest() { start(); }

    // Makes the user current before the roster is filled, because the locks and bonuses of the
    // players are kept per user. A second call with another id switches users within the same run.
    static void start(const char* userID = "default") {
        ruze::Game::setUserData(make<UserData>("KRV", userID));
        PlayerPresets::initPlayers();
    }
    // The order is strength, stride, jump height, and the expected triples below follow it.
    static std::vector<double> speedsOf(const PlayerSetup& setup) {
        return {setup.hitStrength(), setup.strideMaxVelocity(), setup.jumpHeight()};
    }
};

TEST_F(GameDataTest, PurchasesSurviveARestartWithoutAFurtherFlush) {
    PlayerPresets::getPlayer("pm22")->setLocked(false);
    for (const auto stat : {PlayerStat::STRENGTH, PlayerStat::SPEED, PlayerStat::JUMP})
        PlayerSetup::getPlayerSetupCached("pm22")->setBonus(stat, 100);
    Currency::getInstance().addCoins(-500);
    UserData::current().setBonusAmount(UserDataBonusPID::ANTIFREEZE, 2);
    UserData::current().setSavedSPControlsLayout("layout_3");

    restart();
    // Just the changed player has an entry; the rest of the roster is not written.
    EXPECT_THAT(DataStorage("KRV.default._un_pls").keys(), ElementsAre("pm22"));
    start();
    EXPECT_FALSE(PlayerPresets::getPlayer("pm22")->locked());
    EXPECT_EQ(PlayerPresets::getNumOfUnlockedPlayers(), 1);
    EXPECT_THAT(speedsOf(*Player::getPlayerStats("pm22")), ElementsAre(299, 125, DoubleEq(361.4)));
    // A new wallet holds 10000 coins, so taking 500 leaves 9500.
    EXPECT_EQ(Currency::getInstance().coins(), 9500);
    EXPECT_EQ(UserData::current().savedSPControlsLayout(), "layout_3");

    // Unlocked players and the layout belong to one user and start afresh for another. Bonus
    // amounts sit in a store without a user id in its name, so the 2 is still there.
    start("someone else");
    EXPECT_EQ(PlayerPresets::getNumOfUnlockedPlayers(), 0);
    EXPECT_EQ(UserData::current().savedSPControlsLayout(), "layout1");
    EXPECT_EQ(UserData::current().getBonusAmount(UserDataBonusPID::ANTIFREEZE), 2);
}

TEST_F(GameDataTest, DamagedValuesFallBackAndTheRestIsKept) {
    // Writes entries straight into a store, behind the classes that own it. Type verification has
    // to be off for values of the wrong type to be accepted, and the flush makes them outlive the
    // restart.
    const auto damage = [](const char* storeID, const Value& entries) {
        DataStorage store(storeID);
        store.setTypeVerification(false);
        for (const auto& [key, value] : entries.asMap()) store.set(key, value);
        store.flushData();
    };
    // One bad value must not spoil its neighbour: the coins fall back to 10000, while the diamonds
    // keep the stored 7.
    damage("_Crc", Value::map({{"_cs", "rich"}, {"_ds", 7}}));
    damage("_bItms", Value::map({{"aAll", nullptr}}));
    damage("KRV.default._common", Value::map({{"spctrl_layout", 4}, {"mp_player1ID", "nobody"}, {"mp_player2ID", ""}}));
    // Damage is handled at two depths. The whole entry of pf13 has the wrong type, so that player
    // counts as locked. In pf04 just jumpBonus is bad and becomes 0, while speedBonus stays 20.
    damage("KRV.default._un_pls",
           Value::map({{"pf13", "bought"},
                       {"pf04", Value::map({{"locked", false}, {"jumpBonus", "high"}, {"speedBonus", 20}})}}));
    restart();
    start();

    EXPECT_EQ(Currency::getInstance().coins(), 10000);
    EXPECT_EQ(Currency::getInstance().diamond(), 7);
    EXPECT_EQ(UserData::current().getBonusAmount("aAll"), 3);
    EXPECT_EQ(UserData::current().savedSPControlsLayout(), "layout1");
    EXPECT_EQ(UserData::current().savedMPPlayer1ID(), "pm28");
    EXPECT_EQ(UserData::current().savedMPPlayer2ID(), "pf04");
    EXPECT_TRUE(PlayerPresets::getPlayer("pf13")->locked());
    EXPECT_EQ(Player::getPlayerStats("pf04")->jumpBonus(), 0);
    EXPECT_EQ(Player::getPlayerStats("pf04")->speedBonus(), 20);
    // Unlocking has to write over the damaged entry, so the old text there must not get in the
    // way.
    EXPECT_NO_THROW(PlayerPresets::getPlayer("pf13")->setLocked(false));
}

TEST_F(GameDataTest, TheWalletAnnouncesEveryChangeAndNeverWraps) {
    constexpr int MOST = std::numeric_limits<int>::max();
    Currency& wallet = Currency::getInstance();
    std::vector<std::pair<int, int>> changes;
    // The listener gets the new total and the difference that was really applied.
    wallet.onCoinsChanged_Sig.add([&](int coins, int difference) { changes.emplace_back(coins, difference); });
    wallet.setCoins(9500);
    wallet.setCoins(9500);
    wallet.addDiamonds(5);
    wallet.addCoins(MOST);
    // Setting the same amount again still announces a difference of 0. Adding the largest int to
    // 9500 stops at that largest int, so the difference is MOST - 9500 and not MOST. The diamonds
    // do not show up here.
    EXPECT_THAT(changes, ElementsAre(Pair(9500, -500), Pair(9500, 0), Pair(MOST, MOST - 9500)));
    EXPECT_EQ(wallet.diamond(), 25);
}

TEST_F(GameDataTest, ThePickersWalkRoundTheRoster) {
    using P = PlayerPresets;
    EXPECT_EQ(P::getNextPlayerFromGroup("pf13"), "pm28");
    EXPECT_EQ(P::getNextPlayerFromGroup("pf13", "MALE"), "pm24");
    EXPECT_EQ(P::getNextPlayerFromGroup("pf13", "MALE", false), "pm28");
    EXPECT_EQ(P::getPrevPlayerFromGroup("pf13", "FEMALE", false), "pf18");
    // A step on from pm22 arrives at pf13, and a step back from an unknown id gives pm22 instead
    // of failing.
    EXPECT_EQ(P::getNextPlayerFromGroup("pm22"), "pf13");
    EXPECT_EQ(P::getPrevPlayerFromGroup("nobody"), "pm22");

    // Nobody is unlocked yet, and the picker still answers with a roster id.
    EXPECT_EQ(P::getNextUnlockedPlayer("pf01", "FEMALE"), "pm28");
    for (const char* id : {"pm28", "pf01", "pm05"}) P::getPlayer(id)->setLocked(false);
    // pf01 is now the one unlocked player of its group, so the walk comes back to where it began.
    EXPECT_EQ(P::getNextUnlockedPlayer("pf01", "FEMALE"), "pf01");
    EXPECT_EQ(P::getPrevUnlockedPlayer("pf01"), "pm05");
    EXPECT_EQ(P::getPrevUnlockedPlayer("pf01", "", false), "pm28");
}

TEST_F(GameDataTest, SpeedsFollowTheStats) {
    EXPECT_THAT(speedsOf(PlayerSetup()), ElementsAre(0, 100, 225));
    EXPECT_THAT(speedsOf(*PlayerSetup::getPlayerSetupCopy("nobody")), ElementsAre(250, 85, 270));

    // The copy has its own stats: the changes below must not reach the cached setup, which keeps
    // 232, 62.5 and 189.
    const auto copy = PlayerSetup::getPlayerSetupCopy("pm28");
    copy->setStrengthHandicap(50);
    // Repeating the handicap must not add up: 50 percent of 232 is 116, and a second cut would
    // give 58.
    copy->setStrengthHandicap(50);
    copy->setSpeedBasic(-20);
    EXPECT_THAT(speedsOf(*copy), ElementsAre(116, 50, 189));
    EXPECT_THAT(speedsOf(*PlayerSetup::getPlayerSetupCached("pm28")), ElementsAre(232, 62.5, 189));
    // Both calls return the same object, so a bonus set through one is seen through the other.
    EXPECT_EQ(PlayerSetup::getPlayerSetupCached("pm28"), Player::getPlayerStats("pm28"));

    copy->setStrengthBonus(10);
    // The new bonus has strength worked out again from the stats, which drops the handicap: 236
    // lies above the full 232, not near 116.
    EXPECT_EQ(copy->hitStrength(), 236);
}

TEST(LevelSettings, FollowTheMatchType) {
    struct Case {
        const char* type;
        bool spectators;
        bool overtime;
        bool cup;
    };
    // An unknown type still yields a settings object, with all three answers false.
    for (const Case& c : {Case{"cup_mt_gr", true, false, true}, Case{"cup_mt_ko", true, true, true},
                          Case{"ssmp_mt", true, true, false}, Case{"unheard of", false, false, false}}) {
        const auto settings = LevelSettings::getLevelSettings(c.type);
        EXPECT_THAT((std::array{settings->showSpectators, settings->drawNotAllowed, settings->isCupMatch()}),
                    ElementsAre(c.spectators, c.overtime, c.cup))
            << c.type;
    }
}

TEST(LevelSettings, ControlKindsHaveTheirChannels) {
    // Maps a control kind to the channels of player 1 and player 2. Kind 1 puts both on channel 1,
    // and kinds 2 and 3 share one pair. Kind 9 stands for an unknown value, which is turned into
    // AI.
    const std::map<int, std::pair<int, int>> channels{{0, {2, 2}}, {1, {1, 1}}, {2, {3, 4}}, {3, {3, 4}}, {9, {3, 2}}};
    for (const auto& [kind, expected] : channels)
        EXPECT_EQ(std::pair(PlayerControls::ofPlayer1(kind).channel, PlayerControls::ofPlayer2(kind).channel),
                  expected);
    EXPECT_EQ(PlayerControls::ofPlayer1(9).kind, PlayerControls::AI);
}

} // namespace
} // namespace sport
