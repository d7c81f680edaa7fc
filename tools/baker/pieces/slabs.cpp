/*
 * Paints three kinds of stone slab: one jointed into blocks, one marked with chevrons and gold end
 * bands, one split by cracks. Each painter softens the given shape, has paintStone lay the
 * speckled, bevelled ground, adds its own marks and strokes the outline last, over the ends of
 * whatever came before. Counts and spacings follow from the bounds of the softened shape, so they
 * adapt to the size of the slab.
 */
#include "hardware.hpp"
#include "styles.hpp"

namespace baker::pieces {
namespace {

constexpr Tones kSlate{0xb4cfd8, 0x7c9fb2, 0x56758e};
constexpr Tones kCrumbling{0xf0d9c4, 0xcfab94, 0xa17c6c};

void paintStone(Pen& pen, const Shape& stone, Dice& dice, const Tones& tones) {
    pen.fill(stone, tones.middle);
    pen.within(stone, [&] {
        for (Point at : dice.scatter(stone.bounds(), 7)) {
            const Colour colour = dice.chance(0.6) ? tones.dark : tones.light;
            pen.disc(at, dice.roll(0.3, 0.95), colour.faded(0.55));
        }
    });
    // A low stone gets a thinner bevel: a height of 9 gives 2, and from 10.8 upwards it stays at
    // 2.4.
    pen.bevel(stone, std::min(2.4, stone.bounds().height() / 4.5), tones.light, tones.dark);
}

/// Chevrons that point from the middle towards both ends.
void paintChevrons(Pen& pen, Box box) {
    const double reach = std::min(4.0, box.height() * 0.24);
    const double spacing = reach + 4;
    // The last tip stays at least 8.5 units from the end. A slab 60 by 10 has a spacing of 6.4 and
    // gets three a side, at 7.9, 14.3 and 20.7 from the middle; one 20 wide or less gets only the
    // rivet.
    const int count = std::min(3, static_cast<int>((box.width() / 2 - 10) / spacing));
    for (double side : {-1, 1}) {
        for (int i = 1; i <= count; ++i) {
            const Point tip = box.centre() + Point{side * (i * spacing + 1.5), 0};
            const Points chevron{tip + Point{-side * reach, -reach}, tip, tip + Point{-side * reach, reach}};
            pen.line(chevron, 2.7, kIron.dark);
            pen.line(chevron, 1.4, kGold.middle);
        }
    }
    pen.rivet(box.centre(), std::max(1.2, reach * 0.6), kGold);
}

void paintCrack(Pen& pen, Box box, double across, Dice& dice) {
    Points crack;
    const int kinks = countFitting(box.height(), 4) + 1;
    // Even points shift left and odd ones right, which makes the zigzag on the way from top to
    // bottom.
    for (int i = 0; i <= kinks; ++i)
        crack.push_back(box.at(across, 1.0 * i / kinks) + Point{dice.roll(0.6, 2.6) * (i % 2 * 2 - 1), 0});
    pen.groove(crack, 0.9, kInk, kCrumbling.light);
    const Point fork = crack[crack.size() / 2];
    const double side = dice.chance(0.5) ? -1 : 1;
    pen.line({fork, fork + Point{side * 3.5, -0.8}, fork + Point{side * 6, 0.9}}, 0.55, kInk.faded(0.8));
}

} // namespace

void paintSlab(Pen& pen, const Shape& shape, Dice& dice) {
    const Shape slab = shape.rounded(0.8);
    const Box box = slab.bounds();
    paintStone(pen, slab, dice, kStone);
    pen.within(slab, [&] {
        const int blocks = countFitting(box.width(), std::max(28.0, box.height() * 1.5));
        for (int i = 1; i < blocks; ++i) {
            // A joint strays by at most 0.15 of a block, so two neighbours stay at least 0.7 of a
            // block apart.
            const double across = (i + dice.roll(-0.15, 0.15)) / blocks;
            pen.groove({box.at(across, 0), box.at(across, 1)}, 0.9, kIron.middle, kStone.light);
        }
    });
    pen.outline(slab);
}

void paintSlider(Pen& pen, const Shape& shape, Dice& dice) {
    const Shape slab = shape.rounded(0.7);
    paintStone(pen, slab, dice, kSlate);
    paintChevrons(pen, slab.bounds());
    paintEndBands(pen, slab, kGold);
    pen.outline(slab);
}

void paintLooseSlab(Pen& pen, const Shape& shape, Dice& dice) {
    // Shrinking by 0.2 beforehand makes up for most of the 0.3 that the roughened edge may wander
    // outwards.
    const Shape slab = shape.rounded(1).shrunk(0.2).roughened(0.3);
    paintStone(pen, slab, dice, kCrumbling);
    pen.within(slab, [&] {
        const int cracks = countFitting(slab.bounds().width(), 17);
        for (int i = 0; i < cracks; ++i)
            paintCrack(pen, slab.bounds(), (i + dice.roll(0.3, 0.7)) / cracks, dice);
    });
    pen.outline(slab);
}

} // namespace baker::pieces
