/*
 * Turns any set of points into a convex polygon that a physics solver can take, or into nothing.
 * Points are first checked for number and distance, then wrapped in a hull, then thinned of nearly
 * flat corners. The size and position of what remains decide at the end, so points on one line
 * fail there rather than at the start.
 */
#include "engine/outline.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kFarthestCorner = 4096;
/// A corner that stands out less than this from its neighbours' line is no corner.
constexpr float kFlatness = 0.1F;
/// A speck far from its body's origin loses its inertia to rounding.
constexpr float kMaxDistancePerExtent = 100;

float length(Vec2 v) {
    return std::hypot(v.x, v.y);
}

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Sorted points are walked once each way, and each walk builds one half of the hull. A cross
// product of zero also pops, so duplicates and points along an edge vanish.
Polygon convexHull(Polygon points) {
    std::ranges::sort(points, {}, [](Vec2 p) { return std::pair(p.x, p.y); });
    Polygon hull;
    for (int side = 0; side < 2; ++side) {
        const std::size_t start = hull.size();
        for (const Vec2 point : points) {
            while (hull.size() >= start + 2 && cross(hull.back() - hull.end()[-2], point - hull.back()) <= 0)
                hull.pop_back();
            hull.push_back(point);
        }
        // The last point of a walk starts the next one and would otherwise appear twice.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

bool dropFlatCorner(Polygon& hull) {
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const Vec2 before = hull[(i + hull.size() - 1) % hull.size()];
        const Vec2 chord = hull[(i + 1) % hull.size()] - before;
        // Cross product over chord length is the corner's distance from the chord. Multiplying
        // instead avoids dividing by a zero chord.
        if (cross(hull[i] - before, chord) <= kFlatness * length(chord)) {
            hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<Polygon> usableOutline(Polygon points) {
    const auto isNear = [](Vec2 p) { return length(p) <= kFarthestCorner; }; // False for NaN too.
    if (points.size() < 3 || !std::ranges::all_of(points, isNear))
        return std::nullopt;

    Polygon hull = convexHull(std::move(points));
    if (hull.size() > kMaxCorners)
        return std::nullopt;
    while (dropFlatCorner(hull)) {
    }

    const Rect bounds = boundsOf(hull);
    const float extent = std::max(bounds.width, bounds.height);
    // An extent of 10 allows a centre up to 1000 from the origin.
    if (hull.size() < 3 || length(bounds.centre()) > kMaxDistancePerExtent * extent)
        return std::nullopt;
    return hull;
}

bool isUsableRadius(float radius) {
    return radius >= kFlatness && radius <= kFarthestCorner;
}

} // namespace engine
