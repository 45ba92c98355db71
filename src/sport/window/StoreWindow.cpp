/*
 * Runs a store of free rewards: the first row pays coins for watching a video, and the rows below
 * pay for installed applications. The rows are built once and refilled by setTab, which asks
 * afresh about the ad, the installations and the claims. Button ids come back as actions to
 * doGameAction, which sends them to pressOffer or watchVideo; a video's answer returns through
 * applyReward. The offer at index i sits in row i + 1 throughout.
 */
#include "sport/window/StoreWindow.h"

#include "platform/runtime/Settings.h"
#include "ruze/assets/AAssets.h"
#include "ruze/display/RewardedButton.h"
#include "ruze/events/GameEvent.h"
#include "ruze/mobile/PackageManagerUtils.h"
#include "ruze/utils/locale/Translate.h"
#include "sport/display/store/ItemInfo.h"
#include "sport/gameData/Currency.h"
#include "sport/utils/Tracker.h"
#include "sport/window/VungleRewardWindow.h"

#include <fmt/format.h>

namespace sport {
namespace {

using ruze::AAssets;
using ruze::PackageManagerUtils;

constexpr int VIDEO_COINS = 250;
constexpr std::size_t FIRST_OFFER_ROW = 1;
constexpr const char* COIN_ICON = "store_ico_coin";
constexpr const char* DIAMOND_ICON = "store_ico_diamond";
/// The price of a row whose installation has been asked for. Pressing it looks again.
constexpr const char* CHECK_APP = "Check app";

constexpr Point TAB_POSITION{40, 53};
constexpr double TAB_SCALE = 0.9;
constexpr double TAB_GAP = 20;
constexpr double PANEL_MARGIN = 40;

constexpr double ENTRANCE_Y = 150;
constexpr double ENTRANCE_SECONDS = 0.8;
constexpr double BARRIER_SECONDS = 0.5;

/// Such as "Free coins (250)".
std::string freeRewardTitle(const std::string& currency, int amount) {
    return fmt::format("{} {} ({})", ruze::translate("FREE"),
                       ruze::translate(currency == Currency::COINS ? "COINS" : "DIAMONDS"), amount);
}

/// False for a currency that the wallet does not hold.
bool pay(const std::string& currency, int amount) {
    if (currency == Currency::COINS)
        Currency::getInstance().addCoins(amount);
    else if (currency == Currency::DIAMONDS)
        Currency::getInstance().addDiamonds(amount);
    else
        return false;
    return true;
}

// A counter at 0 means that the reward has been taken; pressOffer writes that 0 when it pays.
bool isClaimed(const std::string& counterKey) { return ruze::RewardedButton::getNumberOfRewards(counterKey) == 0; }

} // namespace

StoreWindow::StoreWindow(Value params, Config config) : ExternalWindow(std::move(params)), config_(std::move(config)) {
    // Drops the offers that find no row beside the video's. If there were four rows, five offers
    // would be cut to three. The later row arithmetic relies on this limit.
    config_.offers.resize(std::min(config_.offers.size(), NUM_ROWS - FIRST_OFFER_ROW));
}

// The analytics action is not part of the record, so the caller supplies it.
StoreWindow::InstallOffer StoreWindow::readOffer(const platform::SettingsRecord& record, std::string analyticsAction) {
    return {.actionID = record.text("actionID"),
            .applicationID = record.text("applicationID"),
            .title = record.text("title"),
            .counterKey = record.text("counterKey"),
            .analyticsAction = std::move(analyticsAction)};
}

// Looks

void StoreWindow::initialize() {
    const auto tab =
        graphics()->addChild(makeButton({.texture = "btn_maly_bg1", .icon = config_.tabIcon, .buttonID = FREE_TAB}));
    tab->setScale(TAB_SCALE);
    tab->setPosition(TAB_POSITION);
    // The order matters from here on: setTab fills the rows made here, buildPanel measures them,
    // and centerGraphics needs the panel's size.
    buildRows(std::round(tab->bounds().right()) + TAB_GAP);
    setTab(FREE_TAB);
    buildPanel();
    setCloseOnBarrierClick(false);
    centerGraphics();
}

void StoreWindow::buildRows(double x) {
    double y = TAB_POSITION.y;
    for (std::size_t row = 0; row < NUM_ROWS; ++row) {
        // The placeholder texts stand only until setTab fills the row; a row without an offer
        // keeps them but is hidden.
        itemSprites_[row] = make<ItemInfo>(AAssets::getTexture(COIN_ICON), "loading...", "-,-");
        const Ref<Button> button = buttons_[row] = graphics()->addChild(makeButton({.icon = itemSprites_[row]}));
        // A disabled row stays fully opaque, so its text, such as the one for a missing video,
        // remains readable.
        button->setAlphaWhenDisabled(1);
        button->setEnabled(false);
        button->setPosition(x, y);
        y += button->height();
    }
}

void StoreWindow::buildPanel() {
    // Fits the panel to the last row in use. Two offers give row 2; with no offers the index is 0,
    // the video row.
    const Rect lastRow = buttons_[FIRST_OFFER_ROW + config_.offers.size() - 1]->bounds();
    setBackground(makePanel());
    background()->setSize(lastRow.right() + PANEL_MARGIN, lastRow.bottom() + PANEL_MARGIN);

    const auto closeBtn = graphics()->addChild(makeButton(
        {.texture = "btn_round_bg", .icon = "btn_ico_cancel", .releaseCallback = {this, &StoreWindow::requestClose}}));
    // A quarter of the button stands out on each side of the corner: at 40 by 40 it starts 30 left
    // of the panel's right edge and 10 above its top.
    closeBtn->setPosition(background()->width() - half(closeBtn->width() * 1.5), -half(closeBtn->height() / 2));
}

void StoreWindow::centerGraphics(bool useBounds) {
    // Without a panel or a stage there is nothing to centre by, so the base decides. Otherwise the
    // panel alone counts, and the overhanging close button does not shift the window.
    if (!background() || !stage()) return ExternalWindow::centerGraphics(useBounds);
    graphics()->setPosition(half(stage()->stageWidth() - background()->width()),
                            half(stage()->stageHeight() - background()->height()));
}

void StoreWindow::animateIn() {
    // The current y is read here as the tween's goal, before setY moves the window to its starting
    // place. Were the start set first, the goal would be 150 as well and nothing would slide.
    displayClock().tween(graphics(), ENTRANCE_SECONDS, "easeOut").animate(Y, graphics()->y()).animate(ALPHA, 1);
    displayClock().tween(barrier(), BARRIER_SECONDS).animate(ALPHA, barrierAlpha());
    graphics()->setY(ENTRANCE_Y);
    graphics()->setAlpha(0);
    barrier()->setAlpha(0);
}

// Rows

void StoreWindow::setTab(const std::string& /*tabID*/) {
    currentTab_ = FREE_TAB;
    // Before buildRows has run there are no buttons to fill, so only the tab is noted.
    if (!buttons_.front()) return;
    showVideoRow();
    for (std::size_t row = FIRST_OFFER_ROW; row < NUM_ROWS; ++row) {
        const bool used = row - FIRST_OFFER_ROW < config_.offers.size();
        buttons_[row]->setVisible(used);
        buttons_[row]->setEnabled(used);
        if (used) showOfferRow(row - FIRST_OFFER_ROW);
    }
}

void StoreWindow::showVideoRow() {
    // Asked once for each refresh, so the button and both texts agree; a later change shows only
    // after the next setTab.
    const bool available = VungleRewardWindow::adIsAvailable();
    buttons_.front()->setEnabled(available);
    buttons_.front()->setButtonID(WATCH_AD_FOR_COINS);
    ItemInfo& item = *itemSprites_.front();
    item.setTitle(available ? freeRewardTitle(Currency::COINS, VIDEO_COINS) : "Unavailable at the moment");
    item.setPrice(available ? "Watch Ad" : "Try later");
}

void StoreWindow::showOfferRow(std::size_t offerIndex) {
    const InstallOffer& offer = config_.offers[offerIndex];
    buttons_[FIRST_OFFER_ROW + offerIndex]->setButtonID(offer.actionID);
    ItemInfo& item = *itemSprites_[FIRST_OFFER_ROW + offerIndex];
    item.setIcon(AAssets::getTexture(config_.installCurrency == Currency::COINS ? COIN_ICON : DIAMOND_ICON));
    item.setTitle(freeRewardTitle(config_.installCurrency, installReward()) + config_.titleSeparator + offer.title);
    // The installation is checked before the claim, so a claimed application that has been removed
    // reads "Install" again. Its counter stays at 0, and installing it once more brings back
    // "Claimed", not a second reward.
    if (PackageManagerUtils::isInstalled(offer.applicationID))
        item.setPrice(isClaimed(offer.counterKey) ? "Claimed" : "Claim");
    else
        item.setPrice("Install");
}

// Actions

bool StoreWindow::doGameAction(const std::string& action, const Value& params) {
    // Offers are searched first and the first match wins, so their action ids must differ from
    // each other and from the store's own actions.
    const auto offer = std::ranges::find(config_.offers, action, &InstallOffer::actionID);
    if (offer != config_.offers.end()) {
        pressOffer(static_cast<std::size_t>(offer - config_.offers.begin()));
    } else if (action == WATCH_AD_FOR_COINS) {
        watchVideo(Currency::COINS, VIDEO_COINS);
    } else if (action == FREE_TAB) {
        setTab(FREE_TAB);
    } else {
        if (action == ruze::GameEvent::CLOSE_WINDOW) setTab(FREE_TAB);
        return ExternalWindow::doGameAction(action, params);
    }
    return true;
}

void StoreWindow::watchVideo(const std::string& currency, int reward) {
    const auto video = make<VungleRewardWindow>(
        Value::map({{VungleRewardWindow::CURRENCY, currency}, {VungleRewardWindow::REWARD, reward}}));
    video->receivedReward_Sig.addOnce(this, &StoreWindow::applyReward);
    openExternalWindow(video);
}

void StoreWindow::applyReward(bool success, const std::string& currency, int amount) {
    // A failed video refreshes the rows without paying. After a success the refresh depends on pay
    // knowing the currency.
    if (!success || pay(currency, amount)) setTab(FREE_TAB);
}

void StoreWindow::pressOffer(std::size_t offerIndex) {
    const InstallOffer& offer = config_.offers[offerIndex];
    ItemInfo& item = *itemSprites_[FIRST_OFFER_ROW + offerIndex];
    // The price text doubles as the row's state. After a request to install, the next press only
    // refreshes the row to "Claim", "Claimed" or "Install"; the reward takes one more press.
    if (item.price() == CHECK_APP) return setTab(FREE_TAB);
    if (!PackageManagerUtils::isInstalled(offer.applicationID)) {
        PackageManagerUtils::getInstance().install(offer.applicationID);
        // No setTab here, because it would replace this text at once with "Install" while the
        // application is still missing.
        return item.setPrice(CHECK_APP);
    }
    if (isClaimed(offer.counterKey)) return;

    // Read once, so the wallet and the analytics event get the same amount.
    const int amount = installReward();
    pay(config_.installCurrency, amount);
    // Makes the next press stop at the isClaimed check above. It has to precede setTab, which
    // reads the counter to show "Claimed".
    ruze::RewardedButton::setNumberOfRewards(offer.counterKey, 0);
    Tracker::trackClaim(offer.analyticsAction, amount);
    setTab(FREE_TAB);
}

} // namespace sport
