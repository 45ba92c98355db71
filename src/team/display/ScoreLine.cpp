/*
 * Lays out a row near the bottom of the level, with the colon in the middle and a number and a
 * flag on either side. The first flag's height sets the line on which the rest is centred.
 */
#include "team/display/ScoreLine.h"

#include "ruze/display/NumberDisplay.h"
#include "ruze/display/Picture.h"
#include "team/gameSetup/TeamPresets.h"

namespace team {
namespace {

using ruze::NumberDisplay;

constexpr double GAP = 20;

} // namespace

ScoreLine::ScoreLine(std::string_view player1preset, std::string_view player2preset, const Rect& levelSize)
    : score1_(make<NumberDisplay>(NumberDisplay::Params{.maxDigits = 2, .registration = NumberDisplay::TOP_RIGHT})),
      score2_(make<NumberDisplay>(NumberDisplay::Params{.maxDigits = 2, .registration = NumberDisplay::TOP_LEFT})) {
    const auto flag1 = addChild(ruze::makeImage(TeamPresets::getPlayerFlagTextureName(player1preset)));
    const auto flag2 = addChild(ruze::makeImage(TeamPresets::getPlayerFlagTextureName(player2preset)));
    addChild(score1_);
    addChild(score2_);
    const auto divider = addChild(ruze::makeImage("colon"));

    const double center = half(levelSize.width);
    const double flagY = levelSize.height - flag1->height() - GAP;
    // The largest size is used, not the present one, so the flags stay clear of a score with two
    // digits.
    const Point digits = score1_->maxSize();
    const double scoreY = flagY + half(flag1->height() - digits.y);
    score1_->setPosition(center - GAP, scoreY);
    score2_->setPosition(center + GAP, scoreY);
    // With a center of 400, digits 60 wide and flags of 50, the flags start at 250 and 500, each
    // 100 away from the center.
    flag1->setPosition(center - 2 * GAP - digits.x - flag1->width(), flagY);
    flag2->setPosition(center + 2 * GAP + digits.x, flagY);
    divider->setPosition(center - half(divider->width()), flagY + half(flag1->height() - divider->height()));
}

} // namespace team
