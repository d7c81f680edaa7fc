#pragma once

// For the files that speak to SDL; no public header includes this.

#include "engine/bitmap.hpp"

#include <SDL.h>

#include <memory>

namespace engine {

inline constexpr int kBytesPerPixel = 4;

struct SdlDelete {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDelete>;

/// A surface that borrows the bitmap's pixels.
inline SdlPtr<SDL_Surface> surfaceOver(Bitmap& bitmap, SDL_PixelFormatEnum format) {
    const auto [width, height] = bitmap.size;
    return SdlPtr<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), width, height, 32,
                                                                  width * kBytesPerPixel, format));
}

} // namespace engine
