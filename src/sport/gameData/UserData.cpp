/*
 * Opens the stores of a user, declares the defaults of their keys, and carries the reads and
 * writes of the game's settings, bonus counts and player records. Creating and loading a user both
 * end in createDataStorages, and the store pointers are null until it has run, so a user must be
 * created or loaded before the stores are used. Settings and bonus counts are flushed by their
 * setters, while a player's record is edited in place and needs savePlayerData afterwards.
 */
#include "sport/gameData/UserData.h"

#include "sport/controls/ControlsLayout.h"

#include "ruze/Game.h"
#include "sport/gameSetup/PlayerPresets.h"

namespace sport {
namespace {

constexpr const char* LAYOUT_NOT_CHOSEN = ControlsLayout::LAYOUT_1;
constexpr int STARTING_BONUS_ITEMS = 3;

} // namespace

UserData& UserData::current() {
    // The cast gives null both when there is no user data and when it is of another class, so one
    // test covers both cases.
    auto* userData = dynamic_cast<UserData*>(ruze::Game::userData());
    if (!userData) throw Error("[UserData] the game has no user data yet.");
    return *userData;
}

void UserData::createNewUser(const std::string& userID) {
    // The base takes the user id first, because createDataStorages gets no id of its own when it
    // opens that user's stores.
    AUserData::createNewUser(userID);
    createDataStorages();
}

void UserData::loadUser(const std::string& userID) {
    AUserData::loadUser(userID);
    createDataStorages();
}

void UserData::createDataStorages() {
    using Global = UserDataGlobalPID;
    using Bonus = UserDataBonusPID;

    commonData_ = openUserStore("_common");
    commonData_->addDefaultValues(
        {UserDataPID::spControlsLayout, UserDataPID::mp1ControlsLayout, UserDataPID::mp2ControlsLayout},
        LAYOUT_NOT_CHOSEN);
    commonData_->addDefaultValue(Global::rateBoxTurnedOff, false);

    globalStats_ = openUserStore("_global");
    globalStats_->addDefaultValues(
        {Global::zorazaroLogoClicked, Global::victoryShared, Global::fbInviteRewarded, Global::fbPageVisited}, false);
    globalStats_->addDefaultValues({Global::fbInvited, Global::spMatchesPlayed, Global::mpMatchesPlayed,
                                    Global::cupsPlayed, Global::collectiblesCollected, Global::coinsEarned,
                                    Global::coinsSpent},
                                   0);

    perCupStats_ = openUserStore("_perCup");
    perCupStats_->addDefaultValues({UserDataPerCupPID::matchShared, UserDataPerCupPID::cupShared}, false);
    perCupStats_->addDefaultValues({UserDataPerCupPID::scoredPoints, UserDataPerCupPID::receivedPoints}, 0);

    cupStats_ = openUserStore("_cupStats");
    unlockedPlayers_ = openUserStore("_un_pls");

    // Made by its plain name and not through openUserStore, which is how the counts come to be
    // shared by all users of the device.
    bonusItems_ = make<ruze::DataStorage>("_bItms");
    bonusItems_->addDefaultValues(
        {Bonus::ANTIALL, Bonus::ANTIBUBBLE, Bonus::ANTIFREEZE, Bonus::ANTIGYPSUM, Bonus::ANTISLIME},
        STARTING_BONUS_ITEMS);
}

std::string UserData::savedSPControlsLayout() const { return commonData_->getString(UserDataPID::spControlsLayout); }
void UserData::setSavedSPControlsLayout(std::string_view layout) { saveCommon(UserDataPID::spControlsLayout, layout); }

std::string UserData::savedMP1ControlsLayout() const { return commonData_->getString(UserDataPID::mp1ControlsLayout); }
void UserData::setSavedMP1ControlsLayout(std::string_view layout) {
    saveCommon(UserDataPID::mp1ControlsLayout, layout);
}

std::string UserData::savedMP2ControlsLayout() const { return commonData_->getString(UserDataPID::mp2ControlsLayout); }
void UserData::setSavedMP2ControlsLayout(std::string_view layout) {
    saveCommon(UserDataPID::mp2ControlsLayout, layout);
}

std::string UserData::savedMPPlayer1ID() const { return savedPlayerID(UserDataPID::mpSelectedPlayer1ID); }
void UserData::setSavedMPPlayer1ID(std::string_view playerID) {
    saveCommon(UserDataPID::mpSelectedPlayer1ID, playerID);
}

std::string UserData::savedMPPlayer2ID() const { return savedPlayerID(UserDataPID::mpSelectedPlayer2ID); }
void UserData::setSavedMPPlayer2ID(std::string_view playerID) {
    saveCommon(UserDataPID::mpSelectedPlayer2ID, playerID);
}

bool UserData::getRateBoxTurnedOffState() const { return commonData_->getBool(UserDataGlobalPID::rateBoxTurnedOff); }
void UserData::setRateBoxTurnedOffState(bool turnedOff) { saveCommon(UserDataGlobalPID::rateBoxTurnedOff, turnedOff); }

// Reads as 0 while the stores are not open yet; setBonusAmount has no such fallback and needs them
// open.
int UserData::getBonusAmount(std::string_view bonusID) const { return bonusItems_ ? bonusItems_->getInt(bonusID) : 0; }

void UserData::setBonusAmount(const std::string& bonusID, int count) {
    bonusItems_->set(bonusID, count);
    bonusItems_->flushData();
    // Sent last, so a listener that calls getBonusAmount already reads the new count. It is sent
    // even when the count stays the same.
    onBonusAmountChange_Sig.dispatch(bonusID, count);
}

// A mere look creates the record. Constructing a Player does so, and building the roster therefore
// touches the record of every entry.
Value UserData::getPlayerDataObject(std::string_view playerID) { return unlockedPlayers_->getOrCreateRecord(playerID); }

void UserData::savePlayerData() {
    dropEmptyRecords();
    unlockedPlayers_->flushData();
}

void UserData::dropEmptyRecords() { unlockedPlayers_->clearEmptyObjects(); }

void UserData::clearAllData() {
    for (ruze::DataStorage* store : sportStores()) store->clearData();
}

void UserData::flushAllData() {
    dropEmptyRecords();
    for (ruze::DataStorage* store : sportStores()) store->flushData();
}

void UserData::flushData() {
    // Empty records have to go before the base writes the stores, or they would be saved too.
    dropEmptyRecords();
    AUserData::flushData();
}

// The pointers are borrowed from the Ref members and are null before createDataStorages. A store
// added here is both cleared by clearAllData and flushed by flushAllData.
std::array<ruze::DataStorage*, 5> UserData::sportStores() const {
    return {commonData_, globalStats_, cupStats_, perCupStats_, unlockedPlayers_};
}

// With nothing saved, the answer depends on which players are unlocked at the moment, so it can
// change between calls, and it is not written back. A saved id that the roster does not know gives
// the default player. A known id is returned as it is, without a look at its lock.
std::string UserData::savedPlayerID(std::string_view key) const {
    const std::string playerID = commonData_->getString(key);
    if (playerID.empty()) return PlayerPresets::getNextUnlockedPlayer(PlayerPresets::DEFAULT);
    return PlayerPresets::isKnownID(playerID) ? playerID : PlayerPresets::DEFAULT;
}

// The one way in which the settings are written: layouts, selected players and the rate box flag.
// Unlike a bonus count, a setting is saved without a signal.
void UserData::saveCommon(std::string_view key, Value value) {
    commonData_->set(key, std::move(value));
    commonData_->flushData();
}

} // namespace sport
