/*
 * Works out where an object lies relative to others, and carries events from it to its ancestors.
 * Position, pivot, scale and rotation are the settings; the matrix is rebuilt from them when it is
 * next asked for. Conversions climb from both objects to their common ancestor and invert the
 * target's side. Once a 3D object is on the way, points go through 3D matrices and the stage's
 * camera instead. Listeners are grouped into one signal for each event type, which dispatch looks
 * up on every object it passes.
 */
#include "platform/display/DisplayObject.h"

#include "platform/core/Numbers.h"
#include "platform/display/Stage.h"
#include "platform/render/Filter.h"
#include "platform/render/Geometry3D.h"
#include "platform/render/RenderSupport.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

int depthOf(const DisplayObject* object) {
    int depth = 0;
    for (; object; object = object->parent()) ++depth;
    return depth;
}

// The object's own matrix comes first and the outermost last. The ancestor must be on the parent
// chain or null, or the loop would run past the root; null includes the root's own matrix.
Matrix matrixUpTo(const DisplayObject* object, const DisplayObject* ancestor) {
    Matrix matrix;
    for (; object != ancestor; object = object->parent()) matrix = matrix.then(object->transformationMatrix());
    return matrix;
}

Matrix3D matrix3DUpTo(const DisplayObject* object, const DisplayObject* ancestor) {
    Matrix3D matrix;
    for (; object != ancestor; object = object->parent()) matrix = matrix.then(object->transformationMatrix3D());
    return matrix;
}

} // namespace

void DisplayObject::centerPivot() {
    const Rect own = getBounds(this);
    setPivot(half(own.width), half(own.height));
}

void DisplayObject::setRotation(double radians) {
    // The remainder is the nearest equal angle: 1.5 pi becomes -0.5 pi. Angles already in range
    // skip it and stay exact.
    if (std::abs(radians) > PI) radians = std::remainder(radians, 2 * PI);
    matrixStale_ = matrixStale_ || radians != rotation_;
    rotation_ = radians;
}

// The scale is reset to measure the natural width: an object 50 wide at scale 3 measures 50 again,
// so a width of 100 gives scale 2. With nothing to measure, the scale stays 1.
void DisplayObject::setWidth(double width) {
    setScaleX(1);
    if (const double natural = this->width(); natural != 0) setScaleX(width / natural);
}

void DisplayObject::setHeight(double height) {
    setScaleY(1);
    if (const double natural = this->height(); natural != 0) setScaleY(height / natural);
}

// The comparison is false for NaN too, which therefore becomes 0.
void DisplayObject::setAlpha(double alpha) { alpha_ = alpha > 0 ? std::min(alpha, 1.0) : 0; }

Stage* DisplayObject::stage() const {
    const DisplayObject* root = this;
    while (root->parent_) root = root->parent_;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(root));
}

void DisplayObject::removeFromParent(bool dispose) {
    if (parent_) parent_->removeChild(this);
    if (dispose) this->dispose();
}

// Adding the position last puts the pivot exactly there. With pivot 10, scale 2 and position 100,
// tx is -20 + 100 = 80, and local x 10 lands on 20 + 80 = 100.
const Matrix& DisplayObject::transformationMatrix() const {
    if (matrixStale_) {
        matrixStale_ = false;
        matrix_ = Matrix::translation(-pivot_.x, -pivot_.y).then(Matrix::scaling(scale_.x, scale_.y));
        if (rotation_ != 0) matrix_ = matrix_.then(Matrix::rotation(rotation_));
        matrix_.tx += position_.x;
        matrix_.ty += position_.y;
    }
    return matrix_;
}

void DisplayObject::setTransformationMatrix(const Matrix& matrix) {
    const double scaleX = std::hypot(matrix.a, matrix.b);
    position_ = {matrix.tx, matrix.ty};
    pivot_ = {};
    // The determinant carries any mirroring into the y scale. A matrix with a = -1 and d = 1 gives
    // scales 1 and -1 and a rotation of pi, which together are the same flip. An x scale of zero
    // cannot be divided by, so the second column's length serves.
    scale_ = {scaleX, scaleX != 0 ? matrix.determinant() / scaleX : std::hypot(matrix.c, matrix.d)};
    rotation_ = std::atan2(matrix.b, matrix.a);
    matrix_ = matrix;
    matrixStale_ = false;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    const DisplayObject* ancestor = commonAncestor(targetSpace);
    const Matrix up = matrixUpTo(this, ancestor);
    return targetSpace == ancestor ? up : up.then(matrixUpTo(targetSpace, ancestor).inverted());
}

Matrix3D DisplayObject::transformationMatrix3D() const { return Matrix3D(transformationMatrix()); }

Matrix3D DisplayObject::getTransformationMatrix3D(const DisplayObject* targetSpace) const {
    const DisplayObject* ancestor = commonAncestor(targetSpace);
    const Matrix3D up = matrix3DUpTo(this, ancestor);
    return targetSpace == ancestor ? up : up.then(matrix3DUpTo(targetSpace, ancestor).inverted());
}

Point DisplayObject::localToGlobal(Point local) const { return transformPoint(local, nullptr); }

Point DisplayObject::globalToLocal(Point global) const {
    // With 3D on the way, inverting a flat matrix would ignore the camera, so the stage casts the
    // point onto this object's plane.
    const Stage* root = has3DBelow(nullptr) ? stage() : nullptr;
    return root ? root->transformPoint(global, this) : getTransformationMatrix(nullptr).inverted().transform(global);
}

Rect DisplayObject::bounds() const { return getBounds(parent_); }

DisplayObject* DisplayObject::hitTest(Point localPoint, bool forTouch) {
    return !ignoresHit(forTouch) && getBounds(this).contains(localPoint) ? this : nullptr;
}

