/*
 * Shows an amount that follows a signal. The constructor subscribes onAmountChanged, which hands
 * the new amount to setNumber and, when animated, the difference to showAddition. Each badge is a
 * short-lived child that disposes itself after its second tween.
 */
#include "sport/display/CurrencyDisplay.h"

#include "ruze/display/NumberDisplay.h"
#include "sport/display/CurrencyAddition.h"

#include <algorithm>

namespace sport {
namespace {

using ruze::NumberDisplay;

constexpr double MARGIN = 8;
constexpr double BADGE_GAP = 5;
constexpr double BADGE_SLIDE = 20;
constexpr double BADGE_MOVE_SECONDS = 0.3;
constexpr double BADGE_STAY_SECONDS = 1.2;

} // namespace

// The icon is made from the member iconTextureName_, since the parameter has been moved from by
// then. This relies on that member being declared before icon_.
CurrencyDisplay::CurrencyDisplay(std::string iconTextureName, Signal<int, int>& changes, int startAmount, bool animate,
                                 int numbersOffset)
    : iconTextureName_(std::move(iconTextureName)), background_(ruze::makeImage("podklad_coins2")),
      icon_(ruze::makeImage(iconTextureName_)),
      numbers_(make<NumberDisplay>(NumberDisplay::Params{.maxDigits = CurrencyAddition::MAX_DIGITS,
                                                         .number = startAmount,
                                                         .registration = NumberDisplay::TOP_RIGHT,
                                                         .suffix = "b"})),
      animate_(animate) {
    // The digits are anchored at their top right, so a longer number grows to the left and the
    // margin on the right stays.
    numbers_->setPosition(background_->width() - numbersOffset, MARGIN);
    icon_->setPosition(MARGIN, MARGIN + (numbers_->maxSize().y - icon_->height()) / 2);
    changes.add(this, &CurrencyDisplay::onAmountChanged);
}

void CurrencyDisplay::construct() {
    Sprite::construct();
    addChild(background_);
    addChild(icon_);
    addChild(numbers_);
}

int CurrencyDisplay::number() const { return numbers_->number(); }

void CurrencyDisplay::setNumber(int number) {
    if (animate_)
        numbers_->numberAnimateTo(number);
    else
        numbers_->setNumber(number);
}

void CurrencyDisplay::setIconTextureName(std::string name) {
    // The texture is set before the name is moved away; the stored name serves the badges made
    // later.
    icon_->setTexture(ruze::TextureArg(name));
    iconTextureName_ = std::move(name);
}

void CurrencyDisplay::onAmountChanged(int amount, int difference) {
    setNumber(amount);
    if (animate_) showAddition(difference);
}

// A badge hangs from its right edge.
void CurrencyDisplay::showAddition(int amount) {
    const auto badge = make<CurrencyAddition>(iconTextureName_, amount);
    // With width() at 100 and a badge 40 wide, the right edge starts at 100 + 5 + 40 - 20 = 125
    // and slides to 145, which leaves the badge's left edge 5 clear of the counter.
    if (badgesBeside_)
        badge->setPosition(width() + BADGE_GAP + badge->width() - BADGE_SLIDE, (height() - badge->height()) / 2);
    else
        badge->setPosition(width() - BADGE_SLIDE, std::max(height(), badgesTop_) + BADGE_GAP);
    badge->setAlpha(0);
    // Index 0 puts the badge under the background, so it passes behind the counter and not over
    // it.
    addChildAt(badge, 0);

    // Both tweens have the badge as their target, so they end with it when the counter is disposed.
    const auto slipBehind = make<Tween>(badge, BADGE_MOVE_SECONDS, "easeOut");
    if (badgesBeside_)
        slipBehind->animate(X, width());
    else
        slipBehind->animate(Y, 0);
    // Fading in, staying and slipping back take 0.3 + 1.2 + 0.3 = 1.8 seconds, after which the
    // badge disposes itself.
    slipBehind->setDelay(BADGE_STAY_SECONDS).onComplete({badge.get(), &Object::dispose});
    displayClock()
        .tween(badge, BADGE_MOVE_SECONDS)
        .animate(ALPHA, 1)
        .animate(X, badge->x() + BADGE_SLIDE)
        .setNextTween(slipBehind);
}

} // namespace sport
