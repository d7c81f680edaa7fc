/*
 * Paints a plank with iron end bands, a wall of split boards, and a braced crate. All three build
 * on paintBoard, which gives a shape its bevel and dashes of grain; the details go on top and the
 * outline of the whole comes last. Boards, splits and slats are counted from the size of the
 * softened shape and then spread evenly over it.
 */
#include "hardware.hpp"
#include "styles.hpp"

namespace baker::pieces {
namespace {

constexpr Tones kTeak{0xc98450, 0xa25c30, 0x783e1e};
constexpr Tones kDryWood{0xffe2a6, 0xf3bb6d, 0xd98e42};

void paintBoard(Pen& pen, const Shape& board, Dice& dice, const Tones& tones) {
    const Box box = board.bounds();
    pen.block(board, std::min(1.9, box.height() / 4.5), tones);
    pen.within(board, [&] {
        // Grain lines keep 3 units from the top and 2 from the bottom: a board 11 high gets them
        // at 3, 5.4 and 7.8.
        for (double y = box.top + 3; y < box.bottom - 2; y += 2.4) {
            // The random start staggers the rows. Dashes are at most 16 long and start at least 20
            // apart, so they never join.
            for (double x = box.left + dice.roll(-6, 10); x < box.right; x += dice.roll(20, 32)) {
                const double run = dice.roll(7, 16);
                pen.line({{x, y}, {x + run / 2, y + dice.roll(-0.5, 0.5)}, {x + run, y}}, 0.55, tones.dark);
            }
        }
    });
}

/// A split that runs in from one side and then follows the grain.
void paintSplit(Pen& pen, Box board, double across, bool fromAbove) {
    const Point mouth = board.at(across, fromAbove ? 0 : 1);
    // A negative depth makes the same path run upwards from the lower side. On a board 10 high the
    // split goes 6 deep, then 5 units sideways.
    const double depth = board.height() * (fromAbove ? 0.6 : -0.6);
    const Point kink = mouth + Point{-1, depth * 0.6};
    pen.fill(Shape{{mouth + Point{-1.8, 0}, mouth + Point{1.8, 0}, kink}}, kInk);
    pen.line({mouth, kink, mouth + Point{1.8, depth * 0.8}, mouth + Point{1, depth}, mouth + Point{6, depth}},
             0.7, kInk);
}

} // namespace

void paintPlank(Pen& pen, const Shape& shape, Dice& dice) {
    const Shape plank = shape.rounded(0.8);
    paintBoard(pen, plank, dice, kTeak);
    paintEndBands(pen, plank, kIron);
    pen.outline(plank);
}

void paintWood(Pen& pen, const Shape& shape, Dice& dice) {
    const Shape wood = shape.rounded(0.5);
    const Box box = wood.bounds();
    const int boards = countFitting(box.height(), 11);
    const int splits = countFitting(box.width(), 19);
    pen.within(wood, [&] {
        for (int row = 0; row < boards; ++row) {
            // Each board ends at the fraction where the next begins, so the rows leave no gap; the
            // 1.0 prevents integer division.
            const Box board{box.left, box.at(0, 1.0 * row / boards).y, box.right,
                            box.at(0, (row + 1.0) / boards).y};
            paintBoard(pen, Shape{board}, dice, kDryWood);
            pen.outline(Shape{board}, 0.7);
            for (int i = 0; i < splits; ++i)
                paintSplit(pen, board, (i + dice.roll(0.3, 0.6)) / splits, (i + row) % 2 == 0);
            for (double x : {board.left + 2.8, board.right - 2.8})
                pen.disc({x, board.centre().y}, 0.7, kDarkWood.middle);
        }
    });
    pen.outline(wood);
}

void paintCrate(Pen& pen, const Shape& shape, Dice& dice) {
    const Shape crate = shape.rounded(0.5);
    const Box box = crate.bounds();
    // The frame is 0.17 of the shorter side, so 24 gives 4.08, while 40 would give 6.8 and is held
    // at 6.
    const double frame = std::clamp(std::min(box.width(), box.height()) * 0.17, 2.0, 6.0);
    const Box panel = box.inset(frame);
    paintBoard(pen, crate, dice, kWood);
    // Covers the middle of the board just painted, which leaves its bevel and grain showing as the
    // frame.
    pen.fill(panel, kWood.dark);
    pen.within(Shape{panel}, [&] {
        const int slats = countFitting(panel.width(), 5.5);
        for (int i = 1; i < slats; ++i)
            pen.groove({panel.at(1.0 * i / slats, 0), panel.at(1.0 * i / slats, 1)}, 0.6, kDarkWood.dark,
                       kWood.middle);
        const Points brace{panel.at(0, 1), panel.at(1, 0)};
        // The ink is 2 units wider than the brace laid over it, which leaves a dark rim of 1 on
        // each side. The clip trims the ends to the panel.
        pen.line(brace, frame + 1.4, kInk);
        pen.groove(brace, frame - 0.6, kWood.light, kWood.middle);
    });
    pen.outline(Shape{panel}, 0.8);
    for (Point corner : box.inset(frame * 0.55).corners())
        pen.rivet(corner, frame * 0.16, kStone);
    pen.outline(crate);
}

} // namespace baker::pieces
