#include "ruze/window/PurchaseDialogWindow.h"

#include "ruze/display/NumberDisplay.h"
#include "ruze/utils/Utils.h"

namespace ruze {
namespace {

constexpr int ICON_SPACING = 7;
/// Room below the amount for the upper half of the buttons.
constexpr int BKG_HEIGHT_EXTEND = 15;
/// The least room between the bubble and the edges of the stage.
constexpr double STAGE_MARGIN = 5;

/// The dialog keeps its icons for its whole life, so the one that is replaced must not be disposed.
void lendIcon(Button& button, const Ref<DisplayObject>& icon) {
    button.takeIcon();
    button.setIcon(icon);
}

} // namespace

PurchaseDialogWindow::PurchaseDialogWindow(const Params& params)
    : ConfirmationWindow(
          {.hasYesButton = true, .hasNoButton = true, .defaultAnswer = ANSWER_NO, .params = params.params}),
      bubblePosition_(params.position), cash_(params.cash), currencyType_(params.currencyType),
      currencyIcon_(params.currencyIcon), confirmIcon_(params.confirmIcon), rejectIcon_(params.rejectIcon),
      addCurrencyIcon_(params.addCurrencyIcon), addCurrencyEnabled_(params.addCurrencyEnabled) {}

void PurchaseDialogWindow::construct() {
    ConfirmationWindow::construct();
    graphics()->addChild(currencyIcon_);
    cashND_ = graphics()->addChild(
        make<NumberDisplay>(NumberDisplay::Params{.maxDigits = Utils::numOfDigitsInInteger(cash_), .number = cash_}));
}

void PurchaseDialogWindow::initialize() {
    updateButtons();
    ConfirmationWindow::initialize();
    textField()->removeFromParent();
    updateGraphic();
}

void PurchaseDialogWindow::onDispose() {
    for (Ref<DisplayObject>* icon : {&confirmIcon_, &rejectIcon_, &addCurrencyIcon_}) disposeAndReset(*icon);
    ConfirmationWindow::onDispose();
}

bool PurchaseDialogWindow::hasEnoughCurrency(int /*amount*/, const std::string& /*currencyType*/) const {
    return false;
}

bool PurchaseDialogWindow::closeExternalWindow() {
    const bool closed = ConfirmationWindow::closeExternalWindow();
    if (!isDisposed()) updateButtons();
    return closed;
}

void PurchaseDialogWindow::updateButtons() {
    lendIcon(*noBtn(), rejectIcon_);
    const bool affordable = hasEnoughCurrency(cash_, currencyType_);
    yesBtn()->setVisible(affordable || addCurrencyEnabled_);
    if (affordable) {
        lendIcon(*yesBtn(), confirmIcon_);
        yesBtn()->setReleaseCallback({this, &PurchaseDialogWindow::answerYes});
    } else if (addCurrencyEnabled_) {
        lendIcon(*yesBtn(), addCurrencyIcon_);
        yesBtn()->setReleaseCallback({this, &PurchaseDialogWindow::onAddCurrencyClicked});
    }
}

void PurchaseDialogWindow::updateGraphic() {
    currencyIcon_->setPosition(offsetX, offsetY);
    cashND_->setPosition(currencyIcon_->x() + currencyIcon_->width() + ICON_SPACING, offsetY);
    const double amountRight = cashND_->x() + cashND_->width();
    const double width = amountRight + 2 * offsetX;
    const double height = cashND_->y() + cashND_->height() + offsetY + BKG_HEIGHT_EXTEND;
    if (background()) background()->setSize(width, height);

    // Each button stands in the middle of its half, across the lower edge.
    noBtn()->setPosition(half(half(width) - noBtn()->width()), height - half(noBtn()->height()));
    yesBtn()->setPosition(half(width) + noBtn()->x(), noBtn()->y());

    const double bottom = noBtn()->y() + noBtn()->height();
    Point place = bubblePosition_ - Point{half(amountRight + offsetX), half(bottom)};
    // Near an edge of the stage the bubble moves inwards, so that none of it is cut off.
    if (const Stage* onStage = stage()) {
        place.x =
            std::clamp(place.x, STAGE_MARGIN, std::max(STAGE_MARGIN, onStage->stageWidth() - width - STAGE_MARGIN));
        place.y =
            std::clamp(place.y, STAGE_MARGIN, std::max(STAGE_MARGIN, onStage->stageHeight() - bottom - STAGE_MARGIN));
    }
    graphics()->setPosition(place);
}

} // namespace ruze
