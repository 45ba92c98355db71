/*
 * Hangs a reward line on a button and places it against the right and lower edges of the contents.
 * The wish to see the line is kept apart from the line itself, so it can be set before there is
 * one and outlasts a rebuild.
 */
#include "ruze/display/ButtonWithRewardDisplay.h"

#include "ruze/utils/Utils.h"

namespace ruze {

void ButtonWithRewardDisplay::initialize() {
    Button::initialize();
    placeBonusLine();
}

void ButtonWithRewardDisplay::setupRewardDisplay(int amount, const std::string& rewardCurrencyIcoTexName,
                                                 bool showInRightCorner) {
    showInRightCorner_ = showInRightCorner;
    disposeAndReset(bonusLine_);
    bonusLine_ = addChild(make<BonusLine>(rewardCurrencyIcoTexName, amount, Utils::numOfDigitsInInteger(amount)));
    bonusLine_->setVisible(rewardVisible_);
    placeBonusLine();
}

void ButtonWithRewardDisplay::setRewardVisible(bool visible) {
    rewardVisible_ = visible;
    if (bonusLine_) bonusLine_->setVisible(visible);
}

void ButtonWithRewardDisplay::placeBonusLine() {
    if (!bonusLine_) return;
    // With contents of 200 x 80 and a line of 60 x 20, x is 200 in the corner and 170 out of it,
    // and y is 70.
    bonusLine_->setPosition(contents().width() - (showInRightCorner_ ? 0 : half(bonusLine_->width())),
                            contents().height() - half(bonusLine_->height()));
}

} // namespace ruze
