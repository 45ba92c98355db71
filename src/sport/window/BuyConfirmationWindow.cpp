/*
 * Ties the base purchase dialog to the game's wallet, icons and store. A caller builds the
 * parameters with offer, the balance check reads the wallet at the moment of the call, and the
 * add-currency button makes its window through a factory held in class state.
 */
#include "sport/window/BuyConfirmationWindow.h"

#include "sport/display/Skin.h"
#include "sport/gameData/Currency.h"

namespace sport {
namespace {

struct StoreSlot {
    BuyConfirmationWindow::StoreFactory factory;
};

} // namespace

void BuyConfirmationWindow::setStoreWindowFactory(StoreFactory factory) {
    classState<StoreSlot>().factory = std::move(factory);
}

BuyConfirmationWindow::Params BuyConfirmationWindow::offer(Point position, int cash, const std::string& currencyType,
                                                           Value params) {
    // Any type other than diamonds gets the coin icon, even one that hasEnoughCurrency will
    // refuse.
    return {.position = position,
            .cash = cash,
            .currencyType = currencyType,
            .currencyIcon = currencyType == Currency::DIAMONDS ? "ico_diamant" : "ico_coin",
            .confirmIcon = "btn_ico_okay",
            .rejectIcon = "btn_ico_cancel",
            .addCurrencyIcon = "btn_ico_plus",
            .params = std::move(params)};
}

void BuyConfirmationWindow::initialize() {
    setBackground(makePanel());
    setBarrierAlpha(0);
    PurchaseDialogWindow::initialize();
}

bool BuyConfirmationWindow::hasEnoughCurrency(int amount, const std::string& currencyType) const {
    if (currencyType == Currency::DIAMONDS) return Currency::getInstance().diamond() >= amount;
    // An unknown currency is never enough, whatever the amount, zero included.
    return currencyType == Currency::COINS && Currency::getInstance().coins() >= amount;
}

void BuyConfirmationWindow::onAddCurrencyClicked() {
    // Calling an empty std::function would throw, so it is tested first.
    if (const StoreFactory& factory = classState<StoreSlot>().factory)
        openExternalWindow(factory(Value::map({{"tab", "FREE_TAB"}})));
}

} // namespace sport
