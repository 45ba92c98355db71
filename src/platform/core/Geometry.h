#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

/// A position or a vector; y points down.
struct Point {
    double x = 0;
    double y = 0;

    [[nodiscard]] constexpr double lengthSquared() const { return x * x + y * y; }
    [[nodiscard]] double length() const { return std::sqrt(lengthSquared()); }
    [[nodiscard]] double angle() const { return std::atan2(y, x); }
    [[nodiscard]] constexpr double dot(Point other) const { return x * other.x + y * other.y; }
    /// The vector with this direction and that length; the zero vector stays as it is.
    [[nodiscard]] Point withLength(double wanted) const {
        const double current = length();
        return current == 0 ? *this : *this * (wanted / current);
    }
    [[nodiscard]] Point rotated(double radians) const {
        const double cos = std::cos(radians);
        const double sin = std::sin(radians);
        return {x * cos - y * sin, x * sin + y * cos};
    }

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] static constexpr Rect fromEdges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    [[nodiscard]] constexpr double right() const { return x + width; }
    [[nodiscard]] constexpr double bottom() const { return y + height; }
    [[nodiscard]] constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    /// The left and top edges are inside, the right and bottom edges are not.
    [[nodiscard]] constexpr bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }
    [[nodiscard]] constexpr Rect inflated(double dx, double dy) const {
        return {x - dx, y - dy, width + 2 * dx, height + 2 * dy};
    }
    /// The smallest rectangle around both; an empty rectangle still counts with its position.
    [[nodiscard]] constexpr Rect united(const Rect& other) const {
        return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                         std::max(bottom(), other.bottom()));
    }
    /// What both cover; all zero when that is nothing.
    [[nodiscard]] constexpr Rect intersected(const Rect& other) const {
        const Rect common = fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                      std::min(bottom(), other.bottom()));
        return common.isEmpty() ? Rect{} : common;
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// An affine transformation: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    [[nodiscard]] static constexpr Matrix translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
    [[nodiscard]] static constexpr Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    [[nodiscard]] static Matrix rotation(double radians) {
        const double cos = std::cos(radians);
        const double sin = std::sin(radians);
        return {cos, sin, -sin, cos, 0, 0};
    }

    /// This transformation followed by `next`.
    [[nodiscard]] constexpr Matrix then(const Matrix& next) const {
        const Point origin = next.transform(Point{tx, ty});
        return {a * next.a + b * next.c,
                a * next.b + b * next.d,
                c * next.a + d * next.c,
                c * next.b + d * next.d,
                origin.x,
                origin.y};
    }
    [[nodiscard]] constexpr double determinant() const { return a * d - b * c; }
    /// A matrix that flattens the plane has no inverse; it then answers one that maps every point to NaN.
    [[nodiscard]] constexpr Matrix inverted() const {
        const double det = determinant();
        if (det == 0) return {0, 0, 0, 0, NAN, NAN};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    [[nodiscard]] constexpr Point transform(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    /// The upright rectangle around the transformed one.
    [[nodiscard]] constexpr Rect transformBounds(const Rect& rect) const {
        const Point corner = transform(Point{rect.x, rect.y});
        const Point across{a * rect.width, b * rect.width};
        const Point down{c * rect.height, d * rect.height};
        return Rect::fromEdges(corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
                               corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0),
                               corner.x + std::max(across.x, 0.0) + std::max(down.x, 0.0),
                               corner.y + std::max(across.y, 0.0) + std::max(down.y, 0.0));
    }
    constexpr bool operator==(const Matrix&) const = default;
};

} // namespace platform
