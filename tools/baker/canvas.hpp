#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>

namespace baker {

/// In content units.
struct Size {
    double width = 0;
    double height = 0;
};

/// A transparent picture to draw on with cairo.
class Canvas {
public:
    /// Drawn on in pixels.
    Canvas(int width, int height);
    /// Drawn on in content units, which are stretched to fill a whole number of pixels.
    Canvas(Size size, double scale);

    cairo_t* context() const { return context_.get(); }
    cairo_surface_t* surface() const { return cairo_get_target(context()); }
    int width() const { return cairo_image_surface_get_width(surface()); }
    int height() const { return cairo_image_surface_get_height(surface()); }

    /// Premultiplied 0xAARRGGBB.
    std::span<const std::uint32_t> row(int y) const;

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_{nullptr, cairo_destroy};
};

} // namespace baker
