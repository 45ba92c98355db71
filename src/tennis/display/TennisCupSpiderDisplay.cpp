/*
 * Draws an eight-player cup as eight score boxes in three columns, with two trophies and a layer
 * of names, and flattens the lot into one picture. Linking a cup builds the boxes if there are
 * none, then gives match i to box i, so the boxes must stay in the order of the cup's matches. The
 * boxes redraw themselves on linking, but the flattened picture has to be renewed by
 * `updateResults()` afterwards.
 */
#include "tennis/display/TennisCupSpiderDisplay.h"

#include "platform/framework/Engine.h"
#include "ruze/display/Picture.h"
#include "tennis/display/TennisCupSetScoreDisplay.h"
#include "tennis/gameSetup/TCup.h"

namespace tennis {
namespace {

using Box = TennisCupSetScoreDisplay;

// Box indices: 0 to 3 are the quarter-finals, 4 and 5 the semi-finals, 6 the final and 7 the match
// for third place.
constexpr std::size_t QUARTER_FINALS = 4;
constexpr std::size_t SEMI_FINALS = 2;
constexpr std::size_t FINAL = QUARTER_FINALS + SEMI_FINALS;
constexpr std::size_t THIRD_PLACE = FINAL + 1;

constexpr int TOP = 20;
constexpr int COLUMN_GAP = 10;
constexpr int ROW_GAP = 15;
constexpr int TROPHY_GAP = 5;
constexpr double BRONZE_SCALE = 0.7;

} // namespace

void TennisCupSpiderDisplay::linkCup(TCup* cup) {
    if (!cup || cup->cupType() != TCup::CUP_8_PLAYERS) return;
    if (boxes_.empty()) show8PlayersCup(cup->nOfSetsToWin());
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i]->linkCupMatch(cup->matches().at(i));
        boxes_[i]->setPlayerID(cup->playerID());
    }
}

void TennisCupSpiderDisplay::updateResults() {
    for (const auto& box : boxes_) box->updateDisplay();
    flatten();
}

void TennisCupSpiderDisplay::show8PlayersCup(int nOfSetsToWin) {
    while (numChildren() > 0) children().back()->dispose();
    boxes_.clear();
    while (boxes_.size() <= THIRD_PLACE) boxes_.push_back(addChild(make<Box>(nOfSetsToWin)));
    placeBoxes();
    addTrophy("pohar_gold", 1, *boxes_[FINAL]);
    addTrophy("pohar_bronze", BRONZE_SCALE, *boxes_[THIRD_PLACE]);
    addNames();
    flatten();
}

void TennisCupSpiderDisplay::placeBoxes() {
    const double width = boxes_.front()->width();
    const double height = boxes_.front()->height();
    const double centre = half(platform::Engine::instance().stage().stageWidth());
    const double middleColumn = centre - half(width);
    const double leftColumn = middleColumn - COLUMN_GAP - width;
    const double rightColumn = centre + half(width) + COLUMN_GAP;
    const double pitch = height + ROW_GAP;

    for (std::size_t i = 0; i < QUARTER_FINALS; ++i)
        boxes_[i]->setPosition(leftColumn, TOP + static_cast<double>(i) * pitch);
    // Each semi-final stands midway between its two quarter-finals. With a pitch of 100 those
    // start at 20, 120, 220 and 320, the semi-finals at 70 and 270, and the final at 170.
    for (std::size_t i = 0; i < SEMI_FINALS; ++i)
        boxes_[QUARTER_FINALS + i]->setPosition(middleColumn, boxes_[2 * i + 1]->y() - half(pitch));
    const double lastRow = boxes_[QUARTER_FINALS - 1]->y();
    boxes_[FINAL]->setPosition(rightColumn, half(TOP + lastRow));
    boxes_[THIRD_PLACE]->setPosition(rightColumn, lastRow + height);
}

void TennisCupSpiderDisplay::addTrophy(const char* texture, double scale, const DisplayObject& box) {
    const auto trophy = addChild(ruze::makeImage(texture));
    // Scaled before it is measured, so that the centring uses the scaled size.
    trophy->setScale(scale);
    trophy->setPosition(box.x() + half(box.width() - trophy->width()), box.y() - TROPHY_GAP - trophy->height());
}

// Needs the boxes in place, because the names lie in a separate layer and take their positions
// from them.
void TennisCupSpiderDisplay::addNames() {
    const auto overlay = addChild(make<Sprite>());
    for (const auto& box : boxes_) {
        overlay->addChild(box->p1NameTF())
            ->setPosition(box->x() + Box::localP1NameXOffset, box->y() + Box::localP1NameYOffset);
        overlay->addChild(box->p2NameTF())
            ->setPosition(box->x() + Box::localP2NameXOffset, box->y() + Box::localP2NameYOffset);
    }
}

} // namespace tennis
