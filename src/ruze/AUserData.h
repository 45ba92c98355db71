#pragma once

#include "ruze/utils/datastructure/DataStorage.h"

#include <optional>
#include <string>
#include <vector>

namespace ruze {

/// Base of the saved data of one user of one game: the game's list of users, and that user's own stores.
/// Opening it flushes nothing.
class AUserData : public Object {
public:
    /// An id that is none becomes "defGame" or "defUser".
    AUserData(const std::optional<std::string>& gameID, const std::optional<std::string>& userID);

    [[nodiscard]] static int numUsers(const std::string& gameID);

    [[nodiscard]] const std::string& gameID() const { return gameID_; }
    [[nodiscard]] const std::string& currentUserID() const { return currentUserID_; }
    /// The known user ids, in the order of their creation.
    [[nodiscard]] Value users() const;
    [[nodiscard]] std::optional<std::string> selectedUser() const;
    /// An unknown user gets a record, which is not flushed.
    bool isUserInitialized(const std::string& userID);
    /// Flushes the game store; does nothing for an unknown user.
    void setUserInitialized(const std::string& userID, bool initialized);

    [[nodiscard]] DataStorage& gameData() const { return *gameData_; }
    /// Holds `true` under the id of each unlocked achievement.
    [[nodiscard]] DataStorage& achievementData() const { return *achievementData_; }
    [[nodiscard]] DataStorage& graphicSettingsData() const { return *graphicSettingsData_; }

    /// These two reach the game store and every store from `openUserStore`. An override may tidy its stores before
    /// they are written, and then calls this one.
    virtual void flushData();
    void clearData();
    /// A hook for dumping the data while debugging; the base prints nothing.
    virtual void print(bool /*withDefaults*/) const {}

protected:
    /// Runs `createNewUser` or `loadUser`.
    void construct() override;
    /// An override of these two calls its base's, then opens its own stores.
    virtual void createNewUser(const std::string& userID);
    virtual void loadUser(const std::string& userID);

    /// Opens the store "<game id>.<user id>.<suffix>" and adds it to the store list.
    [[nodiscard]] Ref<DataStorage> openUserStore(std::string_view suffix);
    [[nodiscard]] const std::vector<Ref<DataStorage>>& getDataStorageNames() const { return stores_; }

private:
    void openBaseStores();
    void resetUserRecord(const std::string& userID);

    std::string gameID_;
    std::string currentUserID_;
    Ref<DataStorage> gameData_;
    Ref<DataStorage> achievementData_;
    Ref<DataStorage> graphicSettingsData_;
    std::vector<Ref<DataStorage>> stores_;
};

} // namespace ruze
