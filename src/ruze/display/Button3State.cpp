/*
 * Steps through three looks, numbered 0 to 2, at each press. After construction setState alone
 * writes the number; it mirrors it in the parameters and redraws icon and caption through
 * resetContents. The background textures don't depend on the state.
 */
#include "ruze/display/Button3State.h"

namespace ruze {

Button3State::Button3State(Params params, int startState) : Button(std::move(params)), state_(startState) {}

void Button3State::onDispose() {
    disposeAndReset(icon1_);
    disposeAndReset(icon2_);
    Button::onDispose();
}

// Construction doesn't mirror the starting state in the parameters; this does, once the button
// reaches the stage.
void Button3State::initialize() { setState(state_); }

void Button3State::setState(int state) {
    state_ = state;
    params().set(STATE_KEY, state);
    resetContents();
}

void Button3State::onPressed() {
    // Goes 0, 1, 2 and back to 0; any other number, such as 5 or -1, also leads to 0. The state
    // comes before the base call, so that press listeners read the new one and isDown_, which
    // setState clears, ends up true.
    setState(state_ == 0 || state_ == 1 ? state_ + 1 : 0);
    Button::onPressed();
}

void Button3State::resetContents() {
    Button::resetContents();
    showStateIcon();
    showStateCaption();
}

void Button3State::setUpIcons(const Picture& icon0, const Picture& icon1, const Picture& icon2) {
    setIcon(icon0);
    setIcon1(icon1);
    setIcon2(icon2);
}

void Button3State::setIcon(const Picture& icon) {
    Button::setIcon(icon);
    showStateIcon();
}

void Button3State::replaceIcon(Ref<DisplayObject>& slot, const Picture& icon) {
    if (slot.get() != icon.get()) disposeAndReset(slot);
    slot = icon;
    if (slot) placeIcon(*slot);
    showStateIcon();
}

void Button3State::setAlignIconToCenter(bool center) {
    Button::setAlignIconToCenter(center);
    for (DisplayObject* each : {icon1(), icon2()})
        if (background() && each) alignIcon(*each, contents());
}

void Button3State::showStateIcon() {
    const DisplayObject* shown = state_ == 1 ? icon1() : state_ == 2 ? icon2() : icon();
    for (DisplayObject* each : {icon(), icon1(), icon2()})
        if (each) each->setVisible(each == shown);
}

void Button3State::setUpTexts(const std::string& text0, const std::string& text1, const std::string& text2) {
    text1_ = text1;
    text2_ = text2;
    setText(text0);
}

void Button3State::setText(const std::string& text) {
    storeText(text);
    showStateCaption();
}

void Button3State::setText1(const std::string& text) {
    text1_ = text;
    showStateCaption();
}

void Button3State::setText2(const std::string& text) {
    text2_ = text;
    showStateCaption();
}

void Button3State::showStateCaption() {
    // Outside 0 to 2 no branch applies and the last caption stays, while showStateIcon falls back
    // to the first icon.
    if (state_ == 0) showCaption(text());
    if (state_ == 1) showCaption(text1_);
    if (state_ == 2) showCaption(text2_);
}

} // namespace ruze
