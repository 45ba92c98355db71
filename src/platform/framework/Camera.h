#pragma once

#include "platform/framework/Target.h"

namespace platform {

class DisplayObject;

/// Chooses what of a level is seen, by transforming the view's root. Left alone, it shows the level as it lies.
class Camera : public Object {
public:
    enum BoundsMode {
        BOUNDS_MODE_AABB,     ///< All that is seen stays inside the bounds.
        BOUNDS_MODE_OFFSET,   ///< The camera's position does.
        BOUNDS_MODE_ADVANCED, ///< All that could be seen at any rotation does.
    };
    enum ParallaxMode {
        PARALLAX_MODE_TOPLEFT, ///< Layers line up when the view's corner is at the level's origin.
        PARALLAX_MODE_DEPTH,   ///< They line up where the camera looks.
    };

    struct SetUp {
        /// Without one the camera keeps the target that it has.
        Target target;
        std::optional<Rect> bounds;
        /// Where in the lens the target is held, as shares of its size.
        Point center{0.5, 0.5};
        /// The share of the remaining way that is covered per update.
        Point easing{1, 1};
    };

    /// Wanted and present value of the rotation or the zoom.
    struct Eased {
        double wanted;
        double current;
        double easing = 0.05;
        bool allowed = false;
    };

    /// The lens is as large as the stage.
    explicit Camera(DisplayObject& viewRoot);

    void setUp(const SetUp& setUp);
    virtual void update();

    [[nodiscard]] bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] const Target& target() const { return target_; }
    void setTarget(Target target) { target_ = std::move(target); }
    void setFollowTarget(bool follow) { followTarget_ = follow; }
    /// Where the camera looks while it has no target.
    void setManualPosition(std::optional<Point> position) { manualPosition_ = position; }
    /// The size of the area, on the screen, in which the target moves without being followed.
    void setDeadZone(Point size) { deadZone_ = size; }
    [[nodiscard]] const std::optional<Rect>& bounds() const { return bounds_; }
    void setBoundsMode(BoundsMode mode) { boundsMode_ = mode; }
    void setParallaxMode(ParallaxMode mode) { parallaxMode_ = mode; }
    /// In radians.
    [[nodiscard]] Eased& rotation() { return rotation_; }
    [[nodiscard]] Eased& zoom() { return zoom_; }

    [[nodiscard]] double lensWidth() const { return lens_.x; }
    [[nodiscard]] double lensHeight() const { return lens_.y; }
    /// From level to stage coordinates, as of the last update.
    [[nodiscard]] const Matrix& transformMatrix() const { return matrix_; }
    [[nodiscard]] Point pointFromLocal(Point levelPoint) const { return matrix_.transform(levelPoint); }
    /// The level's point under the centre.
    [[nodiscard]] Point camPos() const { return position_; }
    /// The upright box, in the level, around what is seen.
    [[nodiscard]] const Rect& viewBox() const { return viewBox_; }
    /// How far a layer with a parallax factor of 0 is carried along.
    [[nodiscard]] Point parallaxShift() const { return parallaxShift_; }

private:
    void follow();
    /// The box around the lens in the level's scale and direction, relative to the lens's corner.
    [[nodiscard]] Rect lensBox() const;
    void easeZoom(const Rect& box);
    /// Where the position may lie.
    [[nodiscard]] Rect allowedArea(const Rect& box, Point offset, Point rotatedOffset) const;

    Weak<DisplayObject> viewRoot_;
    Point lens_;
    Target target_;
    std::optional<Point> manualPosition_;
    std::optional<Rect> bounds_;
    Point center_{0.5, 0.5};
    Point easing_{1, 1};
    Point deadZone_;
    BoundsMode boundsMode_ = BOUNDS_MODE_AABB;
    ParallaxMode parallaxMode_ = PARALLAX_MODE_TOPLEFT;
    Eased rotation_{.wanted = 0, .current = 0};
    Eased zoom_{.wanted = 1, .current = 1};
    bool enabled_ = true;
    bool followTarget_ = true;

    Point aim_;
    Point ghostTarget_; ///< Eases towards the aim, and ignores the bounds.
    Point position_;
    Point parallaxShift_;
    Rect viewBox_;
    Matrix matrix_;
};

} // namespace platform
