/*
 * Moves a view root so that a chosen level point appears at a chosen place on the screen. update
 * first moves the ghost target, then eases rotation and zoom, keeps the position within the bounds
 * and builds the matrix from the result. follow therefore measures its dead zone from the position
 * and zoom of the previous update.
 */
#include "platform/framework/Camera.h"

#include "platform/display/Stage.h"
#include "platform/framework/Engine.h"

namespace platform {
namespace {

Point scaled(Point point, Point factors) { return {point.x * factors.x, point.y * factors.y}; }

/// Where the area is too small to have an inside, its left and top edges win.
Point clampInto(Point point, const Rect& area) {
    // The minimum comes first so that the left edge wins: from 50 to 30, every x ends at 50.
    return {std::max(std::min(point.x, area.right()), area.x), std::max(std::min(point.y, area.bottom()), area.y)};
}

void ease(Camera::Eased& value) { value.current += (value.wanted - value.current) * value.easing; }

} // namespace

Camera::Camera(DisplayObject& viewRoot) : viewRoot_(&viewRoot) {
    const Stage& stage = Engine::instance().stage();
    lens_ = {static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())};
    aim_ = ghostTarget_ = position_ = scaled(lens_, center_);
    viewBox_ = {0, 0, lens_.x, lens_.y};
}

void Camera::setUp(const SetUp& setUp) {
    // An absent target or bounds keeps the earlier one, while centre and easing are replaced in
    // any case.
    if (setUp.target) target_ = setUp.target;
    if (setUp.bounds) bounds_ = setUp.bounds;
    center_ = setUp.center;
    easing_ = setUp.easing;
}

void Camera::update() {
    const Point offset = scaled(lens_, center_);
    follow();
    if (rotation_.allowed) ease(rotation_);
    const Rect box = lensBox();
    if (zoom_.allowed) easeZoom(box);

    // The level turns one way on the screen, so the screen lies turned the other way in the level.
    const Point rotatedOffset = (offset / zoom_.current).rotated(-rotation_.current);
    position_ = bounds_ ? clampInto(ghostTarget_, allowedArea(box, offset, rotatedOffset)) : ghostTarget_;
    const Point lensCorner = position_ - rotatedOffset;
    parallaxShift_ = parallaxMode_ == PARALLAX_MODE_TOPLEFT ? lensCorner : position_;
    viewBox_ = {lensCorner.x + box.x, lensCorner.y + box.y, box.width, box.height};

    // The position is moved to the origin, so rotation and zoom turn about it, and then to the
    // offset on the screen.
    matrix_ = Matrix::translation(-position_.x, -position_.y)
                  .then(Matrix::rotation(rotation_.current))
                  .then(Matrix::scaling(zoom_.current, zoom_.current))
                  .then(Matrix::translation(offset.x, offset.y));
    if (viewRoot_) viewRoot_->setTransformationMatrix(matrix_);
}

void Camera::follow() {
    if (!target_) {
        ghostTarget_ = manualPosition_.value_or(ghostTarget_);
        return;
    }
    if (!followTarget_) return;
    const Point target = target_.position();
    // The dead zone is in screen units: 100 wide at zoom 2 gives 25 level units to each side.
    // Inside it the old aim stays, and the ghost target goes on easing towards it.
    const Point slack = deadZone_ / 2 / zoom_.current;
    if (std::abs(target.x - position_.x) >= slack.x) aim_.x = target.x;
    if (std::abs(target.y - position_.y) >= slack.y) aim_.y = target.y;
    ghostTarget_ += scaled(aim_ - ghostTarget_, easing_);
}

// The upright box around the turned lens, relative to the lens corner, so its x and y can be
// negative.
Rect Camera::lensBox() const {
    return Matrix::rotation(-rotation_.current)
        .transformBounds({0, 0, lens_.x / zoom_.current, lens_.y / zoom_.current});
}

void Camera::easeZoom(const Rect& box) {
    ease(zoom_);
    if (!bounds_ || bounds_->isEmpty() || boundsMode_ == BOUNDS_MODE_OFFSET) return;
    // A box 1000 wide in bounds of 800 raises the zoom by 1.25. The wanted zoom is set too, or
    // easing would pull it back out.
    if (box.width >= bounds_->width)
        zoom_.wanted = zoom_.current *= box.width / bounds_->width;
    else if (box.height >= bounds_->height)
        zoom_.wanted = zoom_.current *= box.height / bounds_->height;
}

Rect Camera::allowedArea(const Rect& box, Point offset, Point rotatedOffset) const {
    if (boundsMode_ == BOUNDS_MODE_OFFSET) return *bounds_;
    if (boundsMode_ == BOUNDS_MODE_ADVANCED) {
        // The distance to the farthest lens corner holds at any rotation. An 800 by 600 lens
        // centred at 400, 300 reaches 500, or 250 at zoom 2.
        const Point farthestCorner{std::max(offset.x, lens_.x - offset.x), std::max(offset.y, lens_.y - offset.y)};
        const double reach = farthestCorner.length() / zoom_.current;
        return bounds_->inflated(-reach, -reach);
    }
    // Limits for the position, not for the lens corner. Unrotated at zoom 1, a lens 800 wide with
    // offset 400 in bounds from 0 to 2000 may stand from 400 to 1600.
    return {bounds_->x - box.x + rotatedOffset.x, bounds_->y - box.y + rotatedOffset.y, bounds_->width - box.width,
            bounds_->height - box.height};
}

} // namespace platform
