/*
 * Describes the achievements in a constant table and turns each row into an object that the game's
 * manager can check. A row ties a statistic to a target and to the group in which it is checked.
 * After initAchievements() has registered them, code that changes a statistic calls check() with
 * the matching group, as the effect receiver does after raising a counter. The global statistics
 * must exist before registration, because each requirement is bound to that store.
 */
#include "tennis/gameData/TennisAchievements.h"

#include "ruze/Game.h"
#include "ruze/unlockables/Achievement.h"
#include "ruze/unlockables/Requirement.h"
#include "tennis/gameData/AchievementIDs.h"
#include "tennis/gameData/TennisUserData.h"

namespace tennis {
namespace {

using ruze::AchievementManager;
using sport::UserDataGlobalPID;

// One achievement. The id does double duty: it names the achievement in the manager and completes
// the settings keys of both online ids.
struct Row {
    const char* id;
    const char* title;
    const char* description;
    const char* statistic;
    /// The count to reach, or `FLAG_SET`.
    std::optional<int> target;
    // Must be the group that is checked where the statistic changes; in another group a reached
    // target would go unnoticed at that moment.
    int checkGroup;
};

constexpr std::nullopt_t FLAG_SET = std::nullopt;
constexpr int AFTER_COLLECTIBLE = TennisAchievements::AFTER_COLLECTIBLE_CHECK;
constexpr int AFTER_MATCH = TennisAchievements::AFTER_MATCH_CHECK;
constexpr int ON_DEMAND = TennisAchievements::CUSTOM_ON_DEMAND_CHECK;
// For coin totals, which earnCoins() and spendCoins() change without calling check() themselves.
constexpr int EVERY_SECOND = AchievementManager::GLOBAL_1S_TIMER_GROUP;

// Rows may share a statistic: goldCupsWon serves ACH_GOLDCUP with a target of 1 and
// ACH_CUP_COLLECTOR with 10. The array's size follows from the rows, so a new one needs no count
// changed here.
constexpr auto TABLE = std::to_array<Row>({
    {AchievementIDs::ACH_GOLDCUP, "Gold Cup", "Win gold cup", TUserDataGlobalPID::goldCupsWon, 1, AFTER_MATCH},
    {AchievementIDs::ACH_SILVERCUP, "Silver Cup", "Win silver cup", TUserDataGlobalPID::silverCupsWon, 1, AFTER_MATCH},
    {AchievementIDs::ACH_BRONZECUP, "Bronze Cup", "Win bronze cup", TUserDataGlobalPID::bronzeCupsWon, 1, AFTER_MATCH},
    {AchievementIDs::ACH_POTATOCUP, "Potato Cup", "End cup at 4th place", TUserDataGlobalPID::potatoCupsWon, 1,
     AFTER_MATCH},
    {AchievementIDs::ACH_CUP_COLLECTOR, "Cup Collector", "Win 10 cups", TUserDataGlobalPID::goldCupsWon, 10,
     AFTER_MATCH},
    {AchievementIDs::ACH_ROOKIE, "Rookie", "Win one match", UserDataGlobalPID::spMatchesPlayed, 1, AFTER_MATCH},
    {AchievementIDs::ACH_GYPSUMED, "Mummy", "Put opponent in gypsum 100 times", TUserDataGlobalPID::opponentGypsumed,
     100, AFTER_COLLECTIBLE},
    {AchievementIDs::ACH_STICKY_SITUATION, "Sticky situation", "Put opponent in bubblegum 100 times",
     TUserDataGlobalPID::opponentBubbleGummed, 100, AFTER_COLLECTIBLE},
    {AchievementIDs::ACH_SLIME_WARS, "Slime Wars", "Put slime on your opponent 100 times",
     TUserDataGlobalPID::opponentSlimmed, 100, AFTER_COLLECTIBLE},
    {AchievementIDs::ACH_FROSTY, "Frosty", "Freeze Opponent 100 times", TUserDataGlobalPID::opponentFrozen, 100,
     AFTER_COLLECTIBLE},
    {AchievementIDs::ACH_WINDY, "Windy", "Cause opponent flatulence 100 times", TUserDataGlobalPID::opponentWinded, 100,
     AFTER_COLLECTIBLE},
    {AchievementIDs::ACH_COIN_C, "Coin Collector", "Collect 100 cash power ups", TUserDataGlobalPID::collectedCoins,
     100, AFTER_COLLECTIBLE},
    {AchievementIDs::ACH_BIG_BALLS_C, "Big Balls", "Collect 100 big ball power ups",
     TUserDataGlobalPID::collectedBigBall, 100, AFTER_COLLECTIBLE},
    {AchievementIDs::ACH_STRENGTH_C, "Super strength", "Collect 100 strength power ups",
     TUserDataGlobalPID::collectedStrength, 100, AFTER_COLLECTIBLE},
    {AchievementIDs::ACH_JUMP_C, "Super jump", "Collect 100 jump power ups", TUserDataGlobalPID::collectedJump, 100,
     AFTER_COLLECTIBLE},
    {AchievementIDs::ACH_SPEED_C, "Super speed", "Collect 100 speed power ups", TUserDataGlobalPID::collectedSpeed, 100,
     AFTER_COLLECTIBLE},
    {AchievementIDs::ACH_PAYCHECK, "Paycheck", "Earn 10000 coins", UserDataGlobalPID::coinsEarned, 10000, EVERY_SECOND},
    {AchievementIDs::ACH_BUYING_FEVER, "Buying fever", "Spend 10000 coins", UserDataGlobalPID::coinsSpent, 10000,
     EVERY_SECOND},
    {AchievementIDs::ACH_FACEBOOK_FAN, "Facebook Fan", "Become our fan on Facebook", UserDataGlobalPID::fbPageVisited,
     FLAG_SET, ON_DEMAND},
    {AchievementIDs::MULTIPLAYER_MASTER, "Multiplayer Master", "Play 20 multiplayer matches",
     UserDataGlobalPID::mpMatchesPlayed, 20, AFTER_MATCH},
    {AchievementIDs::ACH_ZORAZARO, "Zorazaro", "Click on Zorazaro Logo", UserDataGlobalPID::zorazaroLogoClicked,
     FLAG_SET, ON_DEMAND},
    {AchievementIDs::ACH_SHARED_VICTORY, "Shared Victory", "Share your victory", UserDataGlobalPID::victoryShared,
     FLAG_SET, ON_DEMAND},
});

// Gives the achievement a single requirement. It receives the store's address and the key, not the
// present value, so the store must not be a temporary.
Ref<ruze::Achievement> makeAchievement(const Row& row, ruze::DataStorage& statistics) {
    const auto achievement = make<ruze::Achievement>(row.id, row.title, row.description);
    achievement->setAndroidID(AchievementIDs::androidID(row.id));
    achievement->setIosID(AchievementIDs::iosID(row.id));
    // A row with a number asks for at least that many, so 100 is met by 100 as well as 101. A flag
    // row asks whether the statistic is true, and the 0 passed below merely fills the place of the
    // count.
    const auto rule = row.target ? ruze::ActivationRule::GREATER_OR_EQUALS_TO : ruze::ActivationRule::IS_TRUE;
    achievement->addUnlockable(make<ruze::Requirement>(&statistics, row.statistic, rule, row.target.value_or(0)));
    return achievement;
}

} // namespace

// Builds new objects on each call, so a second call would hand the manager another set. A missing
// manager is an error here, whereas check() quietly does nothing.
void TennisAchievements::initAchievements() {
    AchievementManager* manager = ruze::Game::achievementsManager();
    if (!manager) throw Error("[TennisAchievements] the game has no achievement manager yet.");
    for (const Row& row : TABLE) {
        const auto achievement = makeAchievement(row, TennisUserData::current().globalStats());
        manager->addAchievement(achievement);
        // Each achievement joins two groups, the common one for locked achievements and the one
        // that its row names.
        manager->addToGroup(achievement, AchievementManager::ALL_LOCKED);
        manager->addToGroup(achievement, row.checkGroup);
    }
}

void TennisAchievements::check(int groupID) {
    if (AchievementManager* manager = ruze::Game::achievementsManager()) manager->checkAchievements(groupID);
}

} // namespace tennis
