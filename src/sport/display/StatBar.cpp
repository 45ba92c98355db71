/*
 * Draws a bar from three strips, each scaled from its own texture and set against the end of the
 * one before.
 */
#include "sport/display/StatBar.h"

#include "ruze/display/Picture.h"

namespace sport {

void StatBar::construct() {
    Sprite::construct();
    const auto background = addChild(ruze::makeImage("stats_bg"));
    remainder_ = addChild(ruze::makeImage("stats_progress3"));
    upgrade_ = addChild(ruze::makeImage("stats_progress2"));
    basic_ = addChild(ruze::makeImage("stats_progress"));
    // Centred while the strip still has its full width, before setDisplay shrinks it.
    basic_->setX((background->width() - basic_->width()) / 2);
    setDisplay(50, 50);
}

// With a share of 0.9, the values 50 and 50 give scales of 0.45, 0.05 and 0.05. Each strip must be
// scaled before the next is placed, as its width sets the next x.
void StatBar::setDisplay(int basicPercent, int upgradePercent) {
    const double upgradeShare = 1 - basicShare_;
    basic_->setScaleX(basicShare_ * basicPercent / 100);
    upgrade_->setScaleX(upgradeShare * upgradePercent / 100);
    upgrade_->setX(basic_->x() + basic_->width());
    remainder_->setScaleX(upgradeShare * (100 - upgradePercent) / 100);
    remainder_->setX(upgrade_->x() + upgrade_->width());
}

} // namespace sport
