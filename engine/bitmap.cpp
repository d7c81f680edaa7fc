#include "engine/bitmap.hpp"

#include "engine/sdl_ptr.hpp"

#include <SDL_image.h>

namespace engine {

std::optional<Bitmap> decodeBitmap(std::string_view bytes) {
    if (bytes.empty())
        return std::nullopt;
    return takeSurface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
}

std::optional<PixelSize> peekPngSize(std::string_view bytes) {
    if (bytes.size() < kPngHeadLength || !bytes.starts_with("\x89PNG\r\n\x1a\n"))
        return std::nullopt;
    const auto numberAt = [bytes](std::size_t offset) {
        std::uint32_t bigEndian = 0;
        SDL_memcpy(&bigEndian, bytes.data() + offset, sizeof bigEndian);
        return static_cast<int>(SDL_SwapBE32(bigEndian));
    };
    const PixelSize size{numberAt(16), numberAt(20)};
    return size.width > 0 && size.height > 0 ? std::optional(size) : std::nullopt;
}

std::optional<Bitmap> takeSurface(SDL_Surface* surface) {
    const SdlPtr<SDL_Surface> source(surface);
    const SdlPtr<SDL_Surface> converted(
        source ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr);
    if (!converted)
        return std::nullopt;
    // Four bytes a pixel leave no padding between rows.
    const auto* first = static_cast<const std::uint32_t*>(converted->pixels);
    return Bitmap{{converted->w, converted->h}, {first, first + std::ptrdiff_t{converted->w} * converted->h}};
}

} // namespace engine
