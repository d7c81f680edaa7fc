#pragma once

#include "palette.hpp"
#include "shape.hpp"

#include <cairo.h>

#include <functional>

namespace baker::pieces {

/// The few strokes that all styles are painted with. Light comes from the upper left.
class Pen {
public:
    explicit Pen(cairo_t* context);

    void fill(const Shape& shape, Colour colour);
    void fill(Box box, Colour colour) { fill(Shape{box}, colour); }
    void disc(Point centre, double radius, Colour colour);
    void line(const Points& points, double width, Colour colour);
    void outline(const Shape& shape, double width = kInkWidth, Colour colour = kInk);

    /// Whatever `paint` draws is cut to the shape.
    void within(const Shape& shape, const std::function<void()>& paint);
    /// Whatever `paint` draws is seen in light of this colour.
    void litBy(Colour light, const std::function<void()>& paint);

    /// A lit rim on the upper left and a shaded one on the lower right.
    void bevel(const Shape& shape, double width, Colour light, Colour shade);
    /// Filled with the middle tone and bevelled with the other two.
    void block(const Shape& shape, double bevelWidth, const Tones& tones);
    /// A line cut into a surface.
    void groove(const Points& points, double width, Colour shade, Colour light);
    void rivet(Point centre, double radius, const Tones& tones);

private:
    void trace(const Points& points);
    void trace(const Shape& shape);
    void dip(Colour colour);
    void rim(const Shape& shape, Point shift, Colour colour);

    cairo_t* context_;
};

} // namespace baker::pieces
