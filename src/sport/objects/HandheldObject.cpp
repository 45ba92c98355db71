/*
 * Shows a single picture, tilted by 30 degrees about its centre, and can exchange it for another.
 */
#include "sport/objects/HandheldObject.h"

#include "platform/display/Image.h"
#include "ruze/assets/AAssets.h"

namespace sport {
namespace {

constexpr double GRIP_ANGLE = degToRad(30);

} // namespace

HandheldObject::HandheldObject(std::string_view textureName) { setTexture(textureName); }

void HandheldObject::setTexture(std::string_view textureName) {
    const auto image = make<Image>(ruze::AAssets::getTexture(textureName));
    image->centerPivot();
    image->setRotation(GRIP_ANGLE);
    // The old picture goes before the new one is added, so the two are never shown together.
    disposeAndReset(image_);
    image_ = addChild(image);
}

} // namespace sport
