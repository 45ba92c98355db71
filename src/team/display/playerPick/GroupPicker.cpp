/*
 * Builds one button for each id in GroupPresets::list, passes their clicks on to the pick callback
 * and slides them in and out as a staggered column. Both animations start by disabling the buttons
 * and nothing here enables them again, so a caller has to use setBtnsEnabled(true) before a pick
 * can be made. animateIn() starts from a layout of its own, while animateOut() moves the buttons
 * from wherever they stand, so it belongs after a finished animateIn() or setToPostAnimInState().
 */
#include "team/display/playerPick/GroupPicker.h"

#include "ruze/utils/GridAlign.h"
#include "team/display/playerPick/GroupSprite.h"
#include "team/gameSetup/GroupPresets.h"

namespace team {
namespace {

constexpr int SPACING_X = 5;
constexpr int SPACING_Y = 3;

} // namespace

GroupPicker::GroupPicker(PickCallback pickCallback) : pickCallback_(std::move(pickCallback)) {
    for (const char* groupID : GroupPresets::list) {
        const auto button = addChild(make<GroupSprite>(groupID));
        button->onClicked_Sig.add(this, [this](const std::string& group, const std::string& team) {
            // Calling an empty std::function would throw, so a picker made without a callback
            // ignores clicks.
            if (pickCallback_) pickCallback_(group, team);
        });
        groupButtons_.push_back(button);
    }
    setToPostAnimInState();
}

void GroupPicker::onDispose() {
    onAnimateInComplete_Sig.removeAll();
    onAnimateOutComplete_Sig.removeAll();
    Sprite::onDispose();
}

void GroupPicker::layOut(int offsetY, double alpha) {
    for (const auto& button : groupButtons_) button->setAlpha(alpha);
    ruze::GridAlign::top2Bottom(groupButtons_, toInt(groupButtons_.size()), 0, offsetY, SPACING_X, SPACING_Y);
}

void GroupPicker::animateIn(double duration, double delay, double phaseDuration) {
    setToPreAnimInState();
    setBtnsEnabled(false);
    setVisible(true);
    const double count = static_cast<double>(groupButtons_.size());
    for (std::size_t i = 0; i < groupButtons_.size(); ++i) {
        GroupSprite& button = *groupButtons_[i];
        button.setAlpha(0);
        // Each tween lasts duration - phaseDuration, so duration must be the longer of the two.
        // The starts are spread over phaseDuration: with four buttons and 0.3 they come 0, 0.075,
        // 0.15 and 0.225 after the delay.
        Tween& tween = displayClock()
                           .tween(&button, duration - phaseDuration, "easeOut")
                           .animate(DisplayObject::Y, button.y() + ANIMATION_OFFSET)
                           .animate(DisplayObject::ALPHA, 1)
                           .setDelay(delay + phaseDuration / count * static_cast<double>(i));
        // The last button starts last and all tweens are equally long, so its end is the end of
        // the whole animation.
        if (i + 1 == groupButtons_.size()) tween.onComplete({this, [this] { onAnimateInComplete_Sig.dispatch(); }});
    }
}

void GroupPicker::animateOut(double duration, double delay, double phaseDuration) {
    setBtnsEnabled(false);
    const double count = static_cast<double>(groupButtons_.size());
    for (std::size_t i = 0; i < groupButtons_.size(); ++i) {
        GroupSprite& button = *groupButtons_[i];
        button.setAlpha(1);
        // The delays run backwards here: of four buttons the last starts at once and the first
        // 0.225 later, which is why button 0 reports the end.
        Tween& tween = displayClock()
                           .tween(&button, duration - phaseDuration, "easeIn")
                           .animate(DisplayObject::Y, button.y() - ANIMATION_OFFSET)
                           .animate(DisplayObject::ALPHA, 0)
                           .setDelay(delay + phaseDuration / count * (count - 1 - static_cast<double>(i)));
        if (i == 0) {
            tween.onComplete({this, [this] {
                                  setVisible(false);
                                  onAnimateOutComplete_Sig.dispatch();
                              }});
        }
    }
}

void GroupPicker::setBtnsEnabled(bool enabled) {
    if (enabled == btnsEnabled_) return;
    btnsEnabled_ = enabled;
    setTouchable(enabled);
    for (const auto& button : groupButtons_) button->setEnabled(enabled);
}

} // namespace team
