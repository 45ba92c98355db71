/*
 * Joins a roster entry to the user's saved record, which holds its locked flag. The constructor
 * already reads that record through UserData::current, so the user data must exist and have its
 * stores open before a Player is made.
 */
#include "sport/gameSetup/Player.h"

#include "sport/gameData/UserData.h"
#include "sport/gameSetup/PlayerSetup.h"

namespace sport {
namespace {

constexpr const char* LOCKED = "locked";

} // namespace

// params_ is declared before locked_ and so is initialised first; the two prices read here depend
// on that order.
Player::Player(Params params) : params_(std::move(params)), locked_(coinPrice() != 0 || diamondPrice() != 0) {
    loadSavedData();
}

void Player::setLocked(bool locked) {
    locked_ = locked;
    savePropertyToPlayerData(ID(), LOCKED, locked);
}

// Without a saved flag locked_ keeps its present value, which during construction is the one taken
// from the prices.
void Player::loadSavedData() { locked_ = getSavedPlayerData(ID())[LOCKED].boolOr(locked_); }

Ref<PlayerSetup> Player::getPlayerStats(std::string_view playerID) {
    return PlayerSetup::getPlayerSetupCached(playerID);
}

Value Player::getSavedPlayerData(std::string_view playerID) {
    return UserData::current().getPlayerDataObject(playerID);
}

void Player::savePlayerData() { UserData::current().savePlayerData(); }

void Player::savePropertyToPlayerData(std::string_view playerID, std::string_view propertyName, Value value) {
    getSavedPlayerData(playerID).set(propertyName, std::move(value));
    savePlayerData();
}

} // namespace sport
