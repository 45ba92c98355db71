/*
 * Listens for the answer to a posted picture, and pays the reward if the cup's player has won the
 * current match and this cup has not paid yet.
 */
#include "tennis/level/MatchShare.h"

#include "sport/gameData/UserData.h"
#include "sport/utils/Tracker.h"
#include "tennis/gameData/Coins.h"
#include "tennis/gameSetup/TCup.h"

namespace tennis {

using sport::UserData;
using sport::UserDataPerCupPID;

MatchShare& MatchShare::getInstance() { return classState<MatchShare>(); }

MatchShare::MatchShare() { share_.onPosted_Sig.add(this, &MatchShare::onPosted); }

bool MatchShare::alreadyPaid() { return UserData::current().perCupStats().getBool(UserDataPerCupPID::matchShared); }

bool MatchShare::wouldPay(const TMatch& match) {
    const TCup* cup = TCup::currentCup();
    return cup && !alreadyPaid() && match.winner() == cup->playerID();
}

void MatchShare::onPosted() {
    const TCup* cup = TCup::currentCup();
    if (!cup || !cup->initialized() || !wouldPay(*cup->currentMatch())) return;
    earnCoins(REWARD);
    ruze::DataStorage& perCupStats = UserData::current().perCupStats();
    // Stored right after the payment and flushed at once, so that a second post in the same cup
    // earns nothing, even after a restart.
    perCupStats.set(UserDataPerCupPID::matchShared, true);
    perCupStats.flushData();
    sport::Tracker::trackEvent("share_screen", cup->playerID(), "AFTER_LEVEL");
}

} // namespace tennis
