/*
 * Sets up the shared store for diamonds: the base gets the install offers read from the settings,
 * and the overrides supply the install reward and one extra action, a video paid in diamonds.
 * Other actions go on to the base.
 */
#include "team/window/InAppWindow.h"

#include "platform/runtime/Settings.h"
#include "sport/gameData/Currency.h"

namespace team {
namespace {

constexpr int INSTALL_DIAMONDS = 5;
constexpr int VIDEO_DIAMONDS = 1;

} // namespace

InAppWindow::InAppWindow(platform::Value params)
    : StoreWindow(std::move(params), {.tabIcon = "btn_ico_plus",
                                      .offers = offers(),
                                      .installCurrency = sport::Currency::DIAMONDS,
                                      .titleSeparator = " - "}) {}

// Static because it runs while the base constructor's arguments are built, before there is an
// object to call it on.
std::vector<InAppWindow::InstallOffer> InAppWindow::offers() {
    std::vector<InstallOffer> list;
    for (const platform::SettingsRecord& game : platform::Settings::records("teamSiblingApps"))
        list.push_back(readOffer(game, game.text("analyticsAction")));
    return list;
}

int InAppWindow::installReward() const { return INSTALL_DIAMONDS; }

bool InAppWindow::doGameAction(const std::string& action, const platform::Value& params) {
    if (action != WATCH_AD_FOR_DIAMONDS) return StoreWindow::doGameAction(action, params);
    watchVideo(sport::Currency::DIAMONDS, VIDEO_DIAMONDS);
    return true;
}

} // namespace team
