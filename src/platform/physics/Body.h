#pragma once

#include "platform/physics/Shape.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct cpBody;

namespace platform {

class IContactHandler;
class Space;

enum class BodyType { DYNAMIC, KINEMATIC, STATIC };

/// A rigid body, in level pixels, seconds and radians. Everything about it may change while it is in a space.
/// A place or a speed that is not finite throws ArgumentError.
class Body final : public Object {
public:
    explicit Body(BodyType type = BodyType::DYNAMIC);
    ~Body() override;

    [[nodiscard]] BodyType type() const { return type_; }
    [[nodiscard]] Space* space() const { return space_; }

    [[nodiscard]] Point position() const;
    void setPosition(Point position);
    [[nodiscard]] double rotation() const;
    /// Turns the body about its position.
    void setRotation(double radians);
    [[nodiscard]] Point worldPointToLocal(Point point) const;
    [[nodiscard]] Point localPointToWorld(Point point) const;

    /// A static body keeps its velocities at zero.
    [[nodiscard]] Point velocity() const;
    void setVelocity(Point velocity);
    void setVelocityX(double x) { setVelocity({x, velocity().y}); }
    void setVelocityY(double y) { setVelocity({velocity().x, y}); }
    [[nodiscard]] double angularVel() const;
    void setAngularVel(double radiansPerSecond);
    /// Pushes a dynamic body at its centre of mass.
    void applyImpulse(Point impulse);

    /// Density x area / 500, summed over the shapes.
    [[nodiscard]] double mass() const;
    /// The share of the space's gravity that acts on the body.
    [[nodiscard]] double gravMassScale() const { return gravMassScale_; }
    void setGravMassScale(double scale) { gravMassScale_ = scale; }
    /// Whether contacts can turn the body.
    [[nodiscard]] bool allowRotation() const { return allowRotation_; }
    void setAllowRotation(bool allow) { allowRotation_ = allow; }

    /// Shared by all its shapes that have none of their own.
    [[nodiscard]] Material& material() { return material_; }

    /// The three throw ArgumentError for a shape without area; a polygon must be convex.
    Shape* addCircle(double radius, Point center = {});
    Shape* addBox(const Rect& box);
    Shape* addPolygon(std::span<const Point> outline);
    [[nodiscard]] const std::vector<Ref<Shape>>& shapes() const { return shapes_; }
    void setShapeFilters(const InteractionFilter& filter);
    /// Scales the shapes about the body's position. Throws ArgumentError unless the factor is positive.
    void scaleShapes(double factor);

    /// The object that the body belongs to, which hears of its contacts; null once that has ended.
    [[nodiscard]] IContactHandler* myData() const { return myData_; }
    void setMyData(IContactHandler* handler);
    /// Tags by which a contact's partner can tell what kind of body this is.
    void addCallbackType(std::string_view type);
    [[nodiscard]] bool hasCallbackType(std::string_view type) const;

private:
    friend class Shape;
    friend class Space;

    void enter(Space& space, std::uint64_t order);
    void leave();
    Shape* addShape(std::vector<Point> points, double radius);
    /// Hands the solver the mass that follows from the present shapes and materials.
    void updateMass();
    void reindex();

    cpBody* handle_;
    BodyType type_;
    Weak<Space> space_;
    std::uint64_t order_ = 0; ///< Rises with each body that is added to a space.
    std::vector<Ref<Shape>> shapes_;
    Material material_;
    double gravMassScale_ = 1;
    bool allowRotation_ = true;
    Weak<IContactHandler> myData_;
    std::vector<std::string> callbackTypes_;
};

} // namespace platform
