/*
 * Draws a group's label and a row of team flags on a panel, and turns the x of a touch into a
 * team's id. The constructor looks up the teams, adds a flag for each, lays the parts out and
 * flattens the result. flags_ and teams_ share their indices: teamAt() finds a flag and reads the
 * id at the same index.
 */
#include "team/display/playerPick/GroupSprite.h"

#include "ruze/display/Picture.h"
#include "ruze/utils/GridAlign.h"
#include "sport/display/Skin.h"
#include "team/gameSetup/GroupPresets.h"
#include "team/gameSetup/TeamPresets.h"

namespace team {
namespace {

constexpr int MARGIN_X = 5;
constexpr int MARGIN_Y = 3;
constexpr int SPACING = 5;
constexpr double FLAG_SCALE = 0.8;

} // namespace

GroupSprite::GroupSprite(std::string groupID)
    : groupID_(std::move(groupID)), background_(addChild(sport::makePanel())),
      label_(addChild(ruze::makeImage(groupID_))) {
    // An unknown group leaves teams_ empty: the sprite then shows only its label, and a touch
    // dispatches nothing.
    if (const Group* group = GroupPresets::getGroup(groupID_)) teams_ = group->teams();
    for (const std::string& teamID : teams_) {
        const auto flag = addChild(ruze::makeImage(TeamPresets::getFlagTextureName(teamID)));
        flag->setScale(FLAG_SCALE);
        flags_.push_back(flag);
    }
    layOut();
    // Its content never changes.
    flatten();
    addEventListener(TouchEvent::TOUCH, this, &GroupSprite::onTouch);
}

void GroupSprite::layOut() {
    label_->setPosition(MARGIN_X, MARGIN_Y);
    const int rowLeft = toInt(label_->x() + label_->width()) + SPACING;
    // The column count is kept at 1 or more, even for a group without flags.
    const Point row = ruze::GridAlign::left2Right(flags_, std::max<int>(1, toInt(flags_.size())), rowLeft, MARGIN_Y,
                                                  SPACING, SPACING);
    const double rowHeight = flags_.empty() ? label_->height() : row.y;
    background_->setSize(rowLeft + row.x + MARGIN_X, rowHeight + 2 * MARGIN_Y);
    // The label can be centred only now that the row's height is known. With a row of 40 and a
    // label of 20 it moves to 3 + 10 = 13.
    label_->setY(MARGIN_Y + half(rowHeight - label_->height()));
}

std::string GroupSprite::teamAt(double localX) const {
    if (teams_.empty()) return {};
    std::size_t chosen = 0;
    // Relies on the flags' x rising with their index. With flags at 30, 80 and 130, an x of 100
    // gives index 1; an x of exactly 80 still gives 0.
    for (std::size_t i = 1; i < flags_.size(); ++i)
        if (flags_[i]->x() < localX) chosen = i;
    return teams_[chosen];
}

void GroupSprite::onTouch(TouchEvent& event) {
    // Comes before the checks, so that a disabled button also keeps the touch from its parents.
    event.stopPropagation();
    const Touch* touch = event.getTouch(this, TouchPhase::BEGAN);
    if (!touch || !enabled_) return;
    const std::string teamID = teamAt(touch->getLocation(this).x);
    if (!teamID.empty()) onClicked_Sig.dispatch(groupID_, teamID);
}

void GroupSprite::setEnabled(bool enabled) {
    enabled_ = enabled;
    setTouchable(enabled);
}

void GroupSprite::onDispose() {
    removeEventListeners();
    setEnabled(false);
    onClicked_Sig.removeAll();
    for (const auto& flag : flags_) flag->removeFromParent(true);
    flags_.clear();
    Sprite::onDispose();
}

} // namespace team
