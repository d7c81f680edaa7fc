#pragma once

// The inner loops of drawing without a graphics card. Colours are multiplied by their alpha.

#include "engine/painters/painter.hpp"

#include <span>

namespace engine {

using PixelRow = std::span<std::uint32_t>;

/// So many pixels are worked on at once.
inline constexpr int kLanes = 16;

/// Turns straight alpha into the form that the rest take. True if every pixel is opaque.
bool premultiply(PixelRow pixels);
void tint(PixelRow pixels, Colour colour);
/// Lays as many pixels as the row has over it.
void blend(PixelRow row, const std::uint32_t* over);

/// Fills the row with linearly filtered samples of `area`, taken along a line. The bitmap's pixels
/// must be followed by a spare row and one more pixel, and the row by kLanes spare ones.
void sample(PixelRow row, const Bitmap& bitmap, const PixelBox& area, Vec2 start, Vec2 step);

} // namespace engine
