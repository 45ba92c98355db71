/*
 * Fills the store with one install offer for each sibling app in the settings, and sets the coins
 * for an install by how many cup matches the player has played.
 */
#include "tennis/window/TennisInAppWindow.h"

#include "platform/runtime/Settings.h"
#include "sport/gameData/Currency.h"
#include "sport/gameData/UserData.h"

namespace tennis {
namespace {

constexpr int INSTALL_COINS = 500;
/// For a player who has played more cup matches than a newcomer.
constexpr int REGULARS_INSTALL_COINS = 1000;
constexpr int NEWCOMERS_MATCHES = 20;

} // namespace

// offers() runs before the base class is constructed, which works because it is static and touches
// no member.
TennisInAppWindow::TennisInAppWindow(Value params)
    : StoreWindow(std::move(params), {.tabIcon = "ico_free_coin",
                                      .offers = offers(),
                                      .installCurrency = sport::Currency::COINS,
                                      .titleSeparator = " - Try "}) {}

std::vector<TennisInAppWindow::InstallOffer> TennisInAppWindow::offers() {
    std::vector<InstallOffer> list;
    for (const platform::SettingsRecord& game : platform::Settings::records("siblingApps"))
        list.push_back(readOffer(game, game.text("counterKey") + " AND"));
    return list;
}

int TennisInAppWindow::installReward() const {
    const int matches = sport::UserData::current().globalStats().getInt(sport::UserDataGlobalPID::spMatchesPlayed);
    // The higher reward begins above the limit: 20 matches still give 500 coins, 21 give 1000.
    return matches > NEWCOMERS_MATCHES ? REGULARS_INSTALL_COINS : INSTALL_COINS;
}

} // namespace tennis
