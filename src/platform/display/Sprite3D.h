#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/render/Geometry3D.h"

namespace platform {

/// A container that lies anywhere in space and is seen in perspective by the stage's camera. z points away from the
/// viewer; a positive rotationY brings the right edge nearer, a positive rotationX takes the bottom edge away. There is
/// no depth test: children are still drawn in order.
class Sprite3D : public DisplayObjectContainer {
public:
    static const Property<Sprite3D> Z, ROTATION_X, ROTATION_Y;

    [[nodiscard]] double z() const { return z_; }
    void setZ(double z) { z_ = z; }
    [[nodiscard]] double rotationX() const { return rotationX_; }
    void setRotationX(double radians) { rotationX_ = radians; }
    [[nodiscard]] double rotationY() const { return rotationY_; }
    void setRotationY(double radians) { rotationY_ = radians; }

    [[nodiscard]] Matrix3D transformationMatrix3D() const override;
    [[nodiscard]] bool is3D() const override { return true; }

private:
    double z_ = 0;
    double rotationX_ = 0;
    double rotationY_ = 0;
};

inline constexpr Property<Sprite3D> Sprite3D::Z{&Sprite3D::z, &Sprite3D::setZ};
inline constexpr Property<Sprite3D> Sprite3D::ROTATION_X{&Sprite3D::rotationX, &Sprite3D::setRotationX};
inline constexpr Property<Sprite3D> Sprite3D::ROTATION_Y{&Sprite3D::rotationY, &Sprite3D::setRotationY};

} // namespace platform
