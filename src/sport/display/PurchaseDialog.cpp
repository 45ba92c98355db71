/*
 * Adds a price bubble to the general confirmation dialog, which receives the button settings and
 * the params. initialize creates the parts, and updateGraphic then measures and places them, so it
 * needs initialize to have run: the panel and the digits are null before that.
 */
#include "sport/display/PurchaseDialog.h"

#include "ruze/display/NumberDisplay.h"
#include "sport/display/Skin.h"

namespace sport {
namespace {

constexpr int MARGIN = 10;
constexpr int ICON_SPACING = 7;
/// Room below the price for the upper half of the buttons.
constexpr int BKG_HEIGHT_EXTEND = 15;
/// From the bubble's middle to each button.
constexpr int BUTTON_SPACING = 10;
constexpr int PRICE_DIGITS = 6;

} // namespace

PurchaseDialog::PurchaseDialog(const Params& params)
    : ConfirmationDialog({.position = params.position,
                          .confirmIcon = params.confirmIcon,
                          .rejectIcon = params.rejectIcon,
                          .yesEnabled = params.yesEnabled,
                          .params = params.params}),
      cash_(params.cash), icon_(params.icon) {}

void PurchaseDialog::dismissAllOn(DisplayObjectContainer& holder) {
    // Counting down keeps the remaining indexes valid if a disposed bubble leaves the holder
    // during the loop.
    for (int index = holder.numChildren() - 1; index >= 0; --index)
        if (auto* dialog = dynamic_cast<PurchaseDialog*>(holder.getChildAt(index))) dialog->dispose();
}

void PurchaseDialog::initialize() {
    btnSpacing = BUTTON_SPACING;
    for (Button* button : {noBtn(), yesBtn()}) button->setStateTextures("btn_round_bg", "btn_round_bg");
    // The panel is added first so that the icon and the digits lie over it.
    bkg_ = graphic().addChild(makePanel());
    graphic().addChild(icon_);
    cashND_ = graphic().addChild(make<ruze::NumberDisplay>(
        ruze::NumberDisplay::Params{.maxDigits = PRICE_DIGITS, .number = cash_, .suffix = "b"}));
}

void PurchaseDialog::updateGraphic() {
    // The order matters, as each step measures the one before. An icon 30 wide puts the digits at
    // x = 10 + 30 + 7 = 47; digits of 60 by 24 then make the panel 117 wide and 10 + 24 + 10 + 15
    // = 59 high.
    icon_->setPosition(MARGIN, MARGIN);
    cashND_->setPosition(icon_->x() + icon_->width() + ICON_SPACING, MARGIN);
    bkg_->setSize(cashND_->x() + cashND_->width() + MARGIN,
                  cashND_->y() + cashND_->height() + MARGIN + BKG_HEIGHT_EXTEND);

    const Point middle{half(bkg_->width()), half(bkg_->height())};
    // The buttons straddle the panel's lower edge: on a panel 59 high, a button 40 high starts at
    // y = 39.
    const double buttonY = bkg_->height() - half(noBtn()->height());
    noBtn()->setPosition(middle.x - noBtn()->width() - btnSpacing, buttonY);
    yesBtn()->setPosition(middle.x + btnSpacing, buttonY);
    graphic().setPosition(anchor() - middle);
}

} // namespace sport
