/*
 * Creates two arrow buttons that mirror each other and hands each the callback it is given.
 */
#include "tennis/display/PickerArrows.h"

#include "sport/display/Skin.h"

namespace tennis {
namespace {

/// From the picker's centre line to each arrow.
constexpr int GAP = 30;
constexpr int TOP = -15;

} // namespace

PickerArrows::PickerArrows(ruze::ButtonCallback previous, ruze::ButtonCallback next) {
    const auto previousBtn =
        addChild(sport::makeButton({.icon = "btn_ico_back", .releaseCallback = std::move(previous)}));
    // Positions refer to a button's left edge, so the width is taken off to leave the same gap on
    // both sides.
    previousBtn->setPosition(-GAP - previousBtn->width(), TOP);
    const auto nextBtn = addChild(
        sport::makeButton({.icon = sport::makeMirroredImage("btn_ico_back"), .releaseCallback = std::move(next)}));
    nextBtn->setPosition(GAP, TOP);
}

} // namespace tennis
