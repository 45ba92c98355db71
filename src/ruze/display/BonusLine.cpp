/*
 * Builds a reward label from right to left: the currency icon ends at -offsetX, the amount ends at
 * the icon, and the plus sign stands before the digits. Both setters finish with layOut, since a
 * new number or texture changes the widths that other positions are counted from.
 */
#include "ruze/display/BonusLine.h"

#include "ruze/display/NumberDisplay.h"
#include "ruze/display/Picture.h"

namespace ruze {

BonusLine::BonusLine(const std::string& cashTextureName, int number, int maxNumber)
    : cashIcon_(makeImage(cashTextureName)), plusIcon_(makeImage("plusb")),
      amount_(make<NumberDisplay>(NumberDisplay::Params{.maxDigits = maxNumber,
                                                        .number = number,
                                                        .registration = NumberDisplay::TOP_RIGHT,
                                                        .suffix = "b",
                                                        .showNegativeNumber = true})) {}

void BonusLine::construct() {
    Sprite::construct();
    addChild(cashIcon_);
    addChild(plusIcon_);
    addChild(amount_);
    layOut();
}

int BonusLine::cash() const { return amount_->number(); }

void BonusLine::setCash(int cash) {
    amount_->setNumber(cash);
    layOut();
}

void BonusLine::setCashIconTextureName(const std::string& name) {
    cashIcon_->setTexture(TextureArg(name));
    cashIcon_->readjustSize();
    layOut();
}

void BonusLine::layOut() {
    const auto centeredY = [&](const Image& icon) { return offsetY + (amount_->height() - icon.height()) / 2; };
    cashIcon_->setPosition(-offsetX - cashIcon_->width(), centeredY(*cashIcon_));
    amount_->setPosition(cashIcon_->x() - spacingX, offsetY);
    // Counted from the visible digits, so it moves with the length of the number. With offsetX 0,
    // spacingX 2 and widths of 20 for the icon, 30 for the digits and 10 for the plus sign, the
    // three stand at -20, -22 and -64.
    plusIcon_->setPosition(amount_->x() - amount_->visibleDigitsWidth() - spacingX - plusIcon_->width(),
                           centeredY(*plusIcon_));
    plusIcon_->setVisible(cash() >= 0);
    flatten();
}

} // namespace ruze
