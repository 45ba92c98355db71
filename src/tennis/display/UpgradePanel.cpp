/*
 * Frames an upgrade panel and carries out its purchases, while the derived class supplies rows,
 * prices and effects. A buy button opens a dialog that carries the price, the upgrade and whether
 * there are enough coins. A confirmed offer is settled from those values: the upgrade is applied,
 * the coins are spent and the panel is redrawn, or the store is asked for if the coins fell short.
 */
#include "tennis/display/UpgradePanel.h"

#include "platform/audio/SoundManager.h"
#include "ruze/QelEngine.h"
#include "ruze/display/NumberDisplay.h"
#include "ruze/screen/Screen.h"
#include "ruze/screen/ScreenManager.h"
#include "sport/display/PurchaseDialog.h"
#include "sport/display/Skin.h"
#include "sport/gameData/Currency.h"
#include "tennis/gameData/Coins.h"

namespace tennis {
namespace {

using ruze::Button;
using ruze::NumberDisplay;

constexpr int PRICE_DIGITS = 6;
constexpr int PRICE_TO_COIN = 10;

} // namespace

// Has to run before a derived class adds its rows, so that the background lies beneath them.
void UpgradePanel::construct() {
    Sprite::construct();
    background_ = addChild(sport::makePanel());
    coinIcon_ = addChild(ruze::makeImage("ico_coin"));
    price_ = addChild(make<NumberDisplay>(
        NumberDisplay::Params{.maxDigits = PRICE_DIGITS, .registration = NumberDisplay::TOP_RIGHT, .suffix = "b"}));
}

Ref<Button> UpgradePanel::addBuyButton(const std::string& upgradeID) {
    return addChild(sport::makeButton(
        {.texture = "btn_ico_buy", .buttonID = upgradeID, .releaseCallback = {this, &UpgradePanel::buyUpgradeResult}}));
}

void UpgradePanel::frameRows(double rowsWidth, double priceRowY, std::optional<int> unlockPrice) {
    const double panelWidth = rowsWidth + 2 * OFFSET_X;
    // Uses the price's largest size, so the height is the same whether or not a price is shown.
    const double panelHeight = priceRowY + price_->maxSize().y + OFFSET_Y;
    background_->setSize(panelWidth, panelHeight);
    setPivot(half(panelWidth), panelHeight);

    coinIcon_->setPosition(panelWidth - OFFSET_X - coinIcon_->width(), priceRowY);
    coinIcon_->setVisible(unlockPrice.has_value());
    // The price is anchored at its top right, so longer numbers grow to the left, away from the
    // coin.
    price_->setPosition(coinIcon_->x() - PRICE_TO_COIN, priceRowY);
    price_->setVisible(unlockPrice.has_value());
    if (unlockPrice) price_->setNumber(*unlockPrice);
}

void UpgradePanel::buyUpgradeResult(const std::string& buttonID, const Value& params) {
    // Another panel may show the same player, and have sold the last step since this one was drawn.
    const std::optional<int> price = upgradePrice(buttonID);
    if (!price) return updateGraphic();

    const Button& button = *params[Button::BUTTON_KEY].object<Button>();
    // Kept with the offer, so that the icon shown and the path taken on confirmation agree.
    const bool hasEnoughCash = *price <= sport::Currency::getInstance().coins();
    const auto dialog = make<sport::PurchaseDialog>(sport::PurchaseDialog::Params{
        .position = localToGlobal({button.x() + half(button.width()), button.y() - half(button.height())}),
        .cash = *price,
        .confirmIcon = hasEnoughCash ? "btn_ico_okay" : "btn_ico_plus",
        .params = Value::map({{"price", *price}, {"upgrade", buttonID}, {"hasEnoughCash", hasEnoughCash}})});
    dialog->onAnswerChosen_Sig.add(this, &UpgradePanel::onAnswerChosen);

    // Two fingers on two buttons must not get two offers out of the same coins.
    ruze::Screen& screen = *ruze::QelEngine::instance().screenManager()->activeScreen();
    // Must precede `addChild`, or the new dialog would be dismissed too.
    sport::PurchaseDialog::dismissAllOn(screen);
    screen.addChild(dialog);
}

void UpgradePanel::onAnswerChosen(bool answer, const Value& params) {
    if (!answer) return;
    if (!params["hasEnoughCash"].asBool()) return ruze::dispatchGameEvent(*this, sport::SHOW_STORE_WINDOW);

    applyUpgrade(params["upgrade"].asText());
    // The price comes from the offer, since `upgradePrice()` would by now give the next step's:
    // 600 instead of 300 for a first step on a basic value of 50.
    spendCoins(params["price"].asInt());
    ruze::QelEngine::instance().sound().playSound("Upgrade_Bought");
    updateGraphic();
}

} // namespace tennis
