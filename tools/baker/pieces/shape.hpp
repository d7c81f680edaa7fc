#pragma once

#include "geometry.hpp"

#include <cairo.h>

namespace baker::pieces {

struct EdgePoint {
    Point at;
    Point outward;
};

/// A stretch of a shape's edge, with a point about every unit.
using Edge = std::vector<EdgePoint>;

/// An area of any form, perhaps in several parts or with holes.
class Shape {
public:
    explicit Shape(Points corners) : rings_{std::move(corners)} {}
    explicit Shape(Box box) : Shape{box.corners()} {}
    /// Polygons that touch or overlap become one, without a seam.
    static Shape unite(const std::vector<Points>& polygons);

    const std::vector<Points>& rings() const { return rings_; }
    Box bounds() const;
    bool contains(Point point) const;
    /// How far one can go inwards from the edge before coming out again, up to `limit`.
    double thicknessAt(const EdgePoint& edge, double limit) const;
    /// The stretches whose outward direction is within `degrees` of `direction`.
    std::vector<Edge> edgesFacing(Point direction, double degrees) const;

    Shape shrunk(double by) const;
    /// Every corner becomes a curve that stays within `stray` of it.
    Shape rounded(double stray) const;
    /// The edge wanders by up to `stray`, as if drawn by hand.
    Shape roughened(double stray) const;
    Shape moved(Point by) const;
    Shape transformed(const cairo_matrix_t& matrix) const;

private:
    Shape() = default;

    template <typename Change>
    Shape withEachRing(Change change) const;

    std::vector<Points> rings_;
};

} // namespace baker::pieces
