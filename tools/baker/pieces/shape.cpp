/*
 * Builds and reshapes polygons that may have holes, and answers questions about their edges. A
 * shape is a list of closed rings: unite makes them from loose polygons, and the other methods
 * return changed copies or measurements. Joining and shrinking go through Clipper, while rounding,
 * roughening and transforming work ring by ring and do not resolve overlaps. The direction of the
 * rings tells outside from inside in walk, so each change has to keep it.
 */
#include "shape.hpp"

#include <clipper.hpp>

#include <algorithm>
#include <limits>
#include <numbers>

namespace baker::pieces {
namespace {

constexpr double kClipperScale = 1000; // Clipper works in whole numbers.
constexpr double kHairline = 0.05;     // Gaps this fine between polygons are rounding errors.
// Limits how far from a corner its curve may begin, which matters for corners that are nearly
// straight.
constexpr double kLongestCurve = 16;
constexpr int kCurveSteps = 8;

ClipperLib::Paths toClipper(const std::vector<Points>& rings) {
    ClipperLib::Paths paths;
    for (const Points& ring : rings) {
        ClipperLib::Path& path = paths.emplace_back();
        // Coordinates are rounded to thousandths: 12.3456 becomes 12346 and comes back as 12.346.
        for (Point point : ring)
            path.emplace_back(std::llround(point.x * kClipperScale), std::llround(point.y * kClipperScale));
    }
    return paths;
}

std::vector<Points> fromClipper(const ClipperLib::Paths& paths) {
    std::vector<Points> rings;
    for (const ClipperLib::Path& path : paths) {
        Points& ring = rings.emplace_back();
        for (const ClipperLib::IntPoint& point : path)
            ring.push_back({point.X / kClipperScale, point.Y / kClipperScale});
    }
    return rings;
}

// Grows the shape for a positive value and shrinks it for a negative one. Mitred joins keep the
// corners sharp.
ClipperLib::Paths grow(const ClipperLib::Paths& paths, double by) {
    ClipperLib::ClipperOffset offset;
    offset.AddPaths(paths, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths grown;
    offset.Execute(grown, by * kClipperScale);
    ClipperLib::CleanPolygons(grown, kHairline * kClipperScale / 2);
    // Cleaning can reduce a tiny ring to nothing. Empty rings have to go, since contains reads the
    // last point of each.
    std::erase_if(grown, [](const ClipperLib::Path& path) { return path.empty(); });
    return grown;
}

Point before(const Points& ring, std::size_t index) {
    return ring[(index + ring.size() - 1) % ring.size()];
}
Point after(const Points& ring, std::size_t index) {
    return ring[(index + 1) % ring.size()];
}

/// Outer rings run clockwise on screen and holes the other way, so outward is always to the left.
Edge walk(const Points& ring) {
    Edge edge;
    // The distance into the next side at which the next point falls, so the spacing of 1 carries
    // on round corners. A side of 2.5 gets points at 0, 1 and 2, and the following side starts at
    // 0.5.
    double ahead = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Point side = after(ring, i) - ring[i];
        for (; ahead < length(side); ahead += 1)
            edge.push_back({ring[i] + unit(side) * ahead, unit({side.y, -side.x})});
        ahead -= length(side);
    }
    return edge;
}

void addCurve(Points& ring, Point from, Point corner, Point to, double stray) {
    // The middle of the curve lies reach times this from the corner, so dividing stray by it gives
    // the reach that moves the outline by stray. A right angle gives about 0.35, so a stray of 1
    // needs a reach of about 2.8. The floor of 0.01 prevents a division by zero on a straight
    // line.
    const double sharpness = length(unit(from - corner) + unit(to - corner)) / 4;
    const double reach = std::min(kLongestCurve, stray / std::max(sharpness, 0.01));
    const auto towards = [&](Point end) {
        // Staying below half of the side keeps the curves of two neighbouring corners from
        // meeting. Neighbouring corners must not coincide.
        return between(corner, end, std::min(0.49, reach / length(end - corner)));
    };
    for (int step = 0; step <= kCurveSteps; ++step) {
        const double part = static_cast<double>(step) / kCurveSteps;
        // Blending two blends traces a quadratic curve that the corner pulls towards itself.
        ring.push_back(
            between(between(towards(from), corner, part), between(corner, towards(to), part), part));
    }
}

} // namespace

template <typename Change>
Shape Shape::withEachRing(Change change) const {
    Shape changed;
    std::ranges::transform(rings_, std::back_inserter(changed.rings_), change);
    return changed;
}

Shape Shape::unite(const std::vector<Points>& polygons) {
    ClipperLib::Paths paths = toClipper(polygons);
    for (ClipperLib::Path& path : paths) {
        // Clipper takes rings that run the other way for holes, so all polygons are turned the
        // same way first.
        if (!ClipperLib::Orientation(path))
            ClipperLib::ReversePath(path);
    }
    Shape united;
    // Growing merges polygons that touch or nearly touch, and shrinking by the same amount puts
    // the outer edge back.
    united.rings_ = fromClipper(grow(grow(paths, kHairline), -kHairline));
    return united;
}

Box Shape::bounds() const {
    constexpr double kFar = std::numeric_limits<double>::max();
    // Starts inside out so that the first point sets all four edges. A shape without points keeps
    // this box, whose size means nothing.
    Box box{kFar, kFar, -kFar, -kFar};
    for (const Points& ring : rings_) {
        for (auto [x, y] : ring)
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                   std::max(box.bottom, y)};
    }
    return box;
}

