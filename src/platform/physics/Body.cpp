/*
 * Wraps a Chipmunk body and owns the shapes that hang on it. Places and speeds go straight to the
 * solver, which alone stores them, while shapes and materials may change freely because the mass
 * is worked out from them afresh before each step of a space and before each impulse. The solver
 * keeps the place of the centre of mass, whereas callers mean the origin of the body's own
 * coordinates, so code that turns the body or moves that centre must put the position back. A
 * space calls `enter()` and `leave()`, which hand over the body together with its shapes.
 */
#include "platform/physics/Body.h"

#include "platform/core/Error.h"
#include "platform/physics/Chipmunk.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Polygon.h"
#include "platform/physics/Space.h"

namespace platform {
namespace {

/// The area, in square pixels, that weighs 1 at a density of 1.
constexpr double AREA_OF_UNIT_MASS = 500;

// A box of 50 by 20 pixels at density 1 has an area of 1000 and so weighs 2.
double massOf(Shape& shape) { return shape.material().density * shape.area() / AREA_OF_UNIT_MASS; }

/// The solver ends the program when it meets any other number.
double checked(double number) {
    if (!std::isfinite(number)) throw ArgumentError("[Body] places and speeds must be finite.");
    return number;
}

cpVect checked(Point point) { return {checked(point.x), checked(point.y)}; }

cpBody* createHandle(BodyType type) {
    if (type == BodyType::STATIC) return cpBodyNewStatic();
    // The solver wants a positive mass and moment from the start, so a dynamic body begins with 1
    // and 1 until `updateMass()` finds better.
    return type == BodyType::KINEMATIC ? cpBodyNewKinematic() : cpBodyNew(1, 1);
}

// The solver calls this for a body in place of its own velocity update. With a gravity of 600 and
// a scale of 0.5 the body falls as if under 300; a scale of 0 lets it float.
void applyScaledGravity(cpBody* handle, cpVect gravity, cpFloat damping, cpFloat seconds) {
    const auto* body = static_cast<const Body*>(cpBodyGetUserData(handle));
    cpBodyUpdateVelocity(handle, cpvmult(gravity, body->gravMassScale()), damping, seconds);
}

} // namespace

Body::Body(BodyType type) : handle_(createHandle(type)), type_(type) {
    // `applyScaledGravity()` finds its way back from the handle through this pointer.
    cpBodySetUserData(handle_, this);
    cpBodySetVelocityUpdateFunc(handle_, applyScaledGravity);
}

Body::~Body() {
    // A shape may outlive the body in somebody else's `Ref`, so its handle is taken away while the
    // solver's body still exists.
    for (const Ref<Shape>& shape : shapes_) shape->release();
    cpBodyFree(handle_);
}

Point Body::position() const { return toPoint(cpBodyGetPosition(handle_)); }

void Body::setPosition(Point position) {
    cpBodySetPosition(handle_, checked(position));
    reindex();
}

double Body::rotation() const { return cpBodyGetAngle(handle_); }

void Body::setRotation(double radians) {
    // The solver turns a body about its centre of mass.
    const Point kept = position();
    cpBodySetAngle(handle_, checked(radians));
    setPosition(kept);
}

Point Body::worldPointToLocal(Point point) const { return toPoint(cpBodyWorldToLocal(handle_, toVect(point))); }
Point Body::localPointToWorld(Point point) const { return toPoint(cpBodyLocalToWorld(handle_, toVect(point))); }

Point Body::velocity() const { return toPoint(cpBodyGetVelocity(handle_)); }

void Body::setVelocity(Point velocity) {
    if (type_ != BodyType::STATIC) cpBodySetVelocity(handle_, checked(velocity));
}

double Body::angularVel() const { return cpBodyGetAngularVelocity(handle_); }

void Body::setAngularVel(double radiansPerSecond) {
    if (type_ != BodyType::STATIC) cpBodySetAngularVelocity(handle_, checked(radiansPerSecond));
}

void Body::applyImpulse(Point impulse) {
    if (type_ != BodyType::DYNAMIC) return;
    // Shapes or materials may have changed since the last step, and the push must meet the present
    // mass.
    updateMass();
    // The solver's mass is used since `mass()` may be 0. An impulse of 8 on a mass of 4 adds 2
    // pixels per second.
    setVelocity(velocity() + impulse / cpBodyGetMass(handle_));
}

double Body::mass() const {
    double sum = 0;
    for (const Ref<Shape>& shape : shapes_) sum += massOf(*shape);
    return sum;
}

Shape* Body::addCircle(double radius, Point center) {
    // Written as a negation so that NaN is refused too.
    if (!(radius > 0)) throw ArgumentError("[Body] a circle needs a positive radius.");
    return addShape({center}, radius);
}

Shape* Body::addBox(const Rect& box) {
    const std::array<Point, 4> corners{
        {{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}}};
    return addPolygon(corners);
}

Shape* Body::addPolygon(std::span<const Point> outline) {
    if (classifyPolygon(outline) != PolygonKind::CONVEX)
        throw ArgumentError("[Body] a polygon must be convex and have an area.");
    return addShape({outline.begin(), outline.end()}, 0);
}

Shape* Body::addShape(std::vector<Point> points, double radius) {
    Shape* shape = shapes_.emplace_back(make<Shape>(*this, std::move(points), radius));
    // The shape has no handle, area or centroid before this. If the body is in a space, the shape
    // joins it here.
    shape->rebuild();
    return shape;
}

// Reaches the present shapes only; one that is added later starts with the default filter.
void Body::setShapeFilters(const InteractionFilter& filter) {
    for (const Ref<Shape>& shape : shapes_) shape->setFilter(filter);
}

// A factor of 2 doubles lengths and so makes area and mass four times as large, the mass from the
// next `updateMass()` on.
void Body::scaleShapes(double factor) {
    if (!(factor > 0) || !std::isfinite(factor)) throw ArgumentError("[Body] shapes need a positive scale.");
    for (const Ref<Shape>& shape : shapes_) shape->scale(factor);
}

void Body::setMyData(IContactHandler* handler) { myData_ = handler; }

void Body::addCallbackType(std::string_view type) {
    if (!hasCallbackType(type)) callbackTypes_.emplace_back(type);
}

bool Body::hasCallbackType(std::string_view type) const {
    return std::ranges::find(callbackTypes_, type) != callbackTypes_.end();
}

void Body::enter(Space& space, std::uint64_t order) {
    space_ = &space;
    order_ = order;
    cpSpaceAddBody(space.handle_, handle_);
    for (const Ref<Shape>& shape : shapes_) cpSpaceAddShape(space.handle_, shape->handle_);
}

void Body::leave() {
    // Read first, because the handle forgets its space once it is removed.
    cpSpace* space = cpBodyGetSpace(handle_);
    for (const Ref<Shape>& shape : shapes_) cpSpaceRemoveShape(space, shape->handle_);
    cpSpaceRemoveBody(space, handle_);
    space_.reset();
}

void Body::updateMass() {
    if (type_ != BodyType::DYNAMIC) return;
    const double total = mass();
    // The solver cannot move a body that weighs nothing, so such a one keeps the mass it had.
    if (!(total > 0)) return;

    Point center;
    // The mean of the centroids, weighted by mass: two shapes of mass 1 at (0, 0) and (10, 0) give
    // (5, 0).
    for (const Ref<Shape>& shape : shapes_) center += shape->centroid_ * (massOf(*shape) / total);
    double moment = 0;
    // The parallel axis theorem: each of those two shapes lies 5 from the common centre and so
    // adds 25 to its own moment.
    for (const Ref<Shape>& shape : shapes_)
        moment += massOf(*shape) * (shape->unitMoment_ + (shape->centroid_ - center).lengthSquared());

    cpBodySetMass(handle_, total);
    // No contact can turn a body with an infinite moment.
    cpBodySetMoment(handle_, allowRotation_ ? moment : INFINITY);
    // Unchanged shapes give exactly the same sum again, so the usual step ends here.
    if (center == toPoint(cpBodyGetCenterOfGravity(handle_))) return;
    const Point kept = position();
    cpBodySetCenterOfGravity(handle_, toVect(center));
    setPosition(kept);
}

void Body::reindex() {
    // Every step finds the other bodies anew.
    cpSpace* space = cpBodyGetSpace(handle_);
    // The solver keeps static shapes in an index that a step does not refresh, so without this a
    // moved wall would go on being hit at its old place.
    if (space && type_ == BodyType::STATIC) cpSpaceReindexShapesForBody(space, handle_);
}

} // namespace platform
