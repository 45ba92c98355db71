#pragma once

#include "platform/core/Geometry.h"

#include <array>

namespace platform {

/// x to the right, y down, z away from the viewer.
struct Point3D {
    double x = 0;
    double y = 0;
    double z = 0;
};

/// An affine transform of space.
class Matrix3D {
public:
    Matrix3D() = default;
    explicit Matrix3D(const Matrix& plane);

    /// Shifts by -pivot, scales, turns about x, y and z in that order, then shifts to `position`.
    [[nodiscard]] static Matrix3D compose(Point3D position, Point3D pivot, Point3D scale, Point3D rotation);

    /// This transform followed by `next`.
    [[nodiscard]] Matrix3D then(const Matrix3D& next) const;
    [[nodiscard]] Matrix3D inverted() const;
    [[nodiscard]] Point3D transformPoint(Point3D point) const;

private:
    std::array<double, 16> columns_{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

/// Where the line from `eye` through `point` meets the plane z = 0.
[[nodiscard]] Point projectOntoPlane(Point3D eye, Point3D point);

} // namespace platform
