/*
 * Ties a sprite object to a rigid body, which becomes the source of its position and rotation as
 * soon as it exists. Being added to a state starts six steps that find the world, build the body
 * with its material, shapes and filter, and put it into the space. Before that the values live in
 * the sprite object, and on disposal the position is handed back to it. Angles are degrees outside
 * and radians in the body.
 */
#include "platform/framework/PhysicsObject.h"

#include "platform/core/Error.h"
#include "platform/core/Numbers.h"
#include "platform/framework/PhysicsWorld.h"
#include "platform/framework/State.h"
#include "platform/physics/Polygon.h"
#include "platform/physics/Space.h"

#include <fmt/format.h>

namespace platform {

PhysicsObject::PhysicsObject(std::string name, const ObjectParams& params)
    : SpriteObject(std::move(name), params), radius_(params.radius) {
    // The default shapes lie around the body's position, so the picture is centred on it too
    // unless the parameters say otherwise.
    setRegistration(params.registration.value_or(Registration::CENTER));
}

double PhysicsObject::x() const { return body_ ? body_->position().x : SpriteObject::x(); }
double PhysicsObject::y() const { return body_ ? body_->position().y : SpriteObject::y(); }
double PhysicsObject::rotation() const { return body_ ? radToDeg(body_->rotation()) : SpriteObject::rotation(); }

void PhysicsObject::setX(double x) {
    SpriteObject::setX(x);
    // A body's position is set as a whole, so the other coordinate is read back from the body,
    // which may have moved since it was last set here.
    if (body_) body_->setPosition({x, body_->position().y});
}

void PhysicsObject::setY(double y) {
    SpriteObject::setY(y);
    if (body_) body_->setPosition({body_->position().x, y});
}

void PhysicsObject::setRotation(double degrees) {
    SpriteObject::setRotation(degrees);
    if (body_) body_->setRotation(degToRad(degrees));
}

Point PhysicsObject::velocity() const { return body_ ? body_->velocity() : Point{}; }

void PhysicsObject::setVelocity(Point velocity) {
    if (body_) body_->setVelocity(velocity);
}

void PhysicsObject::setWidth(double width) {
    SpriteObject::setWidth(width);
    // The new size is stored either way, but a body that is already built keeps its shape.
    if (!hideParamWarnings_) warnOfLateSize("width");
}

void PhysicsObject::setHeight(double height) {
    SpriteObject::setHeight(height);
    if (!hideParamWarnings_) warnOfLateSize("height");
}

void PhysicsObject::setRadius(double radius) {
    radius_ = radius;
    warnOfLateSize("radius");
}

void PhysicsObject::warnOfLateSize(const char* property) const {
    // Before the body is built a size still counts, so there is nothing to warn of.
    if (!body_) return;
    reportProblem(
        fmt::format("Warning: You cannot set {} {} after it has been created. Please set it in the constructor.",
                    name(), property));
}

void PhysicsObject::addPhysics() {
    world_ = state() ? state()->getFirstObjectByType<PhysicsWorld>() : nullptr;
    if (!world_) throw Error("Cannot create a physics object before a physics world has been added to the state.");
    // The order matters: material, shapes and filter are set on the body, so it has to exist, and
    // the filter follows the shapes that it is for. The body enters the space last, when it is
    // complete.
    defineBody();
    createBody();
    createMaterial();
    createShape();
    createFilter();
    createConstraint();
}

void PhysicsObject::defineBody() { setBodyType(BodyType::DYNAMIC); }

void PhysicsObject::createBody() {
    // Filled under a local name, because rotation() reads from body_ once that is set. Assigned
    // earlier, the new body would be given its own angle instead of the one chosen for the object.
    const auto body = make<Body>(bodyType_);
    body->setPosition(position());
    body->setRotation(degToRad(rotation()));
    body->setMyData(this);
    body_ = body;
}

void PhysicsObject::createMaterial() { material() = {}; }

void PhysicsObject::createShape() {
    // A single point makes no outline and falls through to the radius or the size. A box of 40 by
    // 20 starts at -20, -10, which puts its middle on the body's position.
    if (points_.size() > 1)
        createOutlineShapes();
    else if (radius_ != 0)
        shape_ = body_->addCircle(radius_);
    else
        shape_ = body_->addBox({-width() / 2, -height() / 2, width(), height()});
}

void PhysicsObject::createOutlineShapes() {
    const PolygonKind kind = classifyPolygon(points_);
    if (kind == PolygonKind::CONVEX)
        shape_ = body_->addPolygon(points_);
    else if (kind == PolygonKind::CONCAVE)
        for (const std::vector<Point>& piece : decomposePolygon(points_)) body_->addPolygon(piece);
    else
        throw Error("Invalid polygon/polyline");
}

void PhysicsObject::createFilter() { body_->setShapeFilters({}); }

void PhysicsObject::createConstraint() {
    body_->addCallbackType(PHYSICS_OBJECT);
    world_->space().add(*body_);
}

void PhysicsObject::reportBeginContact(const Contact& contact) {
    // The flag is read at each contact, so switching it takes effect from the next one on.
    if (beginContactCallEnabled_) handleBeginContact(contact);
}

void PhysicsObject::reportEndContact(const Contact& contact) {
    if (endContactCallEnabled_) handleEndContact(contact);
}

void PhysicsObject::onDispose() {
    if (body_) {
        // Whoever still asks learns where the object ended.
        SpriteObject::setX(body_->position().x);
        SpriteObject::setY(body_->position().y);
        // There is no space to leave if the steps failed before the last one, for example on an
        // invalid outline.
        if (Space* space = body_->space()) space->remove(*body_);
        // Others may still hold the body, and its pointer back to this object must not outlive the
        // object.
        body_->setMyData(nullptr);
        body_.reset();
    }
    shape_.reset();
    SpriteObject::onDispose();
}

} // namespace platform
