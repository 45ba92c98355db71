/*
 * Keeps one game's user list and the current user's own stores, each under a name built from the
 * ids. Construction makes sure that there is a user list, records the selected user, then creates
 * or loads that user through virtual hooks, both of which open the two base stores. The game store
 * heads the store list and the user's stores join it as they open, so flushing and clearing walk
 * that one list.
 */
#include "ruze/AUserData.h"

#include "ruze/GraphicSettings.h"

#include <fmt/format.h>

#include <algorithm>

namespace ruze {
namespace {

constexpr const char* USERS = "users";
constexpr const char* SELECTED_USER = "selectedUser";
constexpr const char* INITIALIZED = "initialized";

Value savedUsers(DataStorage& gameData) { return gameData.has(USERS) ? gameData.get(USERS) : Value(); }

/// Writes over whatever is saved, even a damaged value of another type.
void replace(DataStorage& store, std::string_view key, Value value) {
    store.remove(key);
    store.set(key, std::move(value));
}

} // namespace

// The initialisers run in the order of the fields: the id before the store made from it, and that
// store before the list that starts with it.
AUserData::AUserData(const std::optional<std::string>& gameID, const std::optional<std::string>& userID)
    : gameID_(gameID.value_or("defGame")), currentUserID_(userID.value_or("defUser")),
      gameData_(make<DataStorage>(gameID_)), stores_{gameData_} {}

void AUserData::construct() {
    Object::construct();
    if (!users().isList()) replace(*gameData_, USERS, Value::list());
    replace(*gameData_, SELECTED_USER, currentUserID_);

    // The choice is made in construct() and not in the constructor, where a subclass's override of
    // either hook could not be reached.
    const Value known = users();
    if (std::ranges::count(known.asList(), Value(currentUserID_)) == 0)
        createNewUser(currentUserID_);
    else
        loadUser(currentUserID_);
}

int AUserData::numUsers(const std::string& gameID) {
    DataStorage gameData(gameID);
    return static_cast<int>(savedUsers(gameData).size());
}

Value AUserData::users() const { return savedUsers(*gameData_); }

std::optional<std::string> AUserData::selectedUser() const {
    return gameData_->has(SELECTED_USER) ? gameData_->get(SELECTED_USER).optionalText() : std::nullopt;
}

bool AUserData::isUserInitialized(const std::string& userID) {
    // From here on the record exists with its flag false, so setUserInitialized() no longer
    // ignores this id.
    if (!gameData_->has(userID)) resetUserRecord(userID);
    return gameData_->get(userID)[INITIALIZED].boolOr(false);
}

void AUserData::setUserInitialized(const std::string& userID, bool initialized) {
    if (!gameData_->has(userID)) return;
    gameData_->getOrCreateRecord(userID).set(INITIALIZED, initialized);
    gameData_->flushData();
}

void AUserData::flushData() {
    for (const auto& store : stores_) store->flushData();
}

void AUserData::clearData() {
    for (const auto& store : stores_) store->clearData();
}

void AUserData::createNewUser(const std::string& userID) {
    openBaseStores();
    users().push(userID);
    resetUserRecord(userID);
}

void AUserData::loadUser(const std::string& /*userID*/) { openBaseStores(); }

Ref<DataStorage> AUserData::openUserStore(std::string_view suffix) {
    // With the default ids, the suffix "_achData" gives "defGame.defUser._achData".
    return stores_.emplace_back(make<DataStorage>(fmt::format("{}.{}.{}", gameID_, currentUserID_, suffix)));
}

void AUserData::openBaseStores() {
    achievementData_ = openUserStore("_achData");
    graphicSettingsData_ = openUserStore("_grsData");
    graphicSettingsData_->addDefaultValue(GraphicSettings::GRAPHIC_PRESET_PROP, GraphicSettings::DEFAULT);
}

void AUserData::resetUserRecord(const std::string& userID) {
    replace(*gameData_, userID, Value::map({{INITIALIZED, false}}));
}

} // namespace ruze
