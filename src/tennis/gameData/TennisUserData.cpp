/*
 * Extends the sport game's saved data with a store for rackets and with defaults for the tennis
 * keys. createDataStorages() must have run before the racket methods are used, since it opens that
 * store. Each override calls the base version first and then treats the rackets in the same way.
 * Coin totals go through countCoins(), which writes to disk only when asked.
 */
#include "tennis/gameData/TennisUserData.h"

#include "ruze/Game.h"
#include "sport/gameSetup/PlayerPresets.h"
#include "tennis/gameSetup/RacketPresets.h"

namespace tennis {

using sport::PlayerPresets;
using sport::UserDataGlobalPID;
using sport::UserDataPID;

TennisUserData& TennisUserData::current() {
    // The cast gives null both when there is no user data and when it is of another class, so one
    // test covers both.
    auto* userData = dynamic_cast<TennisUserData*>(ruze::Game::userData());
    if (!userData) throw Error("[TennisUserData] the game has no tennis user data yet.");
    return *userData;
}

void TennisUserData::createDataStorages() {
    using Global = TUserDataGlobalPID;
    // The stores filled below come from the base class, so its own set-up has to run first.
    UserData::createDataStorages();

    commonData().addDefaultValues(
        {UserDataPID::mpSelectedPlayer1ID, UserDataPID::mpSelectedPlayer2ID, UserDataPID::spSelectedPlayerID},
        PlayerPresets::DEFAULT);
    commonData().addDefaultValue(TUserDataPID::malePlayer, PlayerPresets::DEFAULT_MALE);
    commonData().addDefaultValue(TUserDataPID::femalePlayer, PlayerPresets::DEFAULT_FEMALE);
    commonData().addDefaultValues(
        {TUserDataPID::spPickedRacket, TUserDataPID::mpPickedRacket1, TUserDataPID::mpPickedRacket2},
        RacketPresets::RACKET_DEFAULT);

    globalStats().addDefaultValues({Global::opponentFrozen, Global::opponentBubbleGummed, Global::opponentSlimmed,
                                    Global::opponentGypsumed, Global::opponentWinded, Global::collectedCoins,
                                    Global::collectedBigBall, Global::collectedStrength, Global::collectedJump,
                                    Global::collectedSpeed, Global::goldCupsWon, Global::silverCupsWon,
                                    Global::bronzeCupsWon, Global::potatoCupsWon},
                                   0);
    cupStats().addDefaultValue(TUserDataCupPID::cupsWonPerPlayer, Value::map());
    unlockedRackets_ = openUserStore("_un_rck");
}

void TennisUserData::addEarnedCoins(int coins, bool flushGlobalStats) {
    countCoins(UserDataGlobalPID::coinsEarned, coins, flushGlobalStats);
}

void TennisUserData::addSpentCoins(int coins, bool flushGlobalStats) {
    countCoins(UserDataGlobalPID::coinsSpent, coins, flushGlobalStats);
}

Value TennisUserData::getRacketDataObject(std::string_view racketID) {
    return unlockedRackets_->getOrCreateRecord(racketID);
}

void TennisUserData::saveRacketData() {
    // Looking up a racket is enough to create an empty record, so these are dropped before the
    // flush to keep them out of the save.
    dropEmptyRecords();
    unlockedRackets_->flushData();
}

void TennisUserData::dropEmptyRecords() {
    UserData::dropEmptyRecords();
    // The store is null until createDataStorages() has opened it, and a drop before that has no
    // rackets to deal with.
    if (unlockedRackets_) unlockedRackets_->clearEmptyObjects();
}

void TennisUserData::clearAllData() {
    UserData::clearAllData();
    unlockedRackets_->clearData();
}

void TennisUserData::flushAllData() {
    UserData::flushAllData(); // drops the empty records of both kinds
    unlockedRackets_->flushData();
}

// Without the flush the new total stays in memory until the statistics are next flushed.
void TennisUserData::countCoins(std::string_view key, int coins, bool flush) {
    globalStats().increment(key, coins);
    if (flush) globalStats().flushData();
}

} // namespace tennis
