/*
 * Paints shapes, lines and simple relief on a cairo context. The private trace methods add to
 * cairo's current path, dip sets the colour, and the fill, stroke or clip that follows uses the
 * path up. Each public stroke therefore leaves an empty path for the next, and several rely on
 * that. The relief is built from the plain strokes.
 */
#include "pen.hpp"

#include <numbers>

namespace baker::pieces {

Pen::Pen(cairo_t* context) : context_{context} {
    cairo_set_line_cap(context_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context_, CAIRO_LINE_JOIN_ROUND);
    // rim depends on this rule, and it also leaves holes bare whichever way their rings run.
    cairo_set_fill_rule(context_, CAIRO_FILL_RULE_EVEN_ODD);
}

void Pen::fill(const Shape& shape, Colour colour) {
    trace(shape);
    dip(colour);
    cairo_fill(context_);
}

void Pen::disc(Point centre, double radius, Colour colour) {
    cairo_arc(context_, centre.x, centre.y, radius, 0, 2 * std::numbers::pi);
    dip(colour);
    cairo_fill(context_);
}

void Pen::line(const Points& points, double width, Colour colour) {
    trace(points);
    dip(colour);
    cairo_set_line_width(context_, width);
    cairo_stroke(context_);
}

void Pen::outline(const Shape& shape, double width, Colour colour) {
    trace(shape);
    // With no points, line adds nothing to the path and strokes the shape just traced.
    line({}, width, colour);
}

void Pen::within(const Shape& shape, const std::function<void()>& paint) {
    // Saving and restoring confines the clip to this call. Nested calls narrow the clip further.
    cairo_save(context_);
    trace(shape);
    cairo_clip(context_);
    paint();
    cairo_restore(context_);
}

void Pen::litBy(Colour light, const std::function<void()>& paint) {
    // Painting goes to a group first, so that the light falls on the finished picture and not on
    // what lies beneath it.
    cairo_push_group(context_);
    paint();
    cairo_pattern_t* picture = cairo_pop_group(context_);

    cairo_save(context_);
    cairo_set_source(context_, picture);
    cairo_paint(context_);
    cairo_set_operator(context_, CAIRO_OPERATOR_MULTIPLY);
    dip(light);
    // The picture is its own mask, so only what was painted is tinted. A channel of 212 under a
    // light of 170 becomes 212 * 170 / 255, about 141.
    cairo_mask(context_, picture);
    cairo_restore(context_);
    cairo_pattern_destroy(picture);
}

void Pen::bevel(const Shape& shape, double width, Colour light, Colour shade) {
    // The rims also cover the part of each shifted copy that sticks out of the shape, and the clip
    // removes it. A copy moved to the lower right bares the upper left edge.
    within(shape, [&] {
        rim(shape, Point{0.7, 0.9} * width, light);
        rim(shape, Point{-0.8, -1.1} * width, shade);
    });
}

void Pen::block(const Shape& shape, double bevelWidth, const Tones& tones) {
    fill(shape, tones.middle);
    bevel(shape, bevelWidth, tones.light, tones.dark);
}

void Pen::groove(const Points& points, double width, Colour shade, Colour light) {
    Points lip = points;
    for (Point& point : lip)
        point = point + Point{0.4, 0.6};
    line(lip, width, light);
    line(points, width, shade);
}

void Pen::rivet(Point centre, double radius, const Tones& tones) {
    disc(centre, radius + 0.45, kInk.faded(0.8));
    disc(centre, radius, tones.middle);
    disc(centre - Point{0.3, 0.3} * radius, radius * 0.45, tones.light);
}

void Pen::trace(const Points& points) {
    // Without a current point, the first cairo_line_to acts as a move, so the ring is not joined
    // to the one before.
    cairo_new_sub_path(context_);
    for (Point point : points)
        cairo_line_to(context_, point.x, point.y);
}

void Pen::trace(const Shape& shape) {
    for (const Points& ring : shape.rings()) {
        trace(ring);
        cairo_close_path(context_);
    }
}

void Pen::dip(Colour colour) {
    // Takes one byte and scales it to 0..1: for 0x43220f, a shift of 16 gives 0x43, or 67 / 255.
    const auto channel = [&](int shift) { return (colour.rgb >> shift & 0xff) / 255.0; };
    cairo_set_source_rgba(context_, channel(16), channel(8), channel(0), colour.alpha);
}

/// Under the even-odd rule, this covers what the shifted copy leaves bare.
void Pen::rim(const Shape& shape, Point shift, Colour colour) {
    // The path is left in place, and fill adds the shifted copy to it before filling both
    // together.
    trace(shape);
    fill(shape.moved(shift), colour);
}

} // namespace baker::pieces
