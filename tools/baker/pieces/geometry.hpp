/*
 * Plain vector arithmetic and an upright box, in screen coordinates where y grows downwards.
 */
#pragma once

#include <cmath>
#include <vector>

namespace baker::pieces {

struct Point {
    double x = 0;
    double y = 0;
};

inline Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
inline Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
inline Point operator*(Point a, double factor) {
    return {a.x * factor, a.y * factor};
}
inline double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}
inline double length(Point a) {
    return std::hypot(a.x, a.y);
}
// The vector must not have zero length, as this divides by it.
inline Point unit(Point a) {
    return a * (1 / length(a));
}
// A part of 0 gives a and 1 gives b; 0.25 between (0, 0) and (8, 4) gives (2, 1). Values outside
// that range go beyond the ends.
inline Point between(Point a, Point b, double part) {
    return a + (b - a) * part;
}

constexpr Point kUp{0, -1};
constexpr Point kDown{0, 1};

/// The corners of a polygon or of an open line.
using Points = std::vector<Point>;

// Holds the four edges, not a corner and a size.
struct Box {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    Point centre() const { return at(0.5, 0.5); }
    /// (0, 0) is the top left corner and (1, 1) the bottom right.
    Point at(double across, double down) const { return {left + width() * across, top + height() * down}; }
    // A negative value makes the box larger.
    Box inset(double by) const { return {left + by, top + by, right - by, bottom - by}; }
    // Clockwise on screen from the top left, the direction in which outer rings run.
    Points corners() const { return {at(0, 0), at(1, 0), at(1, 1), at(0, 1)}; }
};

} // namespace baker::pieces
