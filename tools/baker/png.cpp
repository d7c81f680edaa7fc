/*
 * Turns a canvas into the bytes of a PNG file, either exactly or with a palette. The exact way
 * undoes cairo's premultiplied alpha, leaves out the alpha channel if no pixel needs it,
 * compresses the rows with and without filters and keeps the shorter result. The palette way lets
 * libimagequant pick the colours and map each pixel to an index, then has libpng's simplified
 * interface write the file. Errors that either way detects come out as std::runtime_error.
 */
#include "png.hpp"

#include <libimagequant.h>
#include <omp.h>
#include <png.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace baker {
namespace {

// The highest level zlib offers.
constexpr int kTightest = 9;
/// An alpha this near to clear or solid is made so, since the renderer skips or copies such pixels.
constexpr int kAlphaSnap = 5;

using Rows = std::vector<std::vector<png_byte>>;
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

bool isOpaque(const Canvas& canvas) {
    for (int y = 0; y < canvas.height(); ++y) {
        for (const std::uint32_t pixel : canvas.row(y)) {
            // Alpha is the top byte, and a single pixel below 255 settles the matter.
            if (pixel >> 24 != 255)
                return false;
        }
    }
    return true;
}

/// Cairo's colours are premultiplied by alpha; a PNG's are not.
Rows straightRows(const Canvas& canvas, bool withAlpha) {
    Rows rows(canvas.height());
    for (int y = 0; y < canvas.height(); ++y) {
        for (const std::uint32_t pixel : canvas.row(y)) {
            const std::uint32_t alpha = pixel >> 24;
            // The shifts give red, green, blue, the order a PNG wants. Adding half of alpha rounds
            // to nearest: 64 at alpha 128 becomes (16320 + 64) / 128 = 128. Clear pixels get
            // zeros, since they would divide by zero.
            for (const int shift : {16, 8, 0})
                rows[y].push_back(alpha == 0 ? 0 : (((pixel >> shift) & 255) * 255 + alpha / 2) / alpha);
            if (withAlpha)
                rows[y].push_back(alpha);
        }
    }
    return rows;
}

void append(png_structp png, png_bytep data, std::size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(data, data + length);
}

// Every row must hold width times the channels of colourType, so straightRows has to be told the
// same about alpha. With several filters allowed, libpng chooses one for each row.
std::string encode(const Rows& rows, int width, int colourType, int filters) {
    std::string bytes;
    // libpng requires that its error handler does not return; throwing meets that.
    const auto fail = [](png_structp, png_const_charp message) { throw std::runtime_error(message); };
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    png_set_compression_level(png, kTightest);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, filters);
    png_set_IHDR(png, info, width, rows.size(), 8, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (const auto& row : rows)
        png_write_row(png, row.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

std::string encodeWithPalette(const Canvas& canvas) {
    omp_set_num_threads(1); // With more, the palette differs from run to run.
    Rows rows = straightRows(canvas, true);
    // libimagequant reads the pixels through these pointers, so rows and starts must outlive
    // source. Being declared earlier, they are destroyed after it.
    std::vector<void*> starts;
    for (auto& row : rows)
        starts.push_back(row.data());

    const Owned<liq_attr> settings{liq_attr_create(), liq_attr_destroy};
    const Owned<liq_image> source{
        liq_image_create_rgba_rows(settings.get(), starts.data(), canvas.width(), canvas.height(), 0),
        liq_image_destroy};
    const Owned<liq_result> result{liq_quantize_image(settings.get(), source.get()), liq_result_destroy};
    if (!result)
        throw std::runtime_error("cannot choose a palette");
    // One byte a pixel with no padding between rows, which is also what the row stride of 0 means
    // further down.
    std::vector<png_byte> indices(rows.size() * canvas.width());
    // Dithering would scatter indices over even areas and make them pack worse.
    liq_set_dithering_level(result.get(), 0);
    liq_write_remapped_image(result.get(), source.get(), indices.data(), indices.size());

    // Fetched after the remapping, which may still refine the palette, and copied because the
    // entries are changed below.
    liq_palette palette = *liq_get_palette(result.get());
    // With a snap of 5, alpha 0 to 5 becomes 0 and 250 to 255 becomes 255, while 249 stays. The
    // indices remain valid, as only the entries change.
    for (liq_color& entry : palette.entries)
        entry.a = entry.a <= kAlphaSnap ? 0 : entry.a >= 255 - kAlphaSnap ? 255 : entry.a;

    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(canvas.width()),
                    .height = static_cast<png_uint_32>(canvas.height()),
                    .format = PNG_FORMAT_RGBA_COLORMAP,
                    .colormap_entries = palette.count};
    // An upper bound for the file. The call takes length as the room available and sets it to the
    // bytes written, hence the cut at the end.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(length, '\0');
    if (png_image_write_to_memory(&image, bytes.data(), &length, 0, indices.data(), 0, palette.entries) == 0)
        throw std::runtime_error(image.message);
    return bytes.substr(0, length);
}

} // namespace

std::string encodePng(const Canvas& canvas, Colours colours) {
    if (colours == Colours::palette)
        return encodeWithPalette(canvas);
    // An opaque canvas needs only three bytes a pixel.
    const bool withAlpha = !isOpaque(canvas);
    const int colourType = withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
    const Rows rows = straightRows(canvas, withAlpha);
    // Flat colours pack best unfiltered, gradients filtered.
    const std::string unfiltered = encode(rows, canvas.width(), colourType, PNG_FILTER_NONE);
    const std::string filtered = encode(rows, canvas.width(), colourType, PNG_ALL_FILTERS);
    return unfiltered.size() < filtered.size() ? unfiltered : filtered;
}

} // namespace baker
