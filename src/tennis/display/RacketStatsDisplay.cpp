/*
 * Shows the upgrade steps of one racket and answers what the next step costs. The UPGRADES table
 * drives it all: each entry becomes a row, and its id ties the buy button to a stat and a price
 * list. Changing the racket only stores its id and redraws, because the numbers are read from the
 * cached RacketStats each time.
 */
#include "tennis/display/RacketStatsDisplay.h"

#include "ruze/display/Button.h"
#include "ruze/utils/GridAlign.h"
#include "tennis/display/LineOfStarsDisplay.h"
#include "tennis/gameSetup/RacketStats.h"

namespace tennis {
namespace {

/// The prices of the first steps; each further one costs `increment` more than the one before.
struct PriceList {
    std::array<int, 5> first;
    int increment;

    // Gives the price of the next step when `stepsBought` are already owned. Up to 4 it is read
    // from the list; beyond that the last price grows by `increment`. For coins, 4 gives 15000, 5
    // gives 15000 + 5000 = 20000 and 7 gives 30000. A negative count gives the first price.
    [[nodiscard]] constexpr int priceAfter(int stepsBought) const {
        const int listed = std::clamp(stepsBought, 0, static_cast<int>(first.size()) - 1);
        return first[static_cast<std::size_t>(listed)] + std::max(stepsBought - listed, 0) * increment;
    }
};
constexpr PriceList COIN_BONUS_PRICES{{1000, 2500, 5000, 10000, 15000}, 5000};
constexpr PriceList STAT_PRICES{{500, 1000, 2000, 4000, 8000}, 8000};

struct Upgrade {
    std::string_view id;
    RacketStat stat;
    const char* icon;
    PriceList prices;
};
constexpr std::array UPGRADES{
    Upgrade{"coins", RacketStat::COINS, "plus_coin", COIN_BONUS_PRICES},
    Upgrade{"strength", RacketStat::STRENGTH, "plus_strenght", STAT_PRICES},
    Upgrade{"speed", RacketStat::SPEED, "plus_speed", STAT_PRICES},
    Upgrade{"jump", RacketStat::JUMP, "plus_jump", STAT_PRICES},
};

constexpr int INITIAL_STARS = 3;
constexpr int PRICE_ROW_GAP = 10;

// The reference points into the constant table, so it stays valid for the whole run.
const Upgrade& upgradeOf(std::string_view upgradeID) {
    const auto* upgrade = std::ranges::find(UPGRADES, upgradeID, &Upgrade::id);
    if (upgrade == UPGRADES.end())
        throw ArgumentError("[RacketStatsDisplay] unknown upgrade " + std::string(upgradeID));
    return *upgrade;
}

} // namespace

void RacketStatsDisplay::construct() {
    UpgradePanel::construct();
    for (const Upgrade& upgrade : UPGRADES)
        rows_.push_back({.stat = upgrade.stat,
                         .icon = addChild(ruze::makeImage(upgrade.icon)),
                         .stars = addChild(make<LineOfStarsDisplay>("progress_star2", "progress_star1", INITIAL_STARS)),
                         .buyBtn = addBuyButton(std::string(upgrade.id))});
}

void RacketStatsDisplay::displayRacketStats(const std::string& racketID) {
    racketID_ = racketID;
    updateGraphic();
}

void RacketStatsDisplay::updateGraphic() {
    const Ref<RacketStats> stats = RacketStats::getCachedRacketStats(racketID_);
    std::vector<DisplayObject*> cells;
    for (const Row& row : rows_) {
        // The length goes first, because stars that are added here start unlit and the next call
        // lights them.
        row.stars->setMaxDisplayedStars(stats->maxUpgrades(row.stat));
        row.stars->setUnlockedStars(stats->upgrades(row.stat));
        row.buyBtn->setEnabled(stats->upgrades(row.stat) < stats->maxUpgrades(row.stat));
        // The cells go in row by row, as icon, stars and button, which is the order the grid fills
        // its columns in.
        cells.insert(cells.end(), {row.icon, row.stars, row.buyBtn});
    }
    const Point grid =
        ruze::GridAlign::left2RightIrregular(cells, COLUMNS, OFFSET_X, OFFSET_Y, SPACING_X, SPACING_Y, HAlign::LEFT);

    const Racket* racket = RacketPresets::getRacket(racketID_);
    // Only a locked racket has a price to show; an unlocked or unknown one passes nullopt.
    frameRows(grid.x, OFFSET_Y + grid.y + SPACING_Y + PRICE_ROW_GAP,
              racket && racket->locked() ? std::optional(racket->coinPrice()) : std::nullopt);
}

std::optional<int> RacketStatsDisplay::upgradePrice(const std::string& upgradeID) const {
    const Ref<RacketStats> stats = RacketStats::getCachedRacketStats(racketID_);
    const Upgrade& upgrade = upgradeOf(upgradeID);
    const int bought = stats->upgrades(upgrade.stat);
    // This is the same limit that disables the buy button in updateGraphic, so keep the two in
    // step.
    if (bought >= stats->maxUpgrades(upgrade.stat)) return std::nullopt;
    return upgrade.prices.priceAfter(bought);
}

void RacketStatsDisplay::applyUpgrade(const std::string& upgradeID) {
    const Ref<RacketStats> stats = RacketStats::getCachedRacketStats(racketID_);
    const RacketStat stat = upgradeOf(upgradeID).stat;
    stats->setUpgrades(stat, stats->upgrades(stat) + 1);
}

} // namespace tennis
