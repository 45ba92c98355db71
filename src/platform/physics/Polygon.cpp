#include "platform/physics/Polygon.h"

#include "platform/core/Error.h"
#include "platform/physics/Chipmunk.h"

#include <cstdlib>
#include <memory>

namespace platform {
namespace {

/// Areas below this, in square pixels, are rounding errors.
constexpr double AREA_TOLERANCE = 1e-9;
/// A dent shallower than this, in pixels, is not worth a cut.
constexpr double DENT_TOLERANCE = 1e-3;

/// 1 or -1 by the way that a, b, c turn; 0 when they lie on a line.
int turnOf(Point a, Point b, Point c) {
    const double cross = cpvcross(toVect(b - a), toVect(c - a));
    return (cross > AREA_TOLERANCE) - (cross < -AREA_TOLERANCE);
}

bool liesOn(Point point, Point from, Point to) {
    return turnOf(from, to, point) == 0 && (point - from).dot(point - to) <= 0;
}

bool edgesMeet(Point a, Point b, Point c, Point d) {
    if (turnOf(a, b, c) * turnOf(a, b, d) < 0 && turnOf(c, d, a) * turnOf(c, d, b) < 0) return true;
    return liesOn(c, a, b) || liesOn(d, a, b) || liesOn(a, c, d) || liesOn(b, c, d);
}

bool intersectsItself(std::span<const Point> corners) {
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The first edge and the last are neighbours too.
        const std::size_t end = i == 0 ? count - 1 : count;
        for (std::size_t j = i + 2; j < end; ++j)
            if (edgesMeet(corners[i], corners[i + 1], corners[j], corners[(j + 1) % count])) return true;
    }
    return false;
}

/// The outline without points that repeat their predecessor, or close it.
std::vector<Point> cornersOf(std::span<const Point> outline) {
    std::vector<Point> corners(outline.begin(), outline.end());
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    if (corners.size() > 1 && corners.front() == corners.back()) corners.pop_back();
    return corners;
}

using Polyline = std::unique_ptr<cpPolyline, decltype(&cpPolylineFree)>;

/// The closed line of positive area that Chipmunk asks for.
Polyline toPolyline(std::span<const Point> corners) {
    std::vector<cpVect> vertices = toVects(corners);
    if (cpAreaForPoly(static_cast<int>(vertices.size()), vertices.data(), 0) < 0) std::ranges::reverse(vertices);
    vertices.push_back(vertices.front());

    Polyline line(static_cast<cpPolyline*>(std::calloc(1, sizeof(cpPolyline) + vertices.size() * sizeof(cpVect))),
                  cpPolylineFree);
    if (!line) throw std::bad_alloc();
    line->count = line->capacity = static_cast<int>(vertices.size());
    std::ranges::copy(vertices, &line->verts[0]);
    return line;
}

} // namespace

PolygonKind classifyPolygon(std::span<const Point> outline) {
    const std::vector<Point> corners = cornersOf(outline);
    const auto isFinite = [](Point point) { return std::isfinite(point.x) && std::isfinite(point.y); };
    if (corners.size() < 3 || !std::ranges::all_of(corners, isFinite)) return PolygonKind::DEGENERATE;

    bool turnsLeft = false;
    bool turnsRight = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const int turn = turnOf(corners[i], corners[(i + 1) % corners.size()], corners[(i + 2) % corners.size()]);
        turnsLeft = turnsLeft || turn < 0;
        turnsRight = turnsRight || turn > 0;
    }
    if (!turnsLeft && !turnsRight) return PolygonKind::DEGENERATE;
    if (intersectsItself(corners)) return PolygonKind::SELF_INTERSECTING;
    return turnsLeft && turnsRight ? PolygonKind::CONCAVE : PolygonKind::CONVEX;
}

std::vector<std::vector<Point>> decomposePolygon(std::span<const Point> outline) {
    const PolygonKind kind = classifyPolygon(outline);
    if (kind == PolygonKind::CONVEX) return {cornersOf(outline)};
    if (kind != PolygonKind::CONCAVE) throw ArgumentError("[Polygon] only a simple outline can be decomposed.");

    const Polyline line = toPolyline(cornersOf(outline));
    const auto freeSet = [](cpPolylineSet* set) { cpPolylineSetFree(set, cpTrue); };
    const std::unique_ptr<cpPolylineSet, decltype(freeSet)> hulls(
        cpPolylineConvexDecomposition(line.get(), DENT_TOLERANCE), freeSet);

    std::vector<std::vector<Point>> pieces;
    for (const cpPolyline* hull : std::span(hulls->lines, hulls->count)) {
        std::vector<Point> piece;
        // The last vertex repeats the first.
        for (int i = 0; i + 1 < hull->count; ++i) piece.push_back(toPoint(hull->verts[i]));
        // A cut along an edge leaves a piece without area.
        if (classifyPolygon(piece) == PolygonKind::CONVEX) pieces.push_back(std::move(piece));
    }
    return pieces;
}

} // namespace platform
