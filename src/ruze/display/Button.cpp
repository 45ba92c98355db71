/*
 * Turns touches on a container into a press, a release and a hover, each with its look and its
 * notices. onTouch leads to onPressed or onReleased, which send their Reaction through react; a
 * hover starts in a touch listener on the button and ends in one on its parent. The looks swap the
 * texture of one background image inside contents_, and resetContents brings back the resting one.
 * Both reactions share the id and the parameters, so setting up one can change what the other
 * sends.
 */
#include "ruze/display/Button.h"

#include "platform/audio/SoundManager.h"
#include "platform/display/Display.h"
#include "ruze/display/ColorFilter.h"
#include "ruze/events/GameEvent.h"
#include "ruze/utils/Utils.h"

namespace ruze {
namespace {

/// The only sign of a press on a button that has no down texture.
constexpr double SHRUNK_WHEN_DOWN = 0.9;

const Ref<Texture>& firstOf(const Ref<Texture>& preferred, const Ref<Texture>& fallback) {
    return preferred ? preferred : fallback;
}

TextField::Params defaultCaption() { return {.autoScale = true}; }

} // namespace

Button::Button() : Button(Params{}) {}

// The scale is settled before construct lets the down look fall back to the up texture. Given only
// upState, downState_ is still null here and the button shrinks to 0.9 when pressed; given
// texture, downState_ takes it and the scale stays 1.
Button::Button(Params params)
    : buttonID_(std::move(params.buttonID)), text_(std::move(params.text)),
      params_(params.params.isNull() ? Value::map() : params.params), upState_(firstOf(params.upState, params.texture)),
      downState_(firstOf(params.downState, params.texture)), overState_(firstOf(params.overState, params.texture)),
      contents_(make<Sprite>()), icon_(params.icon), scaleWhenDown_(downState_ ? 1 : SHRUNK_WHEN_DOWN) {
    release_.eventEnabled = !params.releaseCallback;
    release_.callback = std::move(params.releaseCallback);
    if (!params.gameAction.empty()) setUpReleaseGameEventDispatch(params.gameAction);
}

void Button::construct() {
    DisplayObjectContainer::construct();
    // Weak, because the button holds this map itself and a strong reference would keep it alive
    // for good.
    params_.set(BUTTON_KEY, Value::weak(this));
    const Ref<DisplayObject> icon = takeIcon();
    setStateTextures(upState_, downState_, overState_);
    addChild(contents_);
    setText(text_);
    setIcon(icon);
    addEventListener(TouchEvent::TOUCH, this, &Button::onTouch);
    addEventListener(TouchEvent::TOUCH, this, &Button::onTouchCheckHover);
    addEventListenerOnce(Event::ADDED_TO_STAGE, this, &Button::initialize);
}

void Button::onDispose() {
    // Has to run while glowFilter_ is still set, as it compares the filter in use with it.
    stopWatchingParent();
    enabled_ = false;
    disposeAndReset(colorFilter_);
    disposeAndReset(glowFilter_);
    // Either may be outside the contents.
    disposeAndReset(icon_);
    disposeAndReset(textField_);
    for (ButtonSignal* signal : {&onRolledOver_Sig, &onRolledOut_Sig, &onReleased_Sig, &onPressed_Sig})
        signal->removeAll();
    press_ = {};
    release_ = {};
    // Replaced and not emptied, since the caller and a running react may hold the same map.
    params_ = Value::map();
    DisplayObjectContainer::onDispose();
}

// Ends the hover first. With watchedParent_ left set, a button put back under the same parent
// would take itself for hovered and skip its next roll-over.
void Button::removeFromParent(bool dispose) {
    stopWatchingParent();
    DisplayObjectContainer::removeFromParent(dispose);
}

// Touches

void Button::onTouch(TouchEvent& event) {
    if (!enabled_) return;
    const bool hand = useHandCursor_ && event.interactsWith(this);
    platform::Display::current()->setCursor(hand ? platform::Cursor::HAND : platform::Cursor::ARROW);

    const Touch* touch = event.getTouch(this);
    if (!touch) return;
    if (touch->phase() == TouchPhase::BEGAN) {
        showPressedLook();
        onPressed();
    } else if (touch->phase() == TouchPhase::MOVED && isDown_) {
        // The edges are in stage coordinates: a button from x 200 to 300 keeps its pressed look
        // from 150 to 350. Beyond that the look and the flag are dropped, but the end of the touch
        // still calls onReleased, which doesn't ask for isDown_.
        const Rect reach = getBounds(stage()).inflated(MAX_DRAG_DIST, MAX_DRAG_DIST);
        if (touch->globalX() < reach.x || touch->globalX() > reach.right() || touch->globalY() < reach.y ||
            touch->globalY() > reach.bottom())
            resetContents();
    } else if (touch->phase() == TouchPhase::ENDED) {
        onReleased();
    }
    if (stopTouchEventPropagation_ && !isDisposed()) event.stopPropagation();
}

void Button::onPressed() {
    isDown_ = true;
    react(press_, onPressed_Sig);
}

void Button::onReleased() {
    // Comes before the reaction, so that listeners find the resting look and may change or dispose
    // the button.
    resetContents();
    react(release_, onReleased_Sig);
}

void Button::react(const Reaction& reaction, const ButtonSignal& signal) {
    // Listeners get copies, which outlast whatever they do to the button.
    const Value params = params_;
    if (reaction.sound) reaction.sound->play();
    reaction.callback(std::string(buttonID_), params);
    if (isDisposed()) return;
    signal.dispatch(std::string(buttonID_), params);
    if (!isDisposed() && reaction.eventEnabled) dispatchEventWith(reaction.eventType, reaction.eventBubbles, params);
}

void Button::onTouchCheckHover(TouchEvent& event) {
    // watchedParent_ doubles as the hovered flag, so the roll-over goes out once per stay and not
    // at every move. After a change of parent the two differ, and the hover starts anew under the
    // new one.
    if (!enabled_ || !overStateEnabled_ || !parent() || watchedParent_.get() == parent()) return;
    if (!event.interactsWith(this)) return;
    stopWatchingParent();
    watchedParent_ = parent();
    parent()->addEventListener(TouchEvent::TOUCH, this, &Button::onParentTouchCheckHoverEnd);
    if (rollOverCSound_) rollOverCSound_->play();
    showBackground(overState_);
    if (glowOnHoverEnabled_ && glowFilter_) setFilter(glowFilter_);
    onRolledOver_Sig.dispatch(buttonID_, params_);
}

void Button::onParentTouchCheckHoverEnd(TouchEvent& event) {
    if (!parent() || event.interactsWith(this)) return;
    stopWatchingParent();
    resetContents();
    onRolledOut_Sig.dispatch(buttonID_, params_);
}

void Button::stopWatchingParent() {
    if (!watchedParent_) return;
    watchedParent_->removeEventListener(TouchEvent::TOUCH, this, &Button::onParentTouchCheckHoverEnd);
    watchedParent_.reset();
    // Only the glow is taken off; another filter set during the hover stays. The color filter
    // comes back if it is enabled.
    if (glowFilter_ && filter().get() == glowFilter_.get()) setFilter(colorFilterEnabled_ ? colorFilter_ : nullptr);
}

void Button::setOverStateEnabled(bool on) {
    overStateEnabled_ = on;
    if (!on) stopWatchingParent();
}

// Events and sounds

void Button::setUpReleaseEventDispatch(const std::string& eventType, const std::optional<std::string>& buttonID,
                                       bool bubbles, const Value& params) {
    setUpEvent(release_, eventType, buttonID, bubbles, params);
}

void Button::setUpReleaseGameEventDispatch(const std::string& action, bool bubbles, const Value& params) {
    setUpGameEvent(release_, action, bubbles, params);
}

void Button::setUpPressEventDispatch(const std::string& eventType, const std::optional<std::string>& buttonID,
                                     bool bubbles, const Value& params) {
    setUpEvent(press_, eventType, buttonID, bubbles, params);
}

void Button::setUpPressGameEventDispatch(const std::string& action, bool bubbles, const Value& params) {
    setUpGameEvent(press_, action, bubbles, params);
}

void Button::setUpEvent(Reaction& reaction, const std::string& eventType, const std::optional<std::string>& buttonID,
                        bool bubbles, const Value& params) {
    reaction.eventEnabled = !eventType.empty();
    if (!reaction.eventEnabled) return;
    reaction.eventType = eventType;
    reaction.eventBubbles = bubbles;
    if (buttonID) buttonID_ = *buttonID;
    Utils::mergeObjectProperties(params_, params);
}

void Button::setUpGameEvent(Reaction& reaction, const std::string& action, bool bubbles, const Value& params) {
    setUpEvent(reaction, GameEvent::GAME_EVENT, "", bubbles, params);
    // Set after the merge, so the action wins over an entry of the same key in params. Press and
    // release read the same map: the action set up last is the one that both carry.
    params_.set(GameEvent::TYPE_KEY, action);
}

void Button::setReleasedCSound(platform::ManagedSound* sound) { release_.sound = sound; }

void Button::setPressedCSound(platform::ManagedSound* sound) { press_.sound = sound; }

void Button::setRollOverCSound(platform::ManagedSound* sound) { rollOverCSound_ = sound; }

// Looks

void Button::setStateTextures(const TextureArg& up, const TextureArg& down, const TextureArg& over) {
    upState_ = up;
    downState_ = firstOf(down, up);
    overState_ = firstOf(over, up);

    if (const Ref<Texture>& shown = firstOf(up, firstOf(down, over)); !shown) {
        disposeAndReset(background_);
    } else {
        if (!background_) {
            background_ = make<Image>(shown);
            contents_->addChildAt(background_, 0);
        }
        background_->setTexture(shown);
        background_->readjustSize();
        // The size may have changed, so the icon is centred again. The call is virtual and reaches
        // the further icons of a subclass.
        if (alignIconToCenter_) setAlignIconToCenter(true);
    }

    textBounds_ = background_ ? Rect{0, 0, background_->width(), background_->height()}
                              : Rect{0, 0, MIN_TEXT_WIDTH, MIN_TEXT_HEIGHT};
    if (textField_) createTextField();
    // Tests the look after its fallback: an up texture alone already turns hover handling on, and
    // a down texture alone leaves it off. An earlier setOverStateEnabled is overruled.
    setOverStateEnabled(overState_);
}

void Button::setUpState(const TextureArg& texture) {
    if (upState_.get() == texture.get()) return;
    upState_ = texture;
    if (!isDown_) showBackground(texture);
}

void Button::setDownState(const TextureArg& texture) {
    if (downState_.get() == texture.get()) return;
    downState_ = texture;
    if (isDown_) showBackground(texture);
}

// Swaps the texture without readjusting the size, which setStateTextures took from the up texture
// or, failing that, the down or over one. It makes no background where there is none, so
// setUpState then only stores its texture.
void Button::showBackground(Texture* texture) {
    if (!background_) return;
    background_->setVisible(texture);
    if (texture) background_->setTexture(texture);
}

void Button::showPressedLook() {
    showBackground(downState_);
    if (!background_ || !downState_) return;
    contents_->setScale(scaleWhenDown_);
    // Keeps the shrunk contents centred by moving them half of the size lost: at scale 0.9 a
    // background of 200 by 100 becomes 180 by 90 and moves by 10 and 5.
    contents_->setPosition(Point{background_->width(), background_->height()} * ((1 - scaleWhenDown_) / 2));
}

void Button::resetContents() {
    isDown_ = false;
    showBackground(upState_);
    contents_->setPosition(0, 0);
    contents_->setScale(1);
}

void Button::setEnabled(bool enabled) {
    if (enabled_ == enabled || isDisposed()) return;
    // Stored first, because the calls below read it. The hover ends before the look is reset, and
    // without a roll-out signal.
    enabled_ = enabled;
    setTouchable(enabled);
    if (!enabled) stopWatchingParent();
    showEnabledLook();
    updateSaturation();
}

void Button::showEnabledLook() {
    contents_->setAlpha(enabled_ ? 1 : alphaWhenDisabled_);
    resetContents();
}

void Button::setAlphaWhenDisabled(double alpha) {
    alphaWhenDisabled_ = alpha;
    showEnabledLook();
}

void Button::setSaturationWhenDisabled(double saturation) {
    saturationWhenDisabled_ = saturation;
    updateSaturation();
}

void Button::updateSaturation() {
    if (colorFilter_) colorFilter_->setSaturation(enabled_ ? 0 : saturationWhenDisabled_);
}

void Button::setColorFilterEnabled(bool on) {
    if (colorFilterEnabled_ == on) return;
    colorFilterEnabled_ = on;
    setFilter(on ? &colorFilter() : nullptr);
    if (on) updateSaturation();
}

ColorFilter& Button::colorFilter() {
    if (!colorFilter_) colorFilter_ = make<ColorFilter>();
    return *colorFilter_;
}

// Icon

void Button::setIcon(const Picture& icon) {
    if (const Ref<DisplayObject> old = takeIcon(); old && old.get() != icon.get()) old->dispose();
    icon_ = icon;
    if (icon_) placeIcon(*icon_);
}

Ref<DisplayObject> Button::takeIcon() {
    contents_->removeChild(icon_);
    return std::exchange(icon_, nullptr);
}

void Button::placeIcon(DisplayObject& icon) {
    // Aligned before it is added, while the contents' bounds don't yet include it. With centring
    // off, the icon keeps the position it came with.
    if (background_ && alignIconToCenter_) alignIcon(icon, *contents_);
    if (!icon.parent()) contents_->addChild(&icon);
}

void Button::alignIcon(DisplayObject& icon, const DisplayObject& area) const {
    // Measured without the area's own scale, which is the pressed look's when the area is the contents.
    const Rect room = area.getBounds(contents_);
    // An icon of 40 by 20 in a room of 100 by 60 goes to 30, 20.
    const Point centered{(room.width - icon.width()) / 2, (room.height - icon.height()) / 2};
    icon.setPosition(alignIconToCenter_ ? centered : Point{});
}

void Button::setAlignIconToCenter(bool center) {
    alignIconToCenter_ = center;
    if (background_ && icon_) alignIcon(*icon_, *background_);
}

// Caption

void Button::setText(const std::string& text) {
    text_ = text;
    showCaption(text_);
}

void Button::showCaption(const std::string& caption, bool keepField) {
    if (caption.empty()) {
        // With keepField the field only leaves the contents, so its font is still there for the
        // next caption.
        contents_->removeChild(textField_);
        if (!keepField) disposeAndReset(textField_);
        return;
    }
    createTextField().setText(caption);
    if (!textField_->parent()) contents_->addChild(textField_);
}

TextField& Button::createTextField() {
    // The font setters come through here too and may make a field before there is a text;
    // showCaption adds it to the contents later.
    if (!textField_) {
        textField_ = make<TextField>(defaultCaption());
        textField_->setTouchable(false);
    }
    textField_->setPosition(textBounds_.x, textBounds_.y);
    textField_->setWidth(textBounds_.width);
    textField_->setHeight(textBounds_.height);
    return *textField_;
}

void Button::setTextBounds(const Rect& bounds) {
    textBounds_ = bounds;
    createTextField();
}

void Button::setFont(const std::string& name, double size) {
    setFontName(name);
    setFontSize(size);
}

// Without a field, the font and alignment getters answer from the default parameters and make
// none.
std::string Button::fontName() const { return textField_ ? textField_->fontName() : defaultCaption().fontName; }

double Button::fontSize() const { return textField_ ? textField_->fontSize() : defaultCaption().fontSize; }

Color Button::fontColor() const { return textField_ ? textField_->color() : defaultCaption().color; }

bool Button::fontBold() const { return textField_ ? textField_->bold() : defaultCaption().bold; }

VAlign Button::textVAlign() const { return textField_ ? textField_->vAlign() : defaultCaption().vAlign; }

HAlign Button::textHAlign() const { return textField_ ? textField_->hAlign() : defaultCaption().hAlign; }

} // namespace ruze
