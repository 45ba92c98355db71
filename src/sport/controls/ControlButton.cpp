/*
 * Turns touches on a sprite with its own hit rectangle into one input action that is switched on
 * and off. The constructor adds the sprite to its container, `construct` fills it, and the two
 * sizing methods set the touch area and the picture's place in it.
 */
#include "sport/controls/ControlButton.h"

#include <algorithm>

namespace sport {
namespace {

// Hovering and just-ended touches do not count as held, so this tells whether another finger is
// still down on the area.
bool isHeld(const TouchEvent& event, const DisplayObject* area) {
    return std::ranges::any_of(event.touches(), [area](const Touch& touch) {
        return touch.phase() != TouchPhase::HOVER && touch.phase() != TouchPhase::ENDED && touch.isTouching(area);
    });
}

} // namespace

// The down texture is copied from the up texture, which works because the up texture is declared
// first in the class.
ControlButton::ControlButton(std::string name, DisplayObjectContainer& container, ruze::Picture icon, Params params)
    : InputController(std::move(name), params.buttonChannel), buttonAction_(std::move(params.buttonAction)),
      padding_(params.padding), buttonUpTexture_(ruze::TextureArg("btn_maly_bg1")),
      buttonDownTexture_(buttonUpTexture_), graphic_(container.addChild(make<ControlButtonSprite>())),
      icon_(std::move(icon)) {}

void ControlButton::construct() {
    InputController::construct();
    bkg_ = graphic_->addChild(make<Image>(buttonUpTexture_));
    if (icon_) graphic_->addChild(icon_);
    graphic_->addEventListener(TouchEvent::TOUCH, this, &ControlButton::onTouch);
    // Comes last, since placing the picture needs `bkg_` to exist.
    setPadding(padding_);
}

void ControlButton::onDispose() {
    graphic_->dispose();
    InputController::onDispose();
}

void ControlButton::setPadding(double padding) {
    padding_ = padding;
    placePicture(padding, padding);
    // With a padding of 10, an 80 by 80 picture gets a 100 by 100 area and its icon's origin at
    // 50, 50.
    getHitTestRect() = {0, 0, buttonUpTexture_->width() + 2 * padding, buttonUpTexture_->height() + 2 * padding};
}

void ControlButton::setHitTestRect(int x, int y, int width, int height, int graphicOffsetX, int graphicOffsetY) {
    graphic_->setPosition(x, y);
    // The rectangle starts at 0, 0 because it is in the sprite's own coordinates; the sprite's
    // position carries x and y.
    getHitTestRect() = {0, 0, static_cast<double>(width), static_cast<double>(height)};
    placePicture(graphicOffsetX, graphicOffsetY);
}

void ControlButton::placePicture(double x, double y) {
    bkg_->setPosition(x, y);
    if (icon_) icon_->setPosition(x + half(bkg_->width()), y + half(bkg_->height()));
}

void ControlButton::onTouch(TouchEvent& event) {
    const Touch* touch = event.getTouch(graphic_);
    if (!touch) return;
    if (touch->phase() == TouchPhase::BEGAN) {
        bkg_->setTexture(buttonDownTexture_);
        triggerON(buttonAction_);
    } else if (touch->phase() == TouchPhase::ENDED && !isHeld(event, graphic_)) {
        bkg_->setTexture(buttonUpTexture_);
        triggerOFF(buttonAction_);
    }
}

} // namespace sport
