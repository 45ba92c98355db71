#pragma once

#include "ruze/window/PurchaseDialogWindow.h"
#include "sport/Prelude.h"

#include <functional>

namespace sport {

/// The purchase bubble bound to the wallet. It does not spend: whoever hears the answer 1 does.
///
///     make<BuyConfirmationWindow>(BuyConfirmationWindow::offer(position, 250, Currency::COINS));
class BuyConfirmationWindow : public ruze::PurchaseDialogWindow {
public:
    /// Makes the store window from its parameters.
    using StoreFactory = std::function<Ref<ruze::ExternalWindow>(const Value& params)>;

    /// The application names its store window here. Without one, the add-currency button does nothing.
    static void setStoreWindowFactory(StoreFactory factory);

    /// The parameters for a price in coins or diamonds, with the game's usual icons.
    [[nodiscard]] static Params offer(Point position, int cash, const std::string& currencyType, Value params = {});

    using PurchaseDialogWindow::PurchaseDialogWindow;

    [[nodiscard]] bool hasEnoughCurrency(int amount, const std::string& currencyType) const override;
    /// Opens the store over the bubble, on its free rewards.
    void onAddCurrencyClicked() override;

protected:
    void initialize() override;
};

} // namespace sport
