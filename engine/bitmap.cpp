/*
 * Brings encoded pictures and SDL surfaces into one ARGB layout, and reads a picture's size from
 * its header alone. decodeBitmap leaves the format to SDL_image and passes the surface to
 * takeSurface, which owns it from then on. The size functions decode no pixels: PNG is tried
 * first, and whatever fails there goes to the JPEG library.
 */
#include "engine/bitmap.hpp"

#include "engine/sdl_ptr.hpp"

#include <SDL_image.h>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h> // After <cstdio>, which it needs.

namespace engine {
namespace {

// The library reports a failure by a call that must not return.
bool readJpegHeader(jpeg_decompress_struct& decoder, std::jmp_buf& failure, std::string_view bytes) {
    decoder.client_data = &failure;
    decoder.err->output_message = [](j_common_ptr) {};
    // A plain function pointer can capture nothing, so the handler finds the jump buffer through
    // client_data.
    decoder.err->error_exit = [](j_common_ptr failed) {
        std::longjmp(*static_cast<std::jmp_buf*>(failed->client_data), 1);
    };
    // The first call gives 0; an error in the library jumps back here with 1, and the caller still
    // gets to destroy the decoder.
    if (setjmp(failure) != 0)
        return false;
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return jpeg_read_header(&decoder, TRUE) == JPEG_HEADER_OK;
}

std::optional<PixelSize> peekJpegSize(std::string_view bytes) {
    jpeg_error_mgr errors{};
    std::jmp_buf failure;
    jpeg_decompress_struct decoder{.err = jpeg_std_error(&errors)};
    jpeg_create_decompress(&decoder);
    std::optional<PixelSize> size;
    if (readJpegHeader(decoder, failure, bytes))
        size = {static_cast<int>(decoder.image_width), static_cast<int>(decoder.image_height)};
    jpeg_destroy_decompress(&decoder);
    return size;
}

} // namespace

Bitmap blankBitmap(PixelSize size) {
    Bitmap bitmap{size};
    // Widened before multiplying: 50000 by 50000 would overflow an int.
    const auto count = static_cast<std::size_t>(size.width) * size.height;
    // For 4 by 3 this reserves 17 pixels and uses 12.
    bitmap.pixels.reserve(count + size.width + 1); // A painter can then pad it without a copy.
    bitmap.pixels.resize(count);
    return bitmap;
}

std::optional<Bitmap> decodeBitmap(std::string_view bytes) {
    if (bytes.empty())
        return std::nullopt;
    // The 1 has SDL_image free the stream. A failed decode gives a null surface, which takeSurface
    // turns into nothing.
    return takeSurface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
}

std::optional<PixelSize> peekPngSize(std::string_view bytes) {
    if (bytes.size() < kPngHeadLength || !bytes.starts_with("\x89PNG\r\n\x1a\n"))
        return std::nullopt;
    // PNG stores its numbers with the highest byte first, so the bytes 0, 0, 1, 0 give 256. The
    // length check above covers the last read, from 20 up to 24.
    const auto numberAt = [bytes](std::size_t offset) {
        std::uint32_t bigEndian = 0;
        SDL_memcpy(&bigEndian, bytes.data() + offset, sizeof bigEndian);
        return static_cast<int>(SDL_SwapBE32(bigEndian));
    };
    const PixelSize size{numberAt(16), numberAt(20)};
    // A number too large for an int has turned negative by now and is refused along with zero.
    return size.width > 0 && size.height > 0 ? std::optional(size) : std::nullopt;
}

std::optional<PixelSize> peekPictureSize(std::string_view bytes) {
    const std::optional<PixelSize> png = peekPngSize(bytes);
    return png ? png : peekJpegSize(bytes);
}

std::optional<Bitmap> takeSurface(SDL_Surface* surface) {
    const SdlPtr<SDL_Surface> source(surface);
    if (!source)
        return std::nullopt;
    Bitmap bitmap = blankBitmap({source->w, source->h});
    // With blending on, the colours would be multiplied by their alpha on the way into the
    // transparent bitmap.
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(surface, nullptr, surfaceOver(bitmap, SDL_PIXELFORMAT_ARGB8888).get(), nullptr) != 0)
        return std::nullopt;
    return bitmap;
}

} // namespace engine
