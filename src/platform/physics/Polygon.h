#pragma once

#include "platform/core/Geometry.h"

#include <span>
#include <vector>

namespace platform {

enum class PolygonKind { CONVEX, CONCAVE, SELF_INTERSECTING, DEGENERATE };

/// An outline may run either way round, and is closed from its last point to its first.
[[nodiscard]] PolygonKind classifyPolygon(std::span<const Point> outline);
/// Convex pieces that cover the outline. Throws ArgumentError unless that is convex or concave.
[[nodiscard]] std::vector<std::vector<Point>> decomposePolygon(std::span<const Point> outline);

} // namespace platform
