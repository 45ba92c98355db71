#pragma once

#include "ruze/AUserData.h"
#include "sport/Prelude.h"
#include "sport/gameData/UserDataPID.h"

namespace sport {

/// What a sport game saves for its user: settings, statistics, the players bought, and the bonus items.
class UserData : public ruze::AUserData {
public:
    using AUserData::AUserData;

    /// The game's user data. Throws `Error` while there is none of this class.
    [[nodiscard]] static UserData& current();

    /// Carries the bonus id and its new count.
    Signal<const std::string&, int> onBonusAmountChange_Sig;

    [[nodiscard]] ruze::DataStorage& commonData() const { return *commonData_; }
    [[nodiscard]] ruze::DataStorage& globalStats() const { return *globalStats_; }
    [[nodiscard]] ruze::DataStorage& perCupStats() const { return *perCupStats_; }
    [[nodiscard]] ruze::DataStorage& cupStats() const { return *cupStats_; }
    [[nodiscard]] ruze::DataStorage& unlockedPlayers() const { return *unlockedPlayers_; }

    /// Every setter from here on saves at once. A layout that was never chosen reads "layout1", which is no layout's
    /// id.
    [[nodiscard]] std::string savedSPControlsLayout() const;
    void setSavedSPControlsLayout(std::string_view layout);
    [[nodiscard]] std::string savedMP1ControlsLayout() const;
    void setSavedMP1ControlsLayout(std::string_view layout);
    [[nodiscard]] std::string savedMP2ControlsLayout() const;
    void setSavedMP2ControlsLayout(std::string_view layout);

    /// Always a roster id: "" reads as the first unlocked player after the default one, an unknown id as the default.
    [[nodiscard]] std::string savedMPPlayer1ID() const;
    void setSavedMPPlayer1ID(std::string_view playerID);
    [[nodiscard]] std::string savedMPPlayer2ID() const;
    void setSavedMPPlayer2ID(std::string_view playerID);

    [[nodiscard]] bool getRateBoxTurnedOffState() const;
    void setRateBoxTurnedOffState(bool turnedOff);

    /// The bonus items belong to the device, not to the user. Their counts are not bounded.
    [[nodiscard]] int getBonusAmount(std::string_view bonusID) const;
    void setBonusAmount(const std::string& bonusID, int count);

    /// The player's record, made empty on first request; edit it in place and call `savePlayerData()`.
    [[nodiscard]] Value getPlayerDataObject(std::string_view playerID);
    /// Drops the empty records and flushes the rest.
    void savePlayerData();

    /// These two reach the five stores above, and neither the bonus items nor the stores of the base.
    virtual void clearAllData();
    virtual void flushAllData();
    /// Every store of the user, without the empty records that asking for a player's record leaves behind.
    void flushData() override;

protected:
    void createNewUser(const std::string& userID) override;
    void loadUser(const std::string& userID) override;
    /// Opens the stores and declares their defaults. An override calls this one first.
    virtual void createDataStorages();
    /// Runs before every flush of the stores that hold records by id, so that the device never stores an empty one. An
    /// override calls this one too.
    virtual void dropEmptyRecords();

private:
    [[nodiscard]] std::array<ruze::DataStorage*, 5> sportStores() const;
    [[nodiscard]] std::string savedPlayerID(std::string_view key) const;
    void saveCommon(std::string_view key, Value value);

    Ref<ruze::DataStorage> commonData_;
    Ref<ruze::DataStorage> globalStats_;
    Ref<ruze::DataStorage> perCupStats_;
    Ref<ruze::DataStorage> cupStats_;
    Ref<ruze::DataStorage> unlockedPlayers_;
    Ref<ruze::DataStorage> bonusItems_;
};

} // namespace sport
