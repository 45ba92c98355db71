/*
 * Adds a flag that a press flips and that picks the texture, the icon and the caption. The flag
 * changes at the press, while the looks follow when resetContents runs, normally at the release.
 */
#include "ruze/display/Button2State.h"

namespace ruze {

Button2State::Button2State(Params params, Picture offIcon, bool isOn)
    : Button(std::move(params)), icon1_(std::move(offIcon)), state_(isOn) {}

void Button2State::construct() {
    // Held back because Button::construct calls the virtual setIcon, which would reach an icon
    // that is not yet placed; setIcon1 adds it afterwards.
    const Ref<DisplayObject> offIcon = std::exchange(icon1_, nullptr);
    Button::construct();
    setIcon1(offIcon);
    setState(state_);
}

void Button2State::initialize() { setState(state_); }

void Button2State::setState(bool on) {
    storeState(on);
    resetContents();
}

void Button2State::storeState(bool on) {
    state_ = on;
    params().set(STATE_KEY, on);
}

void Button2State::onPressed() {
    // The look follows at the release.
    storeState(!state_);
    Button::onPressed();
    // The base has just set the flag to true. Here it mirrors the state, which lets setUpState and
    // setDownState refresh the background only for the matching state.
    setDown(state_);
}

void Button2State::resetContents() {
    Button::resetContents();
    setDown(state_);
    showBackground(state_ ? downState() : upState());
    showStateIcon();
    showStateCaption();
}

void Button2State::setUpIcons(const Picture& iconOn, const Picture& iconOff) {
    setIcon(iconOn);
    setIcon1(iconOff);
}

void Button2State::setIcon(const Picture& icon) {
    Button::setIcon(icon);
    showStateIcon();
}

void Button2State::setIcon1(const Picture& icon) {
    contents().removeChild(icon1_);
    icon1_ = icon;
    if (icon1_) placeIcon(*icon1_);
    showStateIcon();
}

void Button2State::setAlignIconToCenter(bool center) {
    Button::setAlignIconToCenter(center);
    if (background() && icon1_) alignIcon(*icon1_, *background());
}

void Button2State::showStateIcon() {
    for (DisplayObject* each : {icon(), icon1()})
        if (each) each->setVisible(each == (state_ ? icon() : icon1()));
}

void Button2State::setUpTexts(const std::string& textOn, const std::string& textOff) {
    text1_ = textOff;
    setText(textOn);
}

void Button2State::setText(const std::string& text) {
    storeText(text);
    showStateCaption();
}

void Button2State::setText1(const std::string& text) {
    text1_ = text;
    showStateCaption();
}

// The field is kept while a state has no text, so both captions share one font.
void Button2State::showStateCaption() { showCaption(state_ ? text() : text1_, true); }

} // namespace ruze
