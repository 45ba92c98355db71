/*
 * Shows a player's stats as rows of icon, bar and buy button, and decides what an upgrade costs
 * and does. The rows are built once from a table; `updateGraphic()` then fills them from the
 * current player's cached setup, lays them out as a grid and has the base panel frame them. The
 * base panel calls back for the next price and, once a purchase is confirmed, for the upgrade
 * itself.
 */
#include "tennis/display/TennisPlayerStatDisplay.h"

#include "ruze/utils/GridAlign.h"
#include "sport/display/Skin.h"
#include "sport/display/StatBar.h"
#include "sport/gameSetup/PlayerSetup.h"

namespace tennis {
namespace {

using sport::PlayerSetup;
using sport::PlayerStat;

struct Upgrade {
    std::string_view id;
    PlayerStat stat;
    const char* icon;
};
// The order here is the order of the rows. Each ID is also the button's ID and comes back as
// `upgradeID`, so an entry ties the button to its stat.
constexpr std::array UPGRADES{
    Upgrade{TennisPlayerStatDisplay::UPGRADE_STRENGTH, PlayerStat::STRENGTH, "plus_strenght"},
    Upgrade{TennisPlayerStatDisplay::UPGRADE_SPEED, PlayerStat::SPEED, "plus_speed"},
    Upgrade{TennisPlayerStatDisplay::UPGRADE_JUMP, PlayerStat::JUMP, "plus_jump"},
};

constexpr int BONUS_STEP = 10;
constexpr int FULL_BONUS = 100;
/// The first step costs this and the stat's basic value; the n-th, n times as much.
constexpr int BASE_PRICE = 250;
constexpr double BASIC_SHARE_OF_BAR = 0.8;
/// The price row lies below four icons' heights, for the name and the stats, and this much spacing.
constexpr int PRICE_ROW_SPACING = 45;

PlayerStat statOf(std::string_view upgradeID) {
    const auto* upgrade = std::ranges::find(UPGRADES, upgradeID, &Upgrade::id);
    if (upgrade == UPGRADES.end())
        throw ArgumentError("[TennisPlayerStatDisplay] unknown upgrade " + std::string(upgradeID));
    return upgrade->stat;
}

} // namespace

TennisPlayerStatDisplay::TennisPlayerStatDisplay(std::string playerID) : currentPlayerID(std::move(playerID)) {}

void TennisPlayerStatDisplay::construct() {
    UpgradePanel::construct();
    nameField_ =
        addChild(sport::makeText({.width = 240, .height = 25, .text = "Player Name", .fontSize = 17, .bold = true}));
    nameField_->setPosition(OFFSET_X, OFFSET_Y);
    for (const Upgrade& upgrade : UPGRADES)
        rows_.push_back({.stat = upgrade.stat,
                         .icon = addChild(ruze::makeImage(upgrade.icon)),
                         .bar = addChild(make<sport::StatBar>(BASIC_SHARE_OF_BAR)),
                         .buyBtn = addBuyButton(std::string(upgrade.id))});
}

void TennisPlayerStatDisplay::displayPlayerStats(const std::string& playerID) {
    currentPlayerID = playerID;
    updateGraphic();
}

void TennisPlayerStatDisplay::updateGraphic() {
    const Ref<PlayerSetup> setup = PlayerSetup::getPlayerSetupCached(currentPlayerID);
    std::vector<DisplayObject*> cells;
    for (const Row& row : rows_) {
        row.bar->setDisplay(setup->basic(row.stat), setup->bonus(row.stat));
        // The same limit makes `upgradePrice()` return no price, so the button and the price must
        // change together.
        row.buyBtn->setEnabled(setup->bonus(row.stat) < FULL_BONUS);
        cells.insert(cells.end(), {row.icon, row.bar, row.buyBtn});
    }
    const Row& first = rows_.front();
    // The name's line is given the height of a buy button.
    const int gridTop = OFFSET_Y + toInt(first.buyBtn->height()) + SPACING_Y;
    const Point grid =
        ruze::GridAlign::left2RightIrregular(cells, COLUMNS, OFFSET_X, gridTop, SPACING_X, SPACING_Y, HAlign::LEFT);

    const sport::Player* player = sport::PlayerPresets::getPlayer(currentPlayerID);
    // An ID without a preset is shown as the name itself, and such a player has no unlock price.
    nameField_->setText(player ? player->name() : currentPlayerID);
    nameField_->setX(0);
    // As wide as the whole panel, by the same sum as in `frameRows()`: rows of 200 give 200 + 2 *
    // 15 = 230.
    nameField_->setWidth(grid.x + 2 * OFFSET_X);
    frameRows(grid.x, 4 * first.icon->height() + PRICE_ROW_SPACING,
              player && player->locked() ? std::optional(player->coinPrice()) : std::nullopt);
}

std::optional<int> TennisPlayerStatDisplay::upgradePrice(const std::string& upgradeID) const {
    const Ref<PlayerSetup> setup = PlayerSetup::getPlayerSetupCached(currentPlayerID);
    const PlayerStat stat = statOf(upgradeID);
    if (setup->bonus(stat) >= FULL_BONUS) return std::nullopt;
    // With a basic value of 50 and a bonus of 30, the fourth step costs (250 + 50) * (30 / 10 + 1)
    // = 1200.
    return toInt((BASE_PRICE + setup->basic(stat)) * (static_cast<double>(setup->bonus(stat)) / BONUS_STEP + 1));
}

// Raises the stat by one step without touching the coins, which the base panel takes right after.
void TennisPlayerStatDisplay::applyUpgrade(const std::string& upgradeID) {
    const Ref<PlayerSetup> setup = PlayerSetup::getPlayerSetupCached(currentPlayerID);
    const PlayerStat stat = statOf(upgradeID);
    setup->setBonus(stat, setup->bonus(stat) + BONUS_STEP);
}

} // namespace tennis
