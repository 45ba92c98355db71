/*
 * Keeps the geometry, material and filter of a shape, and builds the solver's shape from them.
 * That one is replaced as a whole whenever the geometry changes, so anything set on it must be set
 * again in `rebuild()`.
 */
#include "platform/physics/Shape.h"

#include "platform/physics/Body.h"
#include "platform/physics/Chipmunk.h"

#include <chipmunk/chipmunk_structs.h>

namespace platform {

Shape::Shape(Body& body, std::vector<Point> points, double radius)
    : body_(&body), points_(std::move(points)), radius_(radius) {}

Shape::~Shape() { release(); }

Body& Shape::body() const { return *body_; }

Material& Shape::material() { return ownMaterial_ ? *ownMaterial_ : body_->material(); }

void Shape::setFilter(const InteractionFilter& filter) {
    filter_ = filter;
    if (!handle_) return;
    // The solver has one pair to our two, so it only sorts out the shapes that cannot meet by either.
    cpShapeSetFilter(handle_, cpShapeFilterNew(CP_NO_GROUP, filter.collisionGroup | filter.sensorGroup,
                                               filter.collisionMask | filter.sensorMask));
}

void Shape::rebuild() {
    release();
    cpBody* body = body_->handle_;
    if (isCircle()) {
        handle_ = cpCircleShapeNew(body, radius_, toVect(points_.front()));
    } else {
        const std::vector<cpVect> vertices = toVects(points_);
        handle_ = cpPolyShapeNew(body, static_cast<int>(vertices.size()), vertices.data(), cpTransformIdentity, 0);
    }
    cpShapeSetUserData(handle_, this);
    // A new handle knows nothing of the filter that was set before.
    setFilter(filter_);
    area_ = cpShapeGetArea(handle_);
    centroid_ = toPoint(cpShapeGetCenterOfGravity(handle_));
    // The solver's record holds the moment for a mass of 1, though the shape itself is given no
    // mass.
    unitMoment_ = handle_->massInfo.i;
    // Otherwise `Body::enter()` adds it later.
    if (cpSpace* space = cpBodyGetSpace(body)) cpSpaceAddShape(space, handle_);
}

void Shape::release() {
    if (!handle_) return;
    if (cpSpace* space = cpShapeGetSpace(handle_)) cpSpaceRemoveShape(space, handle_);
    // Cleared, so that the body and the destructor may both release the shape.
    cpShapeFree(std::exchange(handle_, nullptr));
}

void Shape::scale(double factor) {
    for (Point& point : points_) point = point * factor;
    radius_ *= factor;
    rebuild();
}

} // namespace platform
