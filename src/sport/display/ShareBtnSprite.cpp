/*
 * Stacks a reward badge over a share icon, and leaves the badge untilted at the origin when there
 * is no icon.
 */
#include "sport/display/ShareBtnSprite.h"

#include <cmath>

namespace sport {
namespace {

constexpr double BADGE_TILT = degToRad(-20);

} // namespace

ShareBtnSprite::ShareBtnSprite(ruze::Picture icon, int reward)
    : icon_(std::move(icon)), rewardDisplay_(make<CurrencyAddition>("ico_coin", reward)) {}

void ShareBtnSprite::construct() {
    Sprite::construct();
    if (icon_) {
        addChild(icon_);
        rewardDisplay_->setRotation(BADGE_TILT);
        // The badge lies left of its origin, so a quarter of its width sticks out past the icon.
        rewardDisplay_->setPosition(icon_->width() + std::floor(rewardDisplay_->width() / 4),
                                    icon_->height() - rewardDisplay_->height() / 2);
    }
    addChild(rewardDisplay_);
    hideReward();
}

} // namespace sport
