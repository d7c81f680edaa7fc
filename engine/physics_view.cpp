/*
 * Paints each shape of a physics world as a translucent fill with an outline in the same colour,
 * asking for the shapes anew at each paint so that they follow the bodies.
 */
#include "engine/physics_view.hpp"

#include "engine/renderer.hpp"

namespace engine {
namespace {

constexpr std::uint8_t kFillAlpha = 70;

Colour colourOf(const PlacedShape& shape) {
    // Tested before the type, so a dynamic sensor is yellow, not red.
    if (shape.isSensor)
        return {255, 255, 0};
    if (shape.type == BodyType::Dynamic)
        return {255, 60, 40};
    return shape.type == BodyType::Kinematic ? Colour{60, 60, 255} : Colour{0, 255, 60};
}

} // namespace

void PhysicsView::paint(Renderer& renderer, const Transform& transform) const {
    for (const PlacedShape& shape : physics_.shapes()) {
        const Colour colour = colourOf(shape);
        renderer.fillConvex(shape.corners, transform, {colour.red, colour.green, colour.blue, kFillAlpha});
        renderer.strokeClosed(shape.corners, transform, colour);
    }
}

} // namespace engine
