/*
 * Shows a picture that springs from a flat streak to full size, then rises while it fades. The two
 * movements are chained tweens, and the end of the second removes the object, so its creator need
 * not do so. With times of 0.5 and 1 the bubble lasts 1.5 seconds.
 */
#include "tennis/objects/AnnounceBubble.h"

#include "ruze/assets/AAssets.h"
#include "tennis/Prelude.h"

namespace tennis {
namespace {

/// The bubble starts as a flat streak.
constexpr Point START_SCALE{1.9, 0.1};
constexpr double RISE = 15;

} // namespace

AnnounceBubble::AnnounceBubble(std::string name, std::string bubbleTextureName, double popAnimTime, double moveAnimTime,
                               const platform::ObjectParams& params)
    : SpriteObject(std::move(name), params), textureName_(std::move(bubbleTextureName)), popAnimTime_(popAnimTime),
      moveAnimTime_(moveAnimTime) {}

void AnnounceBubble::initialize() {
    SpriteObject::initialize();
    const auto texture = ruze::AAssets::getTexture(textureName_);
    // No view is set on this path, which is why onDispose() tests for one.
    if (!texture) return setKill(true);

    const auto image = make<Image>(texture);
    // The pivot is the middle of the bottom edge, so the bubble grows upwards and to both sides
    // from its position.
    image->setPivot(half(image->width()), image->height());
    image->setAlpha(0);
    image->setScaleX(START_SCALE.x);
    image->setScaleY(START_SCALE.y);
    setView(image);
    setRegistration(platform::Registration::TOP_LEFT);

    // This tween is only prepared here; setNextTween() below starts it when the pop has finished.
    const auto fade = make<Tween>(image.get(), moveAnimTime_);
    fade->animate(Image::Y, -RISE).animate(Image::ALPHA, 0).onComplete({this, [this] { setKill(true); }});
    engineClock()
        .tween(image, popAnimTime_, "easeInOutBack")
        .animate(Image::ALPHA, 1)
        .animate(Image::SCALE_X, 1)
        .animate(Image::SCALE_Y, 1)
        .setNextTween(fade);
}

void AnnounceBubble::onDispose() {
    // The tweens end with the picture.
    if (view()) view()->dispose();
    SpriteObject::onDispose();
}

} // namespace tennis
