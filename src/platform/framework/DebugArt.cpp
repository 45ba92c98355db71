/*
 * Draws closed outlines, both for an object without a picture of its own and for the shapes of a
 * physics space. Each render method works out its corners afresh and hands them to one helper that
 * joins them with lines, so the picture follows its subject without being told of changes. The
 * subject is held weakly, and once it is gone nothing is drawn.
 */
#include "platform/framework/DebugArt.h"

#include "platform/core/Numbers.h"
#include "platform/framework/SpriteObject.h"
#include "platform/physics/Space.h"
#include "platform/render/RenderSupport.h"

namespace platform {
namespace {

constexpr Color SOLID_COLOR = 0xE0204A;
constexpr Color SENSOR_COLOR = 0x1060FF;
constexpr std::size_t CIRCLE_CORNERS = 24;

template <class CornerAt>
void drawOutline(RenderSupport& support, std::size_t count, CornerAt cornerAt, Color color, double alpha) {
    // The remainder closes the outline: with 4 corners the last line runs from corner 3 back to
    // corner 0. A count of 0 draws nothing.
    for (std::size_t i = 0; i < count; ++i) support.drawLine(cornerAt(i), cornerAt((i + 1) % count), 1, color, alpha);
}

void drawShape(RenderSupport& support, const Shape& shape, double alpha) {
    const auto cornerAt = [&](std::size_t index) {
        if (!shape.isCircle()) return shape.body().localPointToWorld(shape.points()[index]);
        // Corner 6 of 24 lies at 2 * PI * 6 / 24 = PI / 2, a quarter turn from the first. The
        // spoke is added to the circle's own point while still in the body's coordinates, so one
        // conversion places and turns both.
        const Point spoke = Point{shape.radius(), 0}.rotated(2 * PI * static_cast<double>(index) / CIRCLE_CORNERS);
        return shape.body().localPointToWorld(shape.points().front() + spoke);
    };
    drawOutline(support, shape.isCircle() ? CIRCLE_CORNERS : shape.points().size(), cornerAt,
                shape.sensorEnabled() ? SENSOR_COLOR : SOLID_COLOR, alpha);
}

} // namespace

DebugArt::DebugArt(SpriteObject& object) : object_(&object) {}

void DebugArt::render(RenderSupport& support, double parentAlpha) {
    if (!object_) return;
    Rect box{0, 0, object_->width(), object_->height()};
    // The origin moves to the middle: a box of 40 by 20 then spans -20 to 20 across and -10 to 10
    // down.
    if (object_->registration() == Registration::CENTER) box = {-box.width / 2, -box.height / 2, box.width, box.height};
    const std::array<Point, 4> corners{
        {{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}}};
    drawOutline(
        support, corners.size(), [&](std::size_t index) { return corners[index]; }, SOLID_COLOR, parentAlpha * alpha());
}

PhysicsDebugArt::PhysicsDebugArt(Space& space) : space_(&space) {}

void PhysicsDebugArt::render(RenderSupport& support, double parentAlpha) {
    if (!space_) return;
    for (const Ref<Body>& body : space_->bodies())
        for (const Ref<Shape>& shape : body->shapes()) drawShape(support, *shape, parentAlpha * alpha());
}

} // namespace platform
