/*
 * Finds the painter for a style name and runs it on a shape brought into the pose that painter
 * expects. The context gets the turn and the shape gets its inverse, so the picture still lands
 * where the shape was. A night style goes through paint() again without its suffix, inside the
 * pen's moonlight. An unknown name, or a shape that vanishes when shrunk, ends in an exception.
 */
#include "styles.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace baker::pieces {
namespace {

constexpr std::string_view kNightSuffix = "-night";
constexpr Colour kMoonlight{0xbcc6f8};

// Cairo's order is xx, yx, xy, yy, x0, y0, with x' = xx * x + xy * y and y' = yx * x + yy * y.
constexpr cairo_matrix_t kAsDrawn{1, 0, 0, 1, 0, 0};
constexpr cairo_matrix_t kUpsideDown{1, 0, 0, -1, 0, 0};
// Mirroring in the diagonal stands a thing up and keeps its light in the upper left.
constexpr cairo_matrix_t kTopToLeft{0, 1, 1, 0, 0, 0};
// A quarter turn: up, which is (0, -1), becomes (1, 0).
constexpr cairo_matrix_t kTopToRight{0, 1, -1, 0, 0, 0};

struct Style {
    std::string_view name;
    Painter* painter;
    bool lengthwise = false;
    cairo_matrix_t turn = kAsDrawn;
};

constexpr Style kStyles[] = {
    {"land", paintLand},
    {"sand", paintSand},
    {"rock", paintRock},
    {"ruin", paintRuin},
    {"backwall", paintBackWall},
    {"backwall-ruin", paintRuinBackWall},
    {.name = "slab", .painter = paintSlab, .lengthwise = true},
    {.name = "slider", .painter = paintSlider, .lengthwise = true},
    {.name = "loose", .painter = paintLooseSlab, .lengthwise = true},
    {.name = "plank", .painter = paintPlank, .lengthwise = true},
    {.name = "wood", .painter = paintWood, .lengthwise = true},
    {"crate", paintCrate},
    {"sponge", paintSponge},
    {"spikes-up", paintSpikes},
    {.name = "spikes-down", .painter = paintSpikes, .turn = kUpsideDown},
    {.name = "spikes-left", .painter = paintSpikes, .turn = kTopToLeft},
    {.name = "spikes-right", .painter = paintSpikes, .turn = kTopToRight},
    {"torch", paintTorch},
    {.name = "rail", .painter = paintRail, .lengthwise = true},
    {.name = "rope", .painter = paintRope, .lengthwise = true},
};

const Style& findStyle(std::string_view name) {
    const auto* style = std::ranges::find(kStyles, name, &Style::name);
    if (style == std::end(kStyles))
        throw std::runtime_error{"there is no paint style \"" + std::string{name} + '"'};
    return *style;
}

} // namespace

void paint(cairo_t* context, std::string_view style, const Shape& shape, Dice dice) {
    Pen pen{context};
    if (style.ends_with(kNightSuffix)) {
        style.remove_suffix(kNightSuffix.size());
        pen.litBy(kMoonlight, [&] { paint(context, style, shape, dice); });
        return;
    }

    const Style& found = findStyle(style);
    // Only what is taller than wide gets stood up; a square counts as lying.
    const bool standing = found.lengthwise && shape.bounds().height() > shape.bounds().width();
    cairo_matrix_t turn = standing ? kTopToLeft : found.turn;
    cairo_transform(context, &turn);
    // The context must have its turn before the matrix is inverted in place. With kTopToRight, a
    // corner at (3, 10) is handed to the painter as (10, -3), and the context takes it back to (3,
    // 10).
    cairo_matrix_invert(&turn);
    // The outer side of the ink line is where the coconut hits.
    const Shape inside = shape.shrunk(kInkWidth / 2).transformed(turn);
    if (inside.rings().empty())
        throw std::runtime_error{"a piece of " + std::string{style} + " is too thin to paint"};
    found.painter(pen, inside, dice);
}

} // namespace baker::pieces
