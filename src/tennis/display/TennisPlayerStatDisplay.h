#pragma once

#include "sport/gameSetup/PlayerPresets.h"
#include "tennis/display/UpgradePanel.h"

#include <vector>

namespace sport {
enum class PlayerStat;
class StatBar;
} // namespace sport

namespace tennis {

/// A player's name and three stats. Each stat is raised in ten steps, of which each costs more than the last.
class TennisPlayerStatDisplay final : public UpgradePanel {
public:
    static constexpr const char* UPGRADE_STRENGTH = "strength";
    static constexpr const char* UPGRADE_SPEED = "speed";
    static constexpr const char* UPGRADE_JUMP = "jump";

    std::string currentPlayerID;

    /// Nothing is laid out before the first `displayPlayerStats` or `updateGraphic`.
    explicit TennisPlayerStatDisplay(std::string playerID = sport::PlayerPresets::DEFAULT);

    void displayPlayerStats(const std::string& playerID);
    void updateGraphic() override;

private:
    struct Row {
        sport::PlayerStat stat;
        Ref<Image> icon;
        Ref<sport::StatBar> bar;
        Ref<ruze::Button> buyBtn;
    };

    void construct() override;
    [[nodiscard]] std::optional<int> upgradePrice(const std::string& upgradeID) const override;
    void applyUpgrade(const std::string& upgradeID) override;

    Ref<TextField> nameField_;
    std::vector<Row> rows_;
};

} // namespace tennis
