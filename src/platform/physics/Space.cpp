/*
 * Runs the solver in sub-steps and turns its contacts into begin and end reports for the handlers
 * of the bodies. During a sub-step `meet()` decides whether two shapes touch and collects the
 * touching pairs of bodies; `queueChanges()` then compares them with those of the sub-step before.
 * Only when the last sub-step is over does `deliver()` call the handlers, so they are free to add,
 * remove or dispose. Pairs are ordered by when their bodies were added, which makes both the
 * comparison and the order of the reports independent of the solver.
 */
#include "platform/physics/Space.h"

#include "platform/core/Turn.h"
#include "platform/physics/Chipmunk.h"
#include "platform/physics/Contact.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

/// How deep resting shapes may overlap, in pixels. The overlap keeps their contact from flickering.
constexpr double COLLISION_SLOP = 0.2;
/// Shapes that meet slower than this, in pixels per second, do not bounce, so that things come to rest.
constexpr double MIN_BOUNCE_SPEED = 10;
constexpr double AXIS_TOLERANCE = 1e-9;
/// More contacts than a court has at once, so that a step allocates nothing.
constexpr std::size_t RESERVED_CONTACTS = 64;

/// Debian's build of the library greets on stdout when it makes its first space, where scripts read our own output.
cpSpace* createSpaceQuietly() {
    // What we printed earlier must leave the buffer before stdout points elsewhere.
    std::fflush(stdout);
    const int output = dup(STDOUT_FILENO);
    const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const bool muted = output >= 0 && sink >= 0 && dup2(sink, STDOUT_FILENO) >= 0;
    cpSpace* space = cpSpaceNew();
    // The greeting may still sit in the buffer, and would appear on the real output if that came
    // back first.
    std::fflush(stdout);
    if (muted) dup2(output, STDOUT_FILENO);
    if (output >= 0) close(output);
    if (sink >= 0) close(sink);
    return space;
}

/// Clears the rounding error from a normal that lies along an axis.
Point snapToAxis(Point normal) {
    // A normal of (1e-12, 1) becomes exactly (0, 1), so handlers can compare it with a plain
    // number.
    if (std::abs(normal.x) < AXIS_TOLERANCE) return {0, std::copysign(1.0, normal.y)};
    if (std::abs(normal.y) < AXIS_TOLERANCE) return {std::copysign(1.0, normal.x), 0};
    return normal;
}

/// The opposite direction, without a negative zero to turn an angle of 180 degrees into -180.
Point reversed(Point normal) { return Point{} - normal; }

bool acceptsCollision(const Body& body, const Contact& contact) {
    const IContactHandler* handler = body.myData();
    return !handler || handler->handlePreContact(contact);
}

bool takesContacts(const Body& body) {
    const IContactHandler* handler = body.myData();
    return !handler || handler->takesContacts();
}

// The normal runs from a to b, so the speed is positive while they close in. At 30 pixels per
// second two default materials bounce with 0.8 x 0.8 = 0.64; at 5 they do not bounce at all.
void mixMaterials(cpArbiter* arbiter, Shape& a, Shape& b, Point normal) {
    const double approachSpeed = (a.body().velocity() - b.body().velocity()).dot(normal);
    const double elasticity = a.material().elasticity * b.material().elasticity;
    cpArbiterSetRestitution(arbiter, approachSpeed < MIN_BOUNCE_SPEED ? 0 : elasticity);
    cpArbiterSetFriction(arbiter, a.material().dynamicFriction * b.material().dynamicFriction);
}

} // namespace

// Two pairs are equal when their bodies are; point, normal and kind of contact may differ from one
// sub-step to the next.
std::vector<Space::Pair>::const_iterator Space::Pair::findIn(const std::vector<Pair>& pairs) const {
    return std::ranges::find_if(pairs, [this](const Pair& other) {
        return first.get() == other.first.get() && second.get() == other.second.get();
    });
}

Space::Space() : handle_(createSpaceQuietly()) {
    for (std::vector<Pair>* pairs : {&touching_, &touchedBefore_, &reported_}) pairs->reserve(RESERVED_CONTACTS);
    changes_.reserve(RESERVED_CONTACTS);
    cpSpaceSetCollisionSlop(handle_, COLLISION_SLOP);
    cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(handle_);
    handler->userData = this;
    // The solver asks this in each sub-step for shapes that touch, and a false answer holds for
    // that sub-step only. The lambda must capture nothing to serve as a C callback, so the space
    // comes in as user data.
    handler->preSolveFunc = [](cpArbiter* arbiter, cpSpace*, cpDataPointer self) -> cpBool {
        return static_cast<Space*>(self)->meet(arbiter);
    };
}

Space::~Space() {
    // The bodies may live on in other hands, so they are detached before their space is freed.
    removeAll();
    cpSpaceFree(handle_);
}

void Space::onDispose() { removeAll(); }

Point Space::gravity() const { return toPoint(cpSpaceGetGravity(handle_)); }
void Space::setGravity(Point gravity) { cpSpaceSetGravity(handle_, toVect(gravity)); }

void Space::add(Body& body) {
    if (body.space() == this || isDisposed()) return;
    // Our `Ref` comes first, since the other space may hold the last one and drops it in
    // `remove()`.
    bodies_.emplace_back(&body);
    if (Space* other = body.space()) other->remove(body);
    body.enter(*this, ++addedCount_);
}

