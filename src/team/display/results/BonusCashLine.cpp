#include "team/display/results/BonusCashLine.h"

#include "ruze/display/NumberDisplay.h"
#include "ruze/display/Picture.h"
#include "team/display/results/ResultDigits.h"

namespace team {
namespace {

constexpr int DIGITS = 4;
constexpr double SPACING = 2;

} // namespace

// The badge has no background of its own, and so it needs no panel to be registered.
BonusCashLine::BonusCashLine(const std::string& cashTextureName, int number)
    : icon_(addChild(ruze::makeImage(cashTextureName))), plus_(addChild(ruze::makeImage("plusb"))),
      amount_(addChild(ResultDigits::make(DIGITS, number))) {
    setTouchable(false);
    layOut();
}

int BonusCashLine::cash() const { return amount_->number(); }

void BonusCashLine::setCash(int cash) {
    amount_->setNumber(cash);
    layOut();
}

void BonusCashLine::layOut() {
    const double middle = half(amount_->maxSize().y);
    icon_->setPosition(0, middle - half(icon_->height()));
    plus_->setPosition(icon_->width() + SPACING, middle - half(plus_->height()));
    amount_->setPosition(plus_->x() + plus_->width() + SPACING, 0);
    flatten();
}

} // namespace team
