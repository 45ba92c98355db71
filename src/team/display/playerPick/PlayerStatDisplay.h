#pragma once

#include "sport/gameSetup/PlayerPresets.h"
#include "team/Prelude.h"

#include <optional>
#include <string>
#include <vector>

namespace ruze {
class Button;
}

namespace sport {
class StatBar;
enum class PlayerStat;
} // namespace sport

namespace team {

/// A player's card: the team's name, the player's, and bars of strength, speed and jump. Each stat has a buy button
/// until its bonus is full, when a tick stands in its place; upgrades are not sold here, so the buttons do nothing.
class PlayerStatDisplay final : public Sprite {
public:
    explicit PlayerStatDisplay(std::string playerID = sport::PlayerPresets::DEFAULT);

    [[nodiscard]] const std::string& currentPlayerID() const { return currentPlayerID_; }
    /// No team id for a player who belongs to no team.
    void updateStats(const std::string& playerID, const std::optional<std::string>& teamID);
    /// The release callback of the buy buttons.
    void buyUpgradeResult(const std::string& /*buttonID*/, const Value& /*params*/) {}

    [[nodiscard]] TextField& teamField() const { return *teamField_; }
    [[nodiscard]] TextField& nameField() const { return *nameField_; }
    [[nodiscard]] ruze::Button& buyButton(sport::PlayerStat stat) const;
    [[nodiscard]] Image& fullMarker(sport::PlayerStat stat) const;

private:
    struct Row {
        sport::PlayerStat stat;
        Ref<Image> icon;
        Ref<sport::StatBar> bar;
        Ref<ruze::Button> buyBtn;
        Ref<Image> fullMarker;
    };

    void construct() override;
    void redraw();
    [[nodiscard]] const Row& row(sport::PlayerStat stat) const;

    std::string currentPlayerID_;
    Ref<Scale9Image> background_;
    Ref<TextField> teamField_;
    Ref<TextField> nameField_;
    std::vector<Row> rows_;
};

} // namespace team
