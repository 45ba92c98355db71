/*
 * Shows the knockout rounds as a bracket of linked match boxes in three columns, with a gold cup
 * above the final and a bronze one above the third-place match. The constructor takes the boxes
 * level by level from Cup::matchLevels(), and layOut() relies on that order, as it picks them by
 * index. The bracket is positioned once; after results change, updateResults() has to be called to
 * refresh the boxes and flatten again.
 */
#include "team/display/results/KOStage.h"

#include "platform/framework/Engine.h"
#include "ruze/display/Picture.h"
#include "team/display/results/MatchResult.h"
#include "team/gameSetup/Cup.h"
#include "team/gameSetup/TeamPresets.h"

namespace team {
namespace {

/// The levels of the second legs.
constexpr std::array SECOND_LEG_LEVELS{1, 3, 5};
constexpr double BOX_SPACING = 10;
constexpr double COLUMN_SPACING = 40;
constexpr double GOLD_CUP_GAP = 10;
constexpr double BRONZE_CUP_GAP = 2;
constexpr double BRONZE_CUP_SCALE = 0.7;
/// From the stage's top edge to the gold cup's.
constexpr double TOP_MARGIN = 20;
/// Between the two boxes of a later column, beyond a box's height.
constexpr double LATER_GAP_EXTRA = 20;

} // namespace

KOStage::KOStage()
    : bracket_(addChild(make<Sprite>())), goldCup_(ruze::makeImage("pohar_gold")),
      bronzeCup_(ruze::makeImage("pohar_bronze")) {
    setTouchable(false);
    const auto& levels = Cup::matchLevels();
    for (const int level : SECOND_LEG_LEVELS) {
        // With fewer levels in the cup there are fewer boxes, and layOut() then returns without
        // placing them.
        if (level >= static_cast<int>(levels.size())) break;
        for (const Ref<Match>& node : levels[static_cast<std::size_t>(level)]) {
            const auto box = bracket_->addChild(make<MatchResultHO>(TeamPresets::DEFAULT, TeamPresets::DEFAULT));
            box->linkMatch(*node);
            boxes_.push_back(box);
        }
    }
    bracket_->addChild(goldCup_);
    bracket_->addChild(bronzeCup_);
    layOut();
}

void KOStage::layOut() {
    if (boxes_.size() != BOX_COUNT) return;
    const double boxWidth = boxes_.front()->width();
    const double boxHeight = boxes_.front()->height();
    const double step = boxHeight + BOX_SPACING;
    const auto place = [&](std::size_t box, int column, double y) {
        // With boxes 200 wide the columns begin at 0, 240 and 480.
        boxes_[box]->setPosition(column * (boxWidth + COLUMN_SPACING), y);
    };
    for (std::size_t i = 0; i < 4; ++i) place(i, 0, static_cast<double>(i) * step);
    // Each later box stands level with the middle of the two that feed it.
    const double laterTop = half(step);
    // This equals two steps of the first column only because LATER_GAP_EXTRA is twice BOX_SPACING,
    // so change them together. With boxes 60 high, the first column stands at 0, 70, 140 and 210
    // and the later boxes at 35 and 175, whose middles, 65 and 205, lie halfway between those of
    // their pairs.
    const double laterStep = boxHeight + boxHeight + LATER_GAP_EXTRA;
    place(4, 1, laterTop);
    place(5, 1, laterTop + laterStep);
    place(FINAL_BOX, 2, laterTop);
    place(THIRD_PLACE_BOX, 2, laterTop + laterStep);

    const MatchResultHO& final = *boxes_[FINAL_BOX];
    goldCup_->setPosition(final.x() + half(boxWidth - goldCup_->width()),
                          final.y() - GOLD_CUP_GAP - goldCup_->height());
    // The scale comes first, because the width and height read below depend on it.
    bronzeCup_->setScale(BRONZE_CUP_SCALE);
    const MatchResultHO& third = *boxes_[THIRD_PLACE_BOX];
    bronzeCup_->setPosition(third.x() + half(boxWidth - bronzeCup_->width()),
                            third.y() - BRONZE_CUP_GAP - bronzeCup_->height());

    const double width = 3 * boxWidth + 2 * COLUMN_SPACING;
    // The gold cup's y can be negative inside the bracket. At -55 the bracket moves down to 20 +
    // 55 = 75, which puts the cup's top at the margin of 20.
    bracket_->setPosition(half(platform::Engine::instance().stage().stageWidth() - width), TOP_MARGIN - goldCup_->y());
    flatten();
}

void KOStage::updateResults() {
    for (const auto& box : boxes_) box->updateMatchDisplay();
    flatten();
}

} // namespace team
