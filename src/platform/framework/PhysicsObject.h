#pragma once

#include "platform/framework/SpriteObject.h"
#include "platform/physics/Contact.h"

#include <vector>

namespace platform {

class PhysicsWorld;

/// A sprite object whose place is that of a rigid body. The body is built when the object is added to a state, by the
/// six steps that subclasses override; sizes count only until then.
class PhysicsObject : public SpriteObject, public IContactHandler {
public:
    /// The callback type of every physics object's body.
    static constexpr const char* PHYSICS_OBJECT = "PhysicsObject";

    explicit PhysicsObject(std::string name, const ObjectParams& params = {});

    /// Empty until the object has been added to a state, and again once it is destroyed.
    [[nodiscard]] const Ref<Body>& body() const { return body_; }
    [[nodiscard]] const Ref<Body>& getBody() const { return body_; }
    /// The material of the body's shapes. Throws TypeError while there is no body.
    [[nodiscard]] Material& material() const { return body_->material(); }
    /// The default `createShape`'s shape, when it made a single one.
    [[nodiscard]] Shape* shape() const { return shape_; }

    [[nodiscard]] double x() const override;
    void setX(double x) override;
    [[nodiscard]] double y() const override;
    void setY(double y) override;
    [[nodiscard]] double rotation() const override;
    void setRotation(double degrees) override;
    /// Zero while there is no body, and then not settable.
    [[nodiscard]] Point velocity() const;
    void setVelocity(Point velocity);

    void setWidth(double width) override;
    void setHeight(double height) override;
    [[nodiscard]] double radius() const { return radius_; }
    void setRadius(double radius);
    /// An outline around the object's position; with more than one point it replaces the circle and the box.
    [[nodiscard]] const std::vector<Point>& points() const { return points_; }
    void setPoints(std::vector<Point> points) { points_ = std::move(points); }
    /// Silences the warnings about a width or height that is set too late.
    void setHideParamWarnings(bool hide) { hideParamWarnings_ = hide; }

    /// Whether the two contact hooks are called; both are off at first.
    [[nodiscard]] bool beginContactCallEnabled() const { return beginContactCallEnabled_; }
    void setBeginContactCallEnabled(bool enabled) { beginContactCallEnabled_ = enabled; }
    [[nodiscard]] bool endContactCallEnabled() const { return endContactCallEnabled_; }
    void setEndContactCallEnabled(bool enabled) { endContactCallEnabled_ = enabled; }

protected:
    /// Runs the six steps in order. Throws Error when the state has no physics world.
    virtual void addPhysics();
    /// Chooses the body's type with `setBodyType`; dynamic by default.
    virtual void defineBody();
    /// Builds the body at the object's place.
    virtual void createBody();
    /// Fills in `material()`.
    virtual void createMaterial();
    /// A polygon from the points, else a circle of the radius, else a box of the size, around the object's position.
    virtual void createShape();
    /// Puts every shape into the level's category, colliding with all.
    virtual void createFilter();
    /// Puts the body into the world.
    virtual void createConstraint();
    void setBodyType(BodyType type) { bodyType_ = type; }

    virtual void handleBeginContact(const Contact& /*contact*/) {}
    virtual void handleEndContact(const Contact& /*contact*/) {}

    void handleAddedToState() final { addPhysics(); }
    void onDispose() override;

private:
    [[nodiscard]] bool takesContacts() const final { return !kill(); }
    void reportBeginContact(const Contact& contact) final;
    void reportEndContact(const Contact& contact) final;
    void createOutlineShapes();
    void warnOfLateSize(const char* property) const;

    Weak<PhysicsWorld> world_;
    Ref<Body> body_;
    Weak<Shape> shape_;
    BodyType bodyType_ = BodyType::DYNAMIC;
    double radius_;
    std::vector<Point> points_;
    bool beginContactCallEnabled_ = false;
    bool endContactCallEnabled_ = false;
    bool hideParamWarnings_ = false;
};

} // namespace platform
