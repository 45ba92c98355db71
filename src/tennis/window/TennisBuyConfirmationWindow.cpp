/*
 * Opens the tennis store when the add-currency button of the purchase bubble is clicked.
 */
#include "tennis/window/TennisBuyConfirmationWindow.h"

#include "tennis/window/TennisInAppWindow.h"

namespace tennis {

void TennisBuyConfirmationWindow::onAddCurrencyClicked() { openExternalWindow(make<TennisInAppWindow>()); }

} // namespace tennis
