/*
 * Draws a rounded rectangle with a vertical gradient and an optional outline, computed pixel by
 * pixel. paint() renders the picture on first use, keeps it in picture_ and renders again only
 * when the density changes. The tint is applied while drawing, so a new tint needs no new picture.
 */
#include "engine/services/plate.hpp"

#include "engine/renderer.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kHighestDensity = 4;

Colour mixed(Colour from, Colour to, float share) {
    const auto mix = [share = std::clamp(share, 0.0F, 1.0F)](float a, float b) {
        return static_cast<std::uint8_t>(std::lround(std::lerp(a, b, share)));
    };
    return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue),
            mix(from.alpha, to.alpha)};
}

/// How far a point lies inside a rounded rectangle whose top-left corner is the origin.
float depthInside(Vec2 point, Size size, float radius) {
    // Both count outward from the centre of the nearest corner's arc, and only where both are
    // positive does the arc set the distance. With a size of 100 by 40 and radius 10, the corner
    // (0, 0) gives 10 - 14.1 = -4.1 and the middle of the left edge gives 0.
    const float x = std::abs(point.x - size.width / 2) - size.width / 2 + radius;
    const float y = std::abs(point.y - size.height / 2) - size.height / 2 + radius;
    return radius - (x > 0 && y > 0 ? std::hypot(x, y) : std::max(x, y));
}

std::uint32_t packed(Colour colour, float coverage) {
    const auto alpha = static_cast<std::uint32_t>(colour.alpha * std::clamp(coverage, 0.0F, 1.0F));
    return alpha << 24 | static_cast<std::uint32_t>(colour.red << 16 | colour.green << 8 | colour.blue);
}

} // namespace

Plate::Plate(const Rect& area, const PlateStyle& style) : size_(area.size()), style_(style) {
    setPosition(area.centre());
}

void Plate::paint(Renderer& renderer, const Transform& transform) const {
    // Rounded up, so that below the cap the picture is never too coarse: 1.5 pixels to a unit give
    // 2.
    const float density = std::min(std::ceil(renderer.pixelsPerUnit()), kHighestDensity);
    if (!picture_ || picture_->density != density)
        picture_ = pictureOf(render(density), density);
    renderer.drawPicture(picture_, picture_->area(), localBounds(), transform, tint);
}

Bitmap Plate::render(float density) const {
    const Size size{std::round(size_.width * density), std::round(size_.height * density)};
    Bitmap bitmap{{static_cast<int>(size.width), static_cast<int>(size.height)}};
    // Both loops visit pixel centres. The size is whole, so a width of 50 runs from 0.5 to 49.5
    // and gives exactly 50 pixels.
    for (float y = 0.5F; y < size.height; ++y) {
        const Colour fill = mixed(style_.top, style_.bottom, y / size.height);
        const Colour outline = style_.outlineWidth > 0 ? style_.outline : fill;
        for (float x = 0.5F; x < size.width; ++x) {
            // The added half turns depth into coverage: a pixel centred on the edge gets 0.5, and
            // one half a pixel further in gets 1.
            const float depth = depthInside({x, y}, size, style_.cornerRadius * density) + 0.5F;
            const float pastOutline = depth - style_.outlineWidth * density;
            bitmap.pixels.push_back(
                packed(pastOutline >= 1 ? fill : mixed(outline, fill, pastOutline), depth));
        }
    }
    return bitmap;
}

} // namespace engine
