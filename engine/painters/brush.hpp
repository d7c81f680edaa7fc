#pragma once

#include "engine/painters/pixel_rows.hpp"

namespace engine {

/// Sampling counts in fixed point, which has room for no larger picture.
inline constexpr int kLargestSide = 16384;

/// What a brush paints with.
struct CpuTexture : Texture {
    explicit CpuTexture(Bitmap premultiplied);

    Bitmap bitmap;
};

PixelRow rowOf(SDL_Surface& surface, int y, int left, int right);

/// Paints the part of a patch that lies in `clip`. The scratch row must be as wide as that.
void paintPatch(SDL_Surface& target, const Patch& patch, const PixelBox& clip, PixelRow scratch);

} // namespace engine
