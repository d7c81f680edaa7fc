#pragma once

#include "engine/painters/ink_map.hpp"
#include "engine/painters/pixel_rows.hpp"

namespace engine {

/// Sampling counts in fixed point, which has room for no larger picture.
inline constexpr int kLargestSide = 16384;

/// What a brush paints with.
struct CpuTexture : Texture {
    explicit CpuTexture(Bitmap premultiplied);

    Bitmap bitmap;
    InkMap ink{bitmap};
};

PixelRow rowOf(SDL_Surface& surface, int y, int left, int right);

/// Moves a picture that is shown at its own size onto whole pixels, where it needs no filtering.
void snapToPixels(Patch& patch);

/// Paints the part of a patch that lies in `clip`. The scratch row must be kLanes wider than that.
void paintPatch(SDL_Surface& target, const Patch& patch, const PixelBox& clip, PixelRow scratch);

} // namespace engine
