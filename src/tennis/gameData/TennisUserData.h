#pragma once

#include "sport/gameData/UserData.h"
#include "tennis/Prelude.h"
#include "tennis/gameData/TUserDataPID.h"

namespace tennis {

/// Adds the rackets, the last picks and the tennis statistics to the saved data of a sport game.
class TennisUserData final : public sport::UserData {
public:
    using UserData::UserData;

    /// The game's user data. Throws `Error` while there is none of this class.
    [[nodiscard]] static TennisUserData& current();

    /// These two keep the statistics alone; the caller changes the wallet.
    void addEarnedCoins(int coins, bool flushGlobalStats);
    void addSpentCoins(int coins, bool flushGlobalStats);

    [[nodiscard]] ruze::DataStorage& unlockedRackets() const { return *unlockedRackets_; }
    /// The racket's record, made empty on first request; edit it in place and call `saveRacketData()`.
    [[nodiscard]] Value getRacketDataObject(std::string_view racketID);
    /// Drops the empty records and flushes the rest.
    void saveRacketData();

    void clearAllData() override;
    void flushAllData() override;

private:
    void createDataStorages() override;
    void dropEmptyRecords() override;
    void countCoins(std::string_view key, int coins, bool flush);

    Ref<ruze::DataStorage> unlockedRackets_;
};

} // namespace tennis
