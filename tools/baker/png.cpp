#include "png.hpp"

#include <png.h>

#include <stdexcept>
#include <vector>

namespace baker {
namespace {

constexpr int kTightest = 9;

using Rows = std::vector<std::vector<png_byte>>;

bool isOpaque(const Canvas& canvas) {
    for (int y = 0; y < canvas.height(); ++y) {
        for (const std::uint32_t pixel : canvas.row(y)) {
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

std::string encode(const Rows& rows, int width, int colourType, int filters) {
    std::string bytes;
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

} // namespace

std::string encodePng(const Canvas& canvas) {
    const bool withAlpha = !isOpaque(canvas);
    const int colourType = withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
    const Rows rows = straightRows(canvas, withAlpha);
    // Flat colours pack best unfiltered, gradients filtered.
    const std::string unfiltered = encode(rows, canvas.width(), colourType, PNG_FILTER_NONE);
    const std::string filtered = encode(rows, canvas.width(), colourType, PNG_ALL_FILTERS);
    return unfiltered.size() < filtered.size() ? unfiltered : filtered;
}

} // namespace baker
