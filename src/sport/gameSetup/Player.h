#pragma once

#include "sport/Prelude.h"

#include <string>

namespace sport {

class PlayerSetup;

/// One entry of the roster: the pictures that dress a figure, its price, and whether the user has bought it.
class Player final : public Object {
public:
    struct Params {
        std::string ID;
        std::string name;
        std::string headTextureName;
        std::string bodyTextureName;
        std::string armTextureName;
        int coinPrice = 0;
        int diamondPrice = 0;
        std::string groupID;
    };

    /// An entry that has a price starts locked, unless the user's save says otherwise.
    explicit Player(Params params);

    [[nodiscard]] const std::string& ID() const { return params_.ID; }
    /// The built-in name; `PlayerPresets::getPlayerName` gives the one to show.
    [[nodiscard]] const std::string& name() const { return params_.name; }
    [[nodiscard]] const std::string& headTextureName() const { return params_.headTextureName; }
    [[nodiscard]] const std::string& bodyTextureName() const { return params_.bodyTextureName; }
    [[nodiscard]] const std::string& armTextureName() const { return params_.armTextureName; }
    [[nodiscard]] int coinPrice() const { return params_.coinPrice; }
    [[nodiscard]] int diamondPrice() const { return params_.diamondPrice; }
    [[nodiscard]] const std::string& groupID() const { return params_.groupID; }

    [[nodiscard]] bool locked() const { return locked_; }
    /// Saves at once.
    void setLocked(bool locked);
    void loadSavedData();

    /// The setup that the whole game shares for that id.
    [[nodiscard]] static Ref<PlayerSetup> getPlayerStats(std::string_view playerID);
    /// The player's record in the user data. Do not keep it: saving drops the records that are empty.
    [[nodiscard]] static Value getSavedPlayerData(std::string_view playerID);
    static void savePlayerData();
    static void savePropertyToPlayerData(std::string_view playerID, std::string_view propertyName, Value value);

private:
    Params params_;
    bool locked_;
};

} // namespace sport
