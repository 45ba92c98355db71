#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Object.h"
#include "platform/physics/InteractionFilter.h"
#include "platform/physics/Material.h"

#include <optional>
#include <vector>

struct cpShape;

namespace platform {

class Body;

/// A circle or a convex polygon of a body, in that body's coordinates. `Body::addCircle` and its siblings make them.
class Shape final : public Object {
public:
    /// A circle has a radius, and its centre as its only point.
    Shape(Body& body, std::vector<Point> points, double radius);
    ~Shape() override;

    [[nodiscard]] Body& body() const;
    [[nodiscard]] bool isCircle() const { return points_.size() == 1; }
    [[nodiscard]] double radius() const { return radius_; }
    [[nodiscard]] const std::vector<Point>& points() const { return points_; }
    [[nodiscard]] double area() const { return area_; }

    /// The body's material, until the shape is given one of its own.
    [[nodiscard]] Material& material();
    void setMaterial(const Material& material) { ownMaterial_ = material; }

    [[nodiscard]] const InteractionFilter& filter() const { return filter_; }
    void setFilter(const InteractionFilter& filter);
    /// A sensor reports contacts and stops nothing.
    [[nodiscard]] bool sensorEnabled() const { return sensorEnabled_; }
    void setSensorEnabled(bool enabled) { sensorEnabled_ = enabled; }

private:
    friend class Body;

    /// Replaces the solver's shape by one of the present geometry.
    void rebuild();
    void release();
    void scale(double factor);

    Weak<Body> body_;
    std::vector<Point> points_;
    double radius_;
    double area_ = 0;
    Point centroid_;
    double unitMoment_ = 0; ///< Of inertia about the centroid, at a mass of 1.
    std::optional<Material> ownMaterial_;
    InteractionFilter filter_;
    bool sensorEnabled_ = false;
    cpShape* handle_ = nullptr;
};

} // namespace platform
