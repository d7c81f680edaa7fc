/*
 * Does the geometry of the display list: turning points, boxing them and nesting transforms.
 * Applying a transform scales, turns and moves; undoing it takes the same steps backwards.
 */
#include "engine/geometry.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Vec2 rotated(Vec2 v, float degrees) {
    if (degrees == 0)
        return v;
    const float cos = std::cos(degrees * kRadiansPerDegree);
    const float sin = std::sin(degrees * kRadiansPerDegree);
    // With y growing downward this turns clockwise: (1, 0) by 90 degrees becomes (0, 1), which
    // points down.
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos};
}

Polygon cornersOf(const Rect& rect) {
    return {{rect.x, rect.y}, {rect.right(), rect.y}, {rect.right(), rect.bottom()}, {rect.x, rect.bottom()}};
}

Rect boundsOf(const Polygon& points) {
    // minmax must not be given an empty range.
    if (points.empty())
        return {};
    const auto [left, right] = std::ranges::minmax(points, {}, &Vec2::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Vec2::y);
    return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

Vec2 Transform::apply(Vec2 local) const {
    return offset + rotated({local.x * scale.x, local.y * scale.y}, rotation);
}

Vec2 Transform::undo(Vec2 outer) const {
    const Vec2 scaled = rotated(outer - offset, -rotation);
    return {scaled.x / scale.x, scaled.y / scale.y};
}

Transform Transform::then(const Transform& child) const {
    // Mirroring one axis reverses the sense of turning: under a parent scaled by (-1, 1) and
    // turned by 10, a child's 30 gives -20.
    const bool mirrored = scale.x * scale.y < 0;
    return {.offset = apply(child.offset),
            .scale = {scale.x * child.scale.x, scale.y * child.scale.y},
            .rotation = rotation + (mirrored ? -child.rotation : child.rotation),
            .alpha = alpha * child.alpha};
}

} // namespace engine
