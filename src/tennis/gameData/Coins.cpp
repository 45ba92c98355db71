/*
 * Changes the wallet first and the lifetime total second: spending 50 adds -50 to the wallet and
 * 50 to the spent coins.
 */
#include "tennis/gameData/Coins.h"

#include "sport/gameData/Currency.h"
#include "tennis/gameData/TennisUserData.h"

namespace tennis {

void earnCoins(int coins, bool flushGlobalStats) {
    sport::Currency::getInstance().addCoins(coins);
    TennisUserData::current().addEarnedCoins(coins, flushGlobalStats);
}

void spendCoins(int coins) {
    sport::Currency::getInstance().addCoins(-coins);
    TennisUserData::current().addSpentCoins(coins, true);
}

} // namespace tennis
