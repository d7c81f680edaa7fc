/*
 * Paints rock walls and the dimmer walls behind them, both from the same pattern of fitted stones.
 * The pattern is laid out larger than the wall and clipped to it. Layers go from back to front, so
 * their order decides what stays visible. All chance comes from one Dice in sequence, so an added
 * or removed roll changes everything drawn after it.
 */
#include "styles.hpp"
#include "turf.hpp"

namespace baker::pieces {
namespace {

constexpr Tones kCrag{0xc6b8b8, 0xa2949c, 0x807284};
constexpr Colour kCrevice{0x5c4c62};
constexpr Tones kGloom{0x98806f, 0x8d7566, 0x836b5f};
constexpr Colour kGloomCrevice{0x786058};

/// Six-sided stones that fit together: a brick pattern whose joints are shaken about.
std::vector<Shape> boulders(Box box, Point size, Dice& dice) {
    std::vector<Points> joints;
    for (double y = box.top - size.y * 1.4; y < box.bottom + size.y * 2; y += size.y) {
        Points& row = joints.emplace_back();
        for (double x = box.left - size.x * 1.3; x < box.right + size.x * 2; x += size.x / 2) {
            // Alternate joints go up and down, and each row reverses the pattern, so that a
            // stone's middle joints bulge away from it, above and below. For a height of 17 the
            // shift is about 2, with a nudge of up to 4.6 on top.
            const double zigzag = (row.size() + joints.size()) % 2 == 0 ? -0.12 : 0.12;
            row.push_back(dice.nudge({x, y + zigzag * size.y}, size.y * 0.27));
        }
    }
    std::vector<Shape> stones;
    for (std::size_t row = 0; row + 1 < joints.size(); ++row) {
        const Points& above = joints[row];
        const Points& below = joints[row + 1];
        // A stone spans two steps of half its width, and odd rows start one step later, as in
        // brickwork. All rows have equally many joints, so the check on the row above holds for
        // the one below.
        for (std::size_t i = row % 2; i + 2 < above.size(); i += 2) {
            const Shape cell{{above[i], above[i + 1], above[i + 2], below[i + 2], below[i + 1], below[i]}};
            // Each stone gives up 0.55 on every side, and the crevice colour shows through the
            // gap.
            stones.push_back(cell.shrunk(0.55).rounded(0.9));
        }
    }
    return stones;
}

} // namespace

void paintRock(Pen& pen, const Shape& shape, Dice& dice) {
    const Shape ground = shape.rounded(1).roughened(0.6);
    // Plants come first, so that the ground hides whatever part of them lies inside it.
    paintTufts(pen, ground, dice, 55);
    paintCreepers(pen, ground, dice, 60);
    pen.fill(ground, kCrevice);
    pen.within(ground, [&] {
        for (const Shape& stone : boulders(ground.bounds(), {27, 17}, dice)) {
            pen.block(stone, 1.8, kCrag);
            const Colour cast = dice.chance(0.5) ? kEarth.light : kCrevice;
            pen.fill(stone, cast.faded(dice.roll(0, 0.22)));
        }
        for (Point at : dice.scatter(ground.bounds(), 15))
            pen.disc(at, dice.roll(0.4, 1.1), kCrevice.faded(0.4));
        // The heart of a thick wall recedes, so that the eye stays on its edge.
        for (double depth : {9, 19})
            pen.fill(shape.shrunk(depth).rounded(4).roughened(1.5), kCrevice.faded(0.16));
    });
    pen.bevel(ground, 2.6, kStone.light.faded(0.6), kCrevice.faded(0.55));
    paintTurf(pen, ground, dice, {.tones = kGrass, .depth = 4.5, .drips = 0.35, .cover = 0.8});
    pen.outline(ground);
}

void paintBackWall(Pen& pen, const Shape& shape, Dice& dice) {
    const Shape wall = shape.rounded(1.4).roughened(1.2);
    pen.fill(wall, kGloomCrevice);
    pen.within(wall, [&] {
        for (const Shape& stone : boulders(wall.bounds(), {36, 24}, dice))
            pen.block(stone, 1.8, kGloom);
        // The clip leaves the inner half of each stroke, 7, 13 and 20 deep. They add up towards
        // the edge, so the wall darkens there in three steps.
        for (double width : {14, 26, 40})
            pen.outline(wall, width, kIron.dark.faded(0.17));
    });
}

} // namespace baker::pieces
