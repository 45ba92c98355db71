#pragma once

#include "sport/window/BuyConfirmationWindow.h"
#include "tennis/Prelude.h"

namespace tennis {

/// The purchase bubble whose add-coins button leads to the tennis game's store.
///
///     make<TennisBuyConfirmationWindow>(TennisBuyConfirmationWindow::offer(position, 250, Currency::COINS));
class TennisBuyConfirmationWindow final : public sport::BuyConfirmationWindow {
public:
    using BuyConfirmationWindow::BuyConfirmationWindow;

    void onAddCurrencyClicked() override;
};

} // namespace tennis
