#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

/// Decoded pixels, row by row, each 0xAARRGGBB with straight alpha.
struct Bitmap {
    PixelSize size;
    std::vector<std::uint32_t> pixels;
};

/// Wholly transparent.
Bitmap blankBitmap(PixelSize size);
/// Nothing if the bytes are no picture.
std::optional<Bitmap> decodeBitmap(std::string_view bytes);
/// The size that the first bytes of a PNG file announce; nothing if they are not those of a PNG file.
std::optional<PixelSize> peekPngSize(std::string_view bytes);
inline constexpr std::size_t kPngHeadLength = 24;
/// The size that a PNG or JPEG file announces, without decoding it; nothing for any other file.
std::optional<PixelSize> peekPictureSize(std::string_view bytes);

/// Copies and frees a surface that a back end has made; nothing for a null one.
std::optional<Bitmap> takeSurface(SDL_Surface* surface);

} // namespace engine
