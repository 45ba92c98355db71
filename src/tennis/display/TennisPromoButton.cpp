/*
 * Fills a promotion button with links and rewarded installations, shows one of them at random and
 * handles the press. Each press is tracked first; an entry without a currency then just opens its
 * link, while one with a currency goes through `followRewardedEntry()`. Paying uses up one of the
 * button's rewards and disables the entry's own.
 */
#include "tennis/display/TennisPromoButton.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Settings.h"
#include "ruze/mobile/PackageManagerUtils.h"
#include "ruze/screen/ACreditsScreen.h"
#include "sport/display/Skin.h"
#include "sport/gameData/Currency.h"
#include "sport/utils/Tracker.h"
#include "tennis/gameData/TennisAchievements.h"
#include "tennis/gameData/TennisUserData.h"

#include <fmt/format.h>

namespace tennis {
namespace {

using platform::Settings;
using ruze::ACreditsScreen;
using ruze::PromoEntry;
using sport::Tracker;

constexpr int INSTALL_COINS = 500;
/// Against 1 for each of the maker's pages.
constexpr int SIBLING_WEIGHT = 2;

bool openLink(const PromoEntry& entry) { return platform::Runtime::current().openUrl(entry.link); }

void countVisitToMakersPage() {
    // Set before the check, so that the check already sees the visit.
    TennisUserData::current().globalStats().set(sport::UserDataGlobalPID::fbPageVisited, true);
    TennisAchievements::check(TennisAchievements::CUSTOM_ON_DEMAND_CHECK);
}

} // namespace

void TennisPromoButton::construct() {
    PromoButton::construct();
    // The entries must be there before one is drawn from them.
    addEntries();
    showRandomPromo();
    sport::styleButton(*this);
    setReleaseEventDispatchEnabled(false);
    setReleaseCallback({this, &TennisPromoButton::onPromoPressed});
}

void TennisPromoButton::addEntries() {
    addPromoEntry(ACreditsScreen::QEL_FACEBOOK_LINK(), "qel_social_facebookHD");
    addPromoEntry(ACreditsScreen::QEL_TWITTER_LINK(), "qel_social_twitterHD");
    addPromoEntry(ACreditsScreen::QEL_YOUTUBE_LINK(), "qel_social_youtubeHD");
    addPromoEntry(ACreditsScreen::QEL_GOOGLE_PLUS_LINK(), "qel_social_googleHD");
    addPromoEntry(ACreditsScreen::QEL_FACEBOOK_LINK(), "qel_social_facebookHD");
    addPromoEntry(Settings::text("links.customGame"), "qel_social_wobbet", SIBLING_WEIGHT);
    // One entry for each game in the settings; an empty list leaves just the six links above.
    for (const platform::SettingsRecord& game : Settings::records("siblingApps")) {
        addRewardedAppInstallEntry(game.text("link"), game.text("thumbnail"),
                                   {.currencyType = PromoEntry::COINS,
                                    .uniqueSaveName = game.text("counterKey"),
                                    .rewardCurrencyIcoTexName = "ico_coin",
                                    .rewardAmount = INSTALL_COINS},
                                   game.text("applicationID"), SIBLING_WEIGHT);
    }
}

void TennisPromoButton::onPromoPressed() {
    // A reference, because `payReward()` marks the entry itself as paid.
    PromoEntry& entry = *currentPromo();
    if (entry.link == ACreditsScreen::QEL_FACEBOOK_LINK()) countVisitToMakersPage();
    const std::string label =
        entry.currencyType ? fmt::format("{} {}", entry.rewardAmount, *entry.currencyType) : "without reward";
    Tracker::trackEvent("promoClick", entry.link, label, entry.rewardAmount);

    if (!entry.currencyType)
        openLink(entry);
    else if (getNumberOfRewards() > 0 && !entry.rewardsDisabled)
        followRewardedEntry(entry);
}

// Without a required app, the link is opened and the reward paid at once if that succeeds. With
// one, the reward is due only when the app is found installed; otherwise the press starts the
// installation and pays nothing, and a later press can claim the reward.
void TennisPromoButton::followRewardedEntry(PromoEntry& entry) {
    if (entry.requiredInstalledApp.empty()) {
        if (openLink(entry)) payReward(entry);
    } else if (ruze::PackageManagerUtils::isInstalled(entry.requiredInstalledApp)) {
        payReward(entry);
        Tracker::trackClaim(entry.uniqueSaveName, bonusLine()->cash());
    } else {
        ruze::PackageManagerUtils::getInstance().install(entry.requiredInstalledApp);
    }
}

// Pays the amount on the bonus line, not `entry.rewardAmount`. Any currency other than diamonds is
// paid in coins, which are also recorded as earned.
void TennisPromoButton::payReward(PromoEntry& entry) {
    const int amount = bonusLine()->cash();
    if (entry.currencyType == PromoEntry::DIAMOND) {
        sport::Currency::getInstance().addDiamonds(amount);
    } else {
        sport::Currency::getInstance().addCoins(amount);
        TennisUserData::current().addEarnedCoins(amount, true);
    }
    // `onPromoPressed()` tests both the count and the flag, so another press on this entry is not
    // paid again.
    setNumberOfRewards(getNumberOfRewards() - 1);
    entry.rewardsDisabled = true;
    setRewardVisible(false);
}

} // namespace tennis