bool Shape::contains(Point point) const {
    bool inside = false;
    for (const Points& ring : rings_) {
        Point a = ring.back();
        for (Point b : ring) {
            // Counts the edges that a ray to the right crosses; an odd number means inside, so a
            // point in a hole is outside. Treating one end of an edge as open counts a shared
            // corner once and skips level edges, which would divide by zero.
            if ((a.y > point.y) != (b.y > point.y) &&
                point.x < between(a, b, (point.y - a.y) / (b.y - a.y)).x)
                inside = !inside;
            a = b;
        }
    }
    return inside;
}

double Shape::thicknessAt(const EdgePoint& edge, double limit) const {
    // Probes inwards in steps of 2 and gives the first depth that is outside. A wall 5 thick gives
    // 6, or the limit if that is smaller.
    double depth = 2;
    while (depth < limit && contains(edge.at - edge.outward * depth))
        depth += 2;
    return std::min(depth, limit);
}

std::vector<Edge> Shape::edgesFacing(Point direction, double degrees) const {
    // The dot product of two unit vectors is the cosine of their angle, so direction must have
    // length 1. For 60 degrees the least value is 0.5.
    const double least = std::cos(degrees * std::numbers::pi / 180);
    const auto faces = [&](const EdgePoint& point) { return dot(point.outward, direction) >= least; };
    std::vector<Edge> edges;
    for (const Points& ring : rings_) {
        Edge all = walk(ring);
        // Start between two stretches, so that none is cut in half.
        std::rotate(all.begin(), std::ranges::find_if_not(all, faces), all.end());
        for (auto first = std::ranges::find_if(all, faces); first != all.end();) {
            const auto last = std::find_if_not(first, all.end(), faces);
            edges.emplace_back(first, last);
            first = std::find_if(last, all.end(), faces);
        }
    }
    return edges;
}

// Parts thinner than twice the amount vanish, and a narrow waist can split a ring in two.
Shape Shape::shrunk(double by) const {
    Shape smaller;
    smaller.rings_ = fromClipper(grow(toClipper(rings_), -by));
    return smaller;
}

Shape Shape::rounded(double stray) const {
    return withEachRing([&](const Points& ring) {
        Points curved;
        for (std::size_t i = 0; i < ring.size(); ++i)
            addCurve(curved, before(ring, i), ring[i], after(ring, i), stray);
        return curved;
    });
}

Shape Shape::roughened(double stray) const {
    return withEachRing([&](const Points& ring) {
        Points rough;
        for (const auto& [at, outward] : walk(ring)) {
            // The drift depends on position alone, so the same spot moves alike in any shape. The
            // weights add up to 1, so neither coordinate moves by more than stray.
            const Point drift{0.6 * std::sin(at.y * 0.23 + at.x * 0.05) + 0.4 * std::sin(at.y * 0.53 + 1),
                              0.6 * std::sin(at.x * 0.17 + at.y * 0.07) + 0.4 * std::sin(at.x * 0.41 + 2)};
            rough.push_back(at + drift * stray);
        }
        return rough;
    });
}

Shape Shape::moved(Point by) const {
    return transformed({1, 0, 0, 1, by.x, by.y});
}

Shape Shape::transformed(const cairo_matrix_t& matrix) const {
    // A negative determinant means a mirror image, which would turn the rings round. Reversing
    // them keeps outward on the left for walk.
    const bool mirrors = matrix.xx * matrix.yy < matrix.xy * matrix.yx;
    return withEachRing([&](Points ring) {
        for (Point& point : ring)
            cairo_matrix_transform_point(&matrix, &point.x, &point.y);
        if (mirrors)
            std::ranges::reverse(ring);
        return ring;
    });
}

} // namespace baker::pieces
