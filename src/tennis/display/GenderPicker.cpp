/*
 * Places two buttons around the origin and slides them in from above or out again, one after the
 * other. Each animation turns the buttons off first and dispatches its signal when the later tween
 * ends. The owner then has to call setBtnsEnabled to make them usable again.
 */
#include "tennis/display/GenderPicker.h"

#include "sport/display/Skin.h"

namespace tennis {

GenderPicker::GenderPicker(ruze::ButtonCallback maleCallback, ruze::ButtonCallback femaleCallback)
    : maleBtn_(addChild(sport::makeButton({.texture = "btn_gentlemen", .releaseCallback = std::move(maleCallback)}))),
      femaleBtn_(addChild(sport::makeButton({.texture = "btn_ladies", .releaseCallback = std::move(femaleCallback)}))) {
    maleBtn_->setX(-OFFSET_FROM_MIDDLE - maleBtn_->width());
    femaleBtn_->setX(OFFSET_FROM_MIDDLE);
    // Without an animation the picker starts out in its shown state.
    setToPostAnimInState();
}

void GenderPicker::onDispose() {
    onAnimateInComplete_Sig.removeAll();
    onAnimateOutComplete_Sig.removeAll();
    Sprite::onDispose();
}

void GenderPicker::setBtnsEnabled(bool enabled) {
    maleBtn_->setEnabled(enabled);
    femaleBtn_->setEnabled(enabled);
}

void GenderPicker::placeButtons(double y, double alpha) {
    for (ruze::Button* button : {maleBtn_.get(), femaleBtn_.get()}) {
        button->setY(y);
        button->setAlpha(alpha);
    }
}

void GenderPicker::animateIn(double duration, double delay, double phaseDuration) {
    setToPreAnimInState();
    setBtnsEnabled(false);
    setVisible(true);

    // Each tween is shortened by the phase, so the pair together takes `duration`. With duration 1
    // and phase 0.3, the first runs from 0 to 0.7 and the second from 0.3 to 1. `duration` must
    // therefore be longer than the phase.
    const auto lower = [&](ruze::Button* button) -> Tween& {
        return displayClock()
            .tween(button, duration - phaseDuration, "easeOut")
            .animate(Y, OFFSET_FROM_TOP)
            .animate(ALPHA, 1);
    };
    lower(femaleBtn_).setDelay(delay);
    lower(maleBtn_).setDelay(delay + phaseDuration).onComplete({this, [this] { onAnimateInComplete_Sig.dispatch(); }});
}

void GenderPicker::animateOut(double duration, double delay, double phaseDuration) {
    setBtnsEnabled(false);

    // The target is relative to where the button stands at the call: from 100 it rises to 0.
    const auto raise = [&](ruze::Button* button) -> Tween& {
        return displayClock()
            .tween(button, duration - phaseDuration, "easeIn")
            .animate(Y, button->y() - OFFSET_FROM_TOP)
            .animate(ALPHA, 0);
    };
    const auto finish = [this] {
        setVisible(false);
        onAnimateOutComplete_Sig.dispatch();
    };
    raise(maleBtn_).setDelay(delay);
    raise(femaleBtn_).setDelay(delay + phaseDuration).onComplete({this, finish});
}

} // namespace tennis
