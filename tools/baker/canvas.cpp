/*
 * Wraps a cairo image surface and its context, which draws in pixels or in scaled content units,
 * and gives out finished pixels row by row.
 */
#include "canvas.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

namespace baker {

Canvas::Canvas(int width, int height) {
    cairo_surface_t* pixels = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    context_.reset(cairo_create(pixels));
    // The context holds its own reference to the surface, so destroying the context later frees
    // both.
    cairo_surface_destroy(pixels);
    // Cairo reports failure through a status, not a null pointer.
    if (width < 1 || height < 1 || cairo_status(context()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("no canvas can be " + std::to_string(width) + " by " +
                                 std::to_string(height));
}

Canvas::Canvas(Size size, double scale)
    : Canvas(static_cast<int>(std::lround(size.width * scale)),
             static_cast<int>(std::lround(size.height * scale))) {
    // Uses the rounded size: 33 units at 1.5 make 50 pixels, so the factor is 50 / 33 and the
    // drawing reaches the last column.
    cairo_scale(context(), width() / size.width, height() / size.height);
}

std::span<const std::uint32_t> Canvas::row(int y) const {
    // Cairo may hold back drawing until flushed. Rows are found by stride, since they may be
    // padded.
    cairo_surface_flush(surface());
    const unsigned char* start =
        cairo_image_surface_get_data(surface()) + y * cairo_image_surface_get_stride(surface());
    return {reinterpret_cast<const std::uint32_t*>(start), static_cast<std::size_t>(width())};
}

} // namespace baker
