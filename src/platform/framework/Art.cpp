#include "platform/framework/Art.h"

#include "platform/core/Numbers.h"
#include "platform/framework/Camera.h"

namespace platform {

Art::Art(SpriteObject& object) : object_(&object) { object.art_ = this; }

void Art::update(const Camera& camera) {
    if (!object_) return;
    SpriteObject& object = *object_;
    const Point shift = camera.parallaxShift();
    setPosition(object.x() + shift.x * (1 - object.parallaxX()), object.y() + shift.y * (1 - object.parallaxY()));
    setRotation(degToRad(object.rotation()));
    setScaleX(object.inverted() ? -1 : 1);
    setVisible(object.visible());
    setTouchable(object.touchable());
    // Last, so that the object's hooks find the art in place and have the last word on it.
    if (object.view() != content_.get() || object.registration() != registration_) showContent(object);
}

void Art::showContent(SpriteObject& object) {
    const bool isNewPicture = object.view() != content_.get();
    if (isNewPicture) {
        removeChild(content_);
        content_ = object.view();
        if (content_) addChild(content_);
    }
    registration_ = object.registration();
    // The art's own pivot does the centring, which leaves the picture's position to its owner.
    const Point pivot = content_ && registration_ == Registration::CENTER ? content_->bounds().center() : Point{};
    setPivot(pivot.x, pivot.y);

    if (!isNewPicture || !content_) return;
    if (std::exchange(ready_, true))
        object.handleArtChanged(*this);
    else
        object.handleArtReady(*this);
}

} // namespace platform
