/*
 * Converts between the platform's points and Chipmunk's vectors, singly or as a whole outline.
 */
#pragma once

// Private to platform/physics.

#include "platform/core/Geometry.h"

#include <algorithm>
#include <chipmunk/chipmunk.h>
#include <span>
#include <vector>

extern "C" {
#include <chipmunk/cpPolyline.h>
}

namespace platform {

[[nodiscard]] inline cpVect toVect(Point point) { return {point.x, point.y}; }
[[nodiscard]] inline Point toPoint(cpVect vector) { return {vector.x, vector.y}; }

[[nodiscard]] inline std::vector<cpVect> toVects(std::span<const Point> points) {
    // Sized beforehand, since the transform writes over existing elements and adds none.
    std::vector<cpVect> vectors(points.size());
    std::ranges::transform(points, vectors.begin(), toVect);
    return vectors;
}

} // namespace platform
