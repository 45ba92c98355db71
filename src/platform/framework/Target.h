#pragma once

#include "platform/core/Geometry.h"
#include "platform/core/Tween.h"

#include <optional>

namespace platform {

template <class T>
concept Positioned = requires(const T& object) {
    { object.x() } -> std::convertible_to<double>;
    { object.y() } -> std::convertible_to<double>;
};

/// Watches any object that has `x()` and `y()`, without keeping it alive: what a camera, follower or emitter follows.
class Target {
public:
    Target() = default;
    Target(std::nullptr_t) {}
    template <Positioned T>
    Target(T* object) : owner_(detail::objectOf(object)), pointer_(object) {
        position_ = [](const void* pointer) {
            const T* source = static_cast<const T*>(pointer);
            return Point{source->x(), source->y()};
        };
        if constexpr (requires { object->rotation(); })
            rotation_ = [](const void* pointer) -> double { return static_cast<const T*>(pointer)->rotation(); };
    }
    template <Positioned T>
    Target(const Ref<T>& object) : Target(object.get()) {}
    template <Positioned T>
    Target(const Weak<T>& object) : Target(object.get()) {}

    /// False without an object, and once that has ended.
    explicit operator bool() const { return object() != nullptr; }
    [[nodiscard]] const Object* object() const { return owner_; }
    /// True also for a game object whose kill flag is set.
    [[nodiscard]] bool isGoneOrKilled() const;
    /// Throws TypeError without an object.
    [[nodiscard]] Point position() const;
    /// In the object's own unit; none when it has no rotation.
    [[nodiscard]] std::optional<double> rotation() const;

private:
    Weak<const Object> owner_;
    const void* pointer_ = nullptr;
    Point (*position_)(const void*) = nullptr;
    double (*rotation_)(const void*) = nullptr;
};

/// A bare point that can be followed and tweened.
class TargetPoint final : public Object {
public:
    static const Property<TargetPoint> X;
    static const Property<TargetPoint> Y;

    explicit TargetPoint(Point position = {}) : position_(position) {}

    [[nodiscard]] double x() const { return position_.x; }
    void setX(double x) { position_.x = x; }
    [[nodiscard]] double y() const { return position_.y; }
    void setY(double y) { position_.y = y; }
    [[nodiscard]] Point position() const { return position_; }
    void setPosition(Point position) { position_ = position; }

private:
    Point position_;
};

inline constexpr Property<TargetPoint> TargetPoint::X{&TargetPoint::x, &TargetPoint::setX};
inline constexpr Property<TargetPoint> TargetPoint::Y{&TargetPoint::y, &TargetPoint::setY};

} // namespace platform
