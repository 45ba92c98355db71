/*
 * Builds a player's card once in construct() and afterwards only changes its contents. The
 * constructor just stores the id; construct() creates the fields and one Row for each entry of
 * STAT_ROWS, then calls updateStats() for the first contents. updateStats() sets the two text
 * lines and leaves the bars, buy buttons and markers to redraw(), which reads the player's setup.
 */
#include "team/display/playerPick/PlayerStatDisplay.h"

#include "sport/display/Skin.h"
#include "sport/display/StatBar.h"
#include "sport/gameSetup/PlayerSetup.h"
#include "team/gameSetup/TeamPresets.h"

namespace team {
namespace {

using sport::PlayerSetup;
using sport::PlayerStat;

// Ties a stat to its buy button's id and its icon's texture. A further entry in STAT_ROWS gives
// the card another row, and the background grows with it.
struct StatRow {
    PlayerStat stat;
    const char* buttonID;
    const char* icon;
};
constexpr std::array STAT_ROWS{StatRow{PlayerStat::STRENGTH, "strength", "ico_strenght"},
                               StatRow{PlayerStat::SPEED, "speed", "ico_speed"},
                               StatRow{PlayerStat::JUMP, "jump", "ico_jump"}};

constexpr double TEXT_WIDTH = 250;
constexpr double MARGIN = 5;
constexpr double TEAM_LINE_HEIGHT = 48;
constexpr double NAME_LINE_HEIGHT = 25;
constexpr double NAME_BELOW_TEAM = 3;
constexpr double ROW_SPACING = 4;
constexpr double COLUMN_SPACING = 8;
constexpr double BASIC_SHARE_OF_BAR = 0.9;
// The bonus from which a stat counts as full: at 99 the buy button still shows, at 100 the marker
// does.
constexpr int FULL_BONUS = 100;

} // namespace

PlayerStatDisplay::PlayerStatDisplay(std::string playerID) : currentPlayerID_(std::move(playerID)) {}

void PlayerStatDisplay::construct() {
    Sprite::construct();
    // Added first, so that it is drawn beneath the rest; its size has to wait until the rows have
    // been stacked.
    background_ = addChild(sport::makePanel());
    teamField_ = addChild(sport::makeText(
        {.width = TEXT_WIDTH, .height = TEAM_LINE_HEIGHT, .text = "Team Name", .fontSize = 18, .bold = true}));
    teamField_->setPosition(MARGIN, 0);
    nameField_ = addChild(sport::makeText(
        {.width = TEXT_WIDTH, .height = NAME_LINE_HEIGHT, .text = "Player Name", .fontSize = 17, .bold = true}));
    nameField_->setPosition(MARGIN, teamField_->y() + TEAM_LINE_HEIGHT + NAME_BELOW_TEAM);

    // With the constants above, the name line stands at 0 + 48 + 3 = 51 and the first row at 51 +
    // 25 + 4 = 80.
    double y = nameField_->y() + NAME_LINE_HEIGHT + ROW_SPACING;
    for (const StatRow& stat : STAT_ROWS) {
        Row row{.stat = stat.stat,
                .icon = addChild(ruze::makeImage(stat.icon)),
                .bar = addChild(make<sport::StatBar>(BASIC_SHARE_OF_BAR)),
                .buyBtn =
                    addChild(sport::makeButton({.texture = "btn_ico_buy",
                                                .buttonID = stat.buttonID,
                                                .releaseCallback = {this, &PlayerStatDisplay::buyUpgradeResult}})),
                .fullMarker = addChild(ruze::makeImage("btn_ico_okay"))};
        // The tallest of icon, bar and button sets the row's height, and each part is centred in
        // it: in a row of 40, a part of 20 stands 10 lower than the row's top. The marker isn't
        // measured, as it lies over the button.
        const double height = std::max({row.icon->height(), row.bar->height(), row.buyBtn->height()});
        const auto centre = [&](DisplayObject& part, double x) {
            part.setPosition(x, y + half(height - part.height()));
        };
        centre(*row.icon, 2 * MARGIN);
        centre(*row.bar, row.icon->x() + row.icon->width() + COLUMN_SPACING);
        centre(*row.buyBtn, row.bar->x() + row.bar->width() + COLUMN_SPACING);
        // Centred on the button, since redraw() shows one or the other in the same spot.
        centre(*row.fullMarker, row.buyBtn->x() + half(row.buyBtn->width() - row.fullMarker->width()));
        rows_.push_back(row);
        y += height + ROW_SPACING;
    }
    // The width follows from the text lines alone, 250 + 2 * 5 = 260, so wider rows would not
    // widen the panel.
    background_->setSize(TEXT_WIDTH + 2 * MARGIN, y + MARGIN);
    // Has to come last, because it fills the text fields and the rows made above.
    updateStats(currentPlayerID_, TeamPresets::getPlayersTeamID(currentPlayerID_));
}

void PlayerStatDisplay::updateStats(const std::string& playerID, const std::optional<std::string>& teamID) {
    currentPlayerID_ = playerID;
    // The team line shows the team's name. It is empty for a player in no team, and for the default player, whose team
    // stands for none.
    const bool realTeam = teamID && *teamID != TeamPresets::DEFAULT;
    teamField_->setText(realTeam ? TeamPresets::getTeamName(*teamID) : std::string());
    nameField_->setText(sport::PlayerPresets::getPlayerName(playerID));
    redraw();
}

void PlayerStatDisplay::redraw() {
    const Ref<PlayerSetup> setup = PlayerSetup::getPlayerSetupCached(currentPlayerID_);
    for (const Row& row : rows_) {
        row.bar->setDisplay(setup->basic(row.stat), setup->bonus(row.stat));
        const bool full = setup->bonus(row.stat) >= FULL_BONUS;
        row.buyBtn->setVisible(!full);
        row.fullMarker->setVisible(full);
    }
}

const PlayerStatDisplay::Row& PlayerStatDisplay::row(PlayerStat stat) const {
    // Expects a stat listed in STAT_ROWS and a card whose construct() has run, since the search
    // result is used without a check for the end.
    return *std::ranges::find(rows_, stat, &Row::stat);
}

ruze::Button& PlayerStatDisplay::buyButton(PlayerStat stat) const { return *row(stat).buyBtn; }

Image& PlayerStatDisplay::fullMarker(PlayerStat stat) const { return *row(stat).fullMarker; }

} // namespace team