void DisplayObject::renderWithEffects(RenderSupport& support, double parentAlpha) {
    support.setBlendMode(blendMode_);
    // A filter that is disposed or changes nothing is bypassed, and the object is drawn directly.
    if (!filter_ || filter_->isDisposed() || filter_->isIdentity()) return render(support, parentAlpha);
    support.beginFilter();
    render(support, parentAlpha);
    support.endFilter(*filter_);
}

void DisplayObject::removeEventListeners(std::string_view type, const Object* owner) {
    if (EventSignal* signal = findSignal(type)) signal->removeAll(owner);
}

void DisplayObject::removeEventListeners(std::string_view type) {
    if (EventSignal* signal = findSignal(type)) signal->removeAll();
}

void DisplayObject::removeEventListeners() { listeners_.clear(); }

bool DisplayObject::hasEventListener(std::string_view type) const {
    // Removing listeners by type empties a signal but keeps its entry, so finding the type is not
    // enough.
    return std::ranges::any_of(
        listeners_, [type](const Listeners& entry) { return entry.type == type && entry.signal.numListeners() > 0; });
}

void DisplayObject::dispatchEvent(Event& event) {
    if (!event.bubbles()) return dispatchAlong(event, std::array{this});
    std::vector<DisplayObject*> chain;
    for (DisplayObject* object = this; object; object = object->parent_) chain.push_back(object);
    dispatchAlong(event, chain);
}

void DisplayObject::dispatchEventWith(std::string type, bool bubbles, Value data) {
    Event event(std::move(type), bubbles, std::move(data));
    dispatchEvent(event);
}

// Clearing the flags lets an event be sent again after it was stopped. An immediate stop concerns
// the listeners of the current object; the plain one is checked only after that object's signal
// has finished, and keeps the event from the next object.
void DisplayObject::dispatchAlong(Event& event, std::span<DisplayObject* const> chain) {
    if (chain.empty()) return;
    event.target_ = chain.front();
    event.stopped_ = event.stoppedImmediately_ = false;
    for (DisplayObject* object : chain) {
        const EventSignal* signal = object->findSignal(event.type());
        if (!signal) continue;
        event.currentTarget_ = object;
        signal->dispatchUntil(event.stoppedImmediately_, {event});
        if (event.stopped_) return;
    }
}

void DisplayObject::onDispose() {
    if (parent_) parent_->removeChild(this);
    // A filter set on two objects is disposed with the first of them; the other then draws without
    // it.
    disposeAndReset(filter_);
    removeEventListeners();
    Object::onDispose();
}

Rect DisplayObject::boundsOf(const Rect& local, const DisplayObject* targetSpace) const {
    if (targetSpace == this) return local;
    if (!has3DBelow(commonAncestor(targetSpace))) return getTransformationMatrix(targetSpace).transformBounds(local);
    // In perspective each corner moves differently, so all four are projected one by one and
    // boxed.
    const auto corner = [&](double x, double y) {
        const Point point = transformPoint({x, y}, targetSpace);
        return Rect{point.x, point.y, 0, 0};
    };
    return corner(local.x, local.y)
        .united(corner(local.right(), local.y))
        .united(corner(local.x, local.bottom()))
        .united(corner(local.right(), local.bottom()));
}

// Adding a type can move the list's storage, so the reference must not be kept past the next call.
DisplayObject::EventSignal& DisplayObject::signalFor(std::string_view type) {
    if (EventSignal* signal = findSignal(type)) return *signal;
    listeners_.push_back({std::string(type), {}});
    return listeners_.back().signal;
}

DisplayObject::EventSignal* DisplayObject::findSignal(std::string_view type) {
    const auto found = std::ranges::find(listeners_, type, &Listeners::type);
    return found == listeners_.end() ? nullptr : &found->signal;
}

// The deeper side climbs first: at depths 5 and 3, it goes up two steps. Then both climb together,
// and in separate trees they reach null at the same time, which stands for the space above both
// roots.
const DisplayObject* DisplayObject::commonAncestor(const DisplayObject* other) const {
    if (!other || other == parent_) return other;
    const DisplayObject* own = this;
    int surplus = depthOf(own) - depthOf(other);
    for (; surplus > 0; --surplus) own = own->parent_;
    for (; surplus < 0; ++surplus) other = other->parent_;
    while (own != other) {
        own = own->parent_;
        other = other->parent_;
    }
    return own;
}

// Checks this object but not the ancestor, whose own transform plays no part in getting there.
bool DisplayObject::has3DBelow(const DisplayObject* ancestor) const {
    for (const DisplayObject* object = this; object != ancestor; object = object->parent_)
        if (object->is3D()) return true;
    return false;
}

/// Where the stage's camera sees the point on the plane of `targetSpace`. Off stage, depth is simply dropped.
Point DisplayObject::transformPoint(Point local, const DisplayObject* targetSpace) const {
    const DisplayObject* ancestor = commonAncestor(targetSpace);
    if (!has3DBelow(ancestor) && !(targetSpace && targetSpace->has3DBelow(ancestor)))
        return getTransformationMatrix(targetSpace).transform(local);
    const Point3D point = getTransformationMatrix3D(targetSpace).transformPoint({local.x, local.y, 0});
    const Stage* root = stage();
    // A point at depth zero already lies on the target's plane and needs no camera.
    if (!root || point.z == 0) return {point.x, point.y};
    return projectOntoPlane(root->getCameraPosition(targetSpace), point);
}

// A 3D object must have a parent here, since the point is projected from the parent's plane.
Point DisplayObject::fromParent(Point point) const {
    return is3D() ? parent_->transformPoint(point, this) : transformationMatrix().inverted().transform(point);
}

} // namespace platform
