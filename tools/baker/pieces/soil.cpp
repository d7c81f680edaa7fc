/*
 * Paints two kinds of ground, earth under grass and sandstone under drifted sand. Both painters
 * settle on one roughened outline and hand it to every later step, so that clip, turf and ink line
 * agree on where the edge is. They work from back to front: plants behind the ground, then soil
 * and stones clipped to it, then the turf over its top, then the outline. The soil helpers fill
 * whole boxes or place stones across the edge, so they rely on the caller's clip.
 */
#include "styles.hpp"
#include "turf.hpp"

#include <numbers>

namespace baker::pieces {
namespace {

constexpr Tones kBedrock{0x9c7a62, 0x7b5a48, 0x5c4034};
constexpr Tones kPebble{0xdcc3a0, 0xbb9c7c, 0x93735a};
constexpr Tones kSandstone{0xf2c47c, 0xdca05a, 0xb87c42};
constexpr Tones kShell{0xffffff, 0xffd4cc, 0xeea79e};

// Samples two added sine waves every 3 units, from 3 before the box to at least its right side,
// and strays at most 3.7 from y. The same y and phase give the same line again, which paintStrata
// relies on.
Points wavyLine(Box box, double y, double phase) {
    Points line;
    for (double x = box.left - 3; x < box.right + 3; x += 3)
        line.push_back({x, y + 2.6 * std::sin(x * 0.045 + phase) + 1.1 * std::sin(x * 0.13 + phase * 2)});
    return line;
}

/// Every layer darkens all that lies below it, so the ground deepens in steps.
void paintStrata(Pen& pen, Box box, Dice& dice, const Tones& tones) {
    pen.fill(box, tones.middle);
    pen.fill(box, tones.light.faded(0.55));
    for (double y = box.top + dice.roll(15, 20); y < box.bottom; y += dice.roll(15, 26)) {
        const double phase = dice.roll(0, 6);
        Points below = wavyLine(box, y, phase);
        // The wave runs left to right, so the lower right corner must come before the lower left
        // one, or the polygon would cross itself. Both lie 5 units outside the box.
        below.insert(below.end(), {box.inset(-5).at(1, 1), box.inset(-5).at(0, 1)});
        pen.fill(Shape{below}, tones.dark.faded(0.13));

        // The band starts with the very line that tops the darkened area, then returns along a
        // second wave 2 to 4 units lower. That one is appended backwards to keep the ring in
        // order; its shifted phase makes the thickness vary.
        Points seam = wavyLine(box, y, phase);
        const Points underside = wavyLine(box, y + dice.roll(2, 4), phase + 0.6);
        seam.insert(seam.end(), underside.rbegin(), underside.rend());
        pen.fill(Shape{seam}, dice.chance(0.5) ? tones.dark.faded(0.4) : tones.light.faded(0.55));
    }
}

void paintSpecks(Pen& pen, Box box, Dice& dice, const Tones& tones) {
    for (Point at : dice.scatter(box, 13)) {
        const Colour colour = dice.chance(0.6) ? tones.dark : tones.light;
        pen.line({at, at + Point{dice.roll(0.1, 2), 0}}, 1.3, colour.faded(0.6));
    }
}

void paintPebble(Pen& pen, Point at, double radius, Dice& dice, const Tones& tones) {
    const Shape pebble = lump(at, radius, dice);
    pen.fill(pebble.moved({0.4, 1}), kInk.faded(0.25));
    pen.block(pebble, radius * 0.3, tones);
}

void paintPebbles(Pen& pen, const Shape& ground, Dice& dice, const Tones& tones, double largest) {
    const Shape core = ground.shrunk(6);
    for (Point at : dice.scatter(ground.bounds(), 29)) {
        // Only centres at least 6 units inside the edge count, and a quarter of those are dropped
        // too.
        if (!core.contains(at) || dice.chance(0.25))
            continue;
        const double radius = dice.roll(0.45, 1) * largest;
        paintPebble(pen, at, radius, dice, tones);
        // Nearly half of the pebbles get a companion of half their size, to the right and a little
        // lower.
        if (dice.chance(0.45))
            paintPebble(pen, at + Point{radius + 2.4, radius * 0.5}, radius * 0.5, dice, tones);
    }
}

void paintRockyUnderside(Pen& pen, const Shape& ground, Dice& dice) {
    const std::vector<Edge> underside = ground.edgesFacing(kDown, 62);
    // The deeper row comes first, so that the row at the edge overlaps it. A stone of radius 5 has
    // its centre 8.5 units in on the first pass and 1.75 on the second, where the clip cuts off
    // what sticks out.
    for (const auto& [depth, spacing] : {std::pair{1.7, 13.0}, std::pair{0.35, 7.0}}) {
        for (const EdgePoint& spot : spotsAlong(underside, spacing, dice)) {
            const double radius = std::max(2.4, ground.thicknessAt(spot, 30) * dice.roll(0.14, 0.22));
            // Thin ledges get no deeper row: even the highest roll, 0.22, needs a thickness of
            // over 16 to exceed 3.6.
            if (depth < 1 || radius > 3.6)
                paintPebble(pen, spot.at - spot.outward * (radius * depth), radius, dice, kBedrock);
        }
    }
}

void paintStarfish(Pen& pen, Point centre, double turn) {
    constexpr int kArms = 5;
    for (int arm = 0; arm < kArms; ++arm) {
        // The arms are 72 degrees apart; turn is in radians.
        const double angle = turn + 2 * std::numbers::pi * arm / kArms;
        const Point tip = centre + Point{std::cos(angle), std::sin(angle)} * 2.8;
        pen.line({centre, tip}, 1.7, kRed.light);
    }
    pen.disc(centre, 0.6, kSand.light);
}

void paintSoil(Pen& pen, const Shape& ground, Dice& dice, const Tones& tones) {
    paintStrata(pen, ground.bounds(), dice, tones);
    paintSpecks(pen, ground.bounds(), dice, tones);
    // A broad faint stroke along the edge darkens the soil towards it, under the bevel.
    pen.outline(ground, 13, tones.dark.faded(0.16));
    pen.bevel(ground, 3.2, tones.light.faded(0.85), tones.dark.faded(0.7));
}

} // namespace

void paintLand(Pen& pen, const Shape& shape, Dice& dice) {
    const Shape ground = shape.rounded(1.3).roughened(0.55);
    paintTufts(pen, ground, dice, 17);
    paintCreepers(pen, ground, dice, 30);
    pen.within(ground, [&] {
        paintSoil(pen, ground, dice, kEarth);
        paintPebbles(pen, ground, dice, kPebble, 4.4);
        paintRockyUnderside(pen, ground, dice);
    });
    paintTurf(pen, ground, dice, {.tones = kGrass, .depth = 8, .drips = 0.22});
    pen.outline(ground);
}

void paintSand(Pen& pen, const Shape& shape, Dice& dice) {
    const Shape ground = shape.rounded(1.4).roughened(0.4);
    paintTufts(pen, ground, dice, 40);
    pen.within(ground, [&] {
        paintSoil(pen, ground, dice, kSandstone);
        paintPebbles(pen, ground, dice, kShell, 3);
        for (Point at : dice.scatter(ground.bounds(), 52))
            paintStarfish(pen, at, dice.roll(0, 1));
    });
    paintTurf(pen, ground, dice, {.tones = kSand, .depth = 9, .drips = 0, .lobeSpacing = 0.45});
    pen.within(ground, [&] {
        // The grains belong on top of the drifted sand, so they need a clip of their own after
        // paintTurf.
        for (Point at : dice.scatter(ground.bounds(), 6.5))
            pen.disc(at, dice.roll(0.25, 0.55), kSandstone.dark.faded(0.6));
    });
    pen.outline(ground);
}

} // namespace baker::pieces