void Space::remove(Body& body) {
    if (body.space() != this) return;
    body.leave();
    // This may end the body, so it has to come after `leave()`.
    std::erase(bodies_, &body);
}

// The touches are forgotten without an end report. Clearing the queue also stops a delivery that
// is under way.
void Space::removeAll() {
    for (const Ref<Body>& body : bodies_) body->leave();
    bodies_.clear();
    touchedBefore_.clear();
    reported_.clear();
    changes_.clear();
}

void Space::step(double seconds) {
    if (!(seconds > 0)) return;
    // Brings in whatever happened to shapes, materials and `allowRotation` since the last step.
    for (const Ref<Body>& body : bodies_) body->updateMass();
    for (int i = 0; i < SUB_STEPS; ++i) {
        cpSpaceStep(handle_, seconds / SUB_STEPS);
        queueChanges();
    }
    // By index and by copy, since a handler may dispose the space. One that fails must not cost the others theirs.
    for (std::size_t i = 0; i < changes_.size(); ++i) Turn::guarded("contact", [&] { deliver(Change(changes_[i])); });
    changes_.clear();
}

bool Space::meet(cpArbiter* arbiter) {
    cpShape* handleA = nullptr;
    cpShape* handleB = nullptr;
    cpArbiterGetShapes(arbiter, &handleA, &handleB);
    Shape& a = *static_cast<Shape*>(cpShapeGetUserData(handleA));
    Shape& b = *static_cast<Shape*>(cpShapeGetUserData(handleB));
    Body& bodyA = a.body();
    Body& bodyB = b.body();

    const bool isCollision = !a.sensorEnabled() && !b.sensorEnabled();
    // Both shapes must agree. The solver's filter is coarser than this, so pairs that should not
    // meet do arrive here.
    if (!(isCollision ? a.filter().collidesWith(b.filter()) : a.filter().senses(b.filter()))) return false;
    // Neither body could give way. Sensors on such bodies still report.
    if (isCollision && bodyA.type() != BodyType::DYNAMIC && bodyB.type() != BodyType::DYNAMIC) return false;

    const Point normal = snapToAxis(toPoint(cpArbiterGetNormal(arbiter)));
    // Halfway between the two surfaces: with edges at 100 and 99.8 the point lies at 99.9.
    const Point point = (toPoint(cpArbiterGetPointA(arbiter, 0)) + toPoint(cpArbiterGetPointB(arbiter, 0))) / 2;
    if (isCollision) {
        if (!acceptsCollision(bodyA, {bodyB, point, normal})) return false;
        if (!acceptsCollision(bodyB, {bodyA, point, reversed(normal)})) return false;
        mixMaterials(arbiter, a, b, normal);
    }

    // The solver may name the two shapes in either order. The body added earlier goes first, and
    // the normal is turned to run from the first to the second.
    Pair pair = bodyA.order_ < bodyB.order_ ? Pair{&bodyA, &bodyB, point, normal, isCollision}
                                            : Pair{&bodyB, &bodyA, point, reversed(normal), isCollision};
    // Bodies with several shapes can meet more than once in a sub-step; they count as one touch,
    // described by the first meeting.
    if (pair.findIn(touching_) == touching_.end()) touching_.push_back(std::move(pair));
    // False for a sensor: the touch is on record, but the solver pushes nothing apart.
    return isCollision;
}

void Space::queueChanges() {
    const std::ptrdiff_t earlier = std::ssize(changes_);
    for (const Pair& pair : touchedBefore_)
        if (pair.findIn(touching_) == touching_.end()) changes_.push_back({pair, false});
    for (const Pair& pair : touching_)
        if (pair.findIn(touchedBefore_) == touchedBefore_.end()) changes_.push_back({pair, true});
    // Only the part from this sub-step is sorted, so that changes of earlier sub-steps stay ahead
    // of it.
    std::ranges::sort(changes_.begin() + earlier, changes_.end(), {}, [](const Change& change) {
        return std::pair(change.pair.first->order_, change.pair.second->order_);
    });
    // Swapping lets both lists keep their reserved room.
    std::swap(touching_, touchedBefore_);
    touching_.clear();
}

void Space::deliver(const Change& change) {
    const Pair& pair = change.pair;
    if (change.begins) {
        // An earlier handler may have removed either body. A begin dropped here is not made up for
        // while the touch lasts; the two must part and meet again.
        const auto isPresent = [this](const Body& body) { return body.space() == this && takesContacts(body); };
        if (!isPresent(*pair.first) || !isPresent(*pair.second)) return;
        reported_.push_back(pair);
    } else {
        const auto begun = pair.findIn(reported_);
        // An end is reported only if its begin was, so handlers can count on matching calls.
        if (begun == reported_.end()) return;
        reported_.erase(begun);
    }

    const auto report = change.begins ? &IContactHandler::reportBeginContact : &IContactHandler::reportEndContact;
    if (IContactHandler* handler = pair.first->myData())
        (handler->*report)({*pair.second, pair.point, pair.normal, pair.isCollision});
    // Looked up only now, since the first handler may have ended the second one.
    if (IContactHandler* handler = pair.second->myData())
        (handler->*report)({*pair.first, pair.point, reversed(pair.normal), pair.isCollision});
}

} // namespace platform
