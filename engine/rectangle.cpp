/*
 * Paints a filled rectangle as one convex polygon, with its corners rounded off if it has a corner
 * radius.
 */
#include "engine/rectangle.hpp"

#include "engine/renderer.hpp"

namespace engine {
namespace {

constexpr int kStepsPerCorner = 6;

Polygon roundedCorners(const Rect& rect, float radius) {
    Polygon points;
    Vec2 spoke{-radius, 0};
    for (const Vec2 centre : cornersOf(rect.inset(radius))) {
        // Seven points, 15 degrees apart, make each quarter circle, since both ends are included.
        for (int step = 0; step <= kStepsPerCorner; ++step)
            points.push_back(centre + rotated(spoke, 90.0F * static_cast<float>(step) / kStepsPerCorner));
        // A quarter turn, from {-r, 0} to {0, -r}, starts the next corner where this arc ended.
        spoke = {-spoke.y, spoke.x};
    }
    return points;
}

} // namespace

Rectangle::Rectangle(const Rect& area, Colour colour, float cornerRadius)
    : size(area.size()), fill(colour), cornerRadius_(cornerRadius) {
    setPosition(area.centre());
}

void Rectangle::paint(Renderer& renderer, const Transform& transform) const {
    const Rect area = localBounds();
    renderer.fillConvex(cornerRadius_ > 0 ? roundedCorners(area, cornerRadius_) : cornersOf(area), transform,
                        fill);
}

} // namespace engine
