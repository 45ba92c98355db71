#include "sport/objects/ArrowPointer.h"

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "ruze/assets/AAssets.h"
#include "sport/Prelude.h"

namespace sport {
namespace {

/// From the followed point to the arrow's near end.
constexpr double GAP = 12;

Ref<Sprite> createArrow() {
    const auto holder = make<Sprite>();
    const auto arrow = holder->addChild(make<Image>(ruze::AAssets::getTexture("ball_aim")));
    arrow->setPivot(half(arrow->width()), arrow->height() + GAP);
    // The picture points up; at rotation 0 the pointer has to point right.
    arrow->setRotation(PI / 2);
    return holder;
}

} // namespace

ArrowPointer::ArrowPointer(platform::Target linkedObject) : ArtFollower("P1_kickArrow", {.view = createArrow()}) {
    setTarget(std::move(linkedObject));
}

double ArrowPointer::direction() const { return view() ? view()->rotation() : 0; }

void ArrowPointer::setDirection(double radians) {
    if (view()) view()->setRotation(radians);
}

} // namespace sport
