/*
 * Roots the display list: it turns elapsed time into a broadcast event, places the camera and
 * takes the touches that no child does.
 */
#include "platform/display/Stage.h"

#include <cmath>

namespace platform {

namespace {
/// The angle that the stage's width fills for the camera, in radians.
constexpr double FIELD_OF_VIEW = 1;
} // namespace

Stage::Stage(int width, int height) : width_(width), height_(height) {}

Point3D Stage::getCameraPosition(const DisplayObject* space) const {
    // Half the width over the tangent of half the angle: a stage 400 wide puts the eye at a z of
    // about -366.
    const Point3D camera{width_ / 2.0, height_ / 2.0, -width_ / (2 * std::tan(FIELD_OF_VIEW / 2))};
    return space ? getTransformationMatrix3D(space).transformPoint(camera) : camera;
}

void Stage::advanceTime(double passedTime) {
    EnterFrameEvent event(passedTime);
    broadcastEvent(event);
}

DisplayObject* Stage::hitTest(Point localPoint, bool forTouch) {
    const Rect area{0, 0, static_cast<double>(width_), static_cast<double>(height_)};
    if (ignoresHit(forTouch) || !area.contains(localPoint)) return nullptr;
    DisplayObject* target = DisplayObjectContainer::hitTest(localPoint, forTouch);
    return target ? target : this;
}

} // namespace platform
