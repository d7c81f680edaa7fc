// Things that the coconut passes through, so none has the ink outline.

#include "hardware.hpp"
#include "styles.hpp"

namespace baker::pieces {
namespace {

constexpr Tones kBamboo{0xecd08a, 0xcfa55c, 0x9c733c};
constexpr Tones kHemp{0xf0d9a4, 0xd2b074, 0x96703e};
constexpr double kCupHeight = 8;

} // namespace

void paintTorch(Pen& pen, const Shape& shape, Dice&) {
    // Grows the bounds by 0.6 on each side, the room that an ink outline would have taken.
    const Box box = shape.bounds().inset(-kInkWidth / 2);
    const double x = box.centre().x;
    const double neck = box.top + kCupHeight;
    pen.block(Shape{Box{x - 2, box.top + 1, x + 2, box.bottom}}, 1.2, kBamboo);
    // The joints of the cane start 8 below the cup and come every 9, stopping short of the foot.
    for (double y = neck + 8; y < box.bottom - 2; y += 9)
        pen.groove({{x - 2, y}, {x + 2, y}}, 1, kBamboo.dark, kBamboo.light);

    const Shape cup{{{x - 6, box.top + 1},
                     {x + 6, box.top + 1},
                     {x + 4.6, neck - 2.5},
                     {x + 2, neck},
                     {x - 2, neck},
                     {x - 4.6, neck - 2.5}}};
    // Painted after the post, so that the cup covers its top.
    pen.block(cup.rounded(0.4), 1.6, kDarkWood);
    pen.line({{x - 3.6, neck - 3.4},
              {x - 1.8, neck - 4.8},
              {x, neck - 3},
              {x + 1.8, neck - 4.8},
              {x + 3.6, neck - 3.4}},
             0.7, kGold.middle);
    // The darker tone is passed as the light one, so it shows along the lower right and the band
    // looks raised instead of cut in.
    pen.groove({{x - 5.6, box.top + 1}, {x + 5.4, box.top + 1}}, 1.8, kGold.middle, kGold.dark);
    pen.groove({{x - 2, neck + 0.6}, {x + 2, neck + 0.6}}, 1.6, kRed.middle, kRed.dark);
}

void paintRail(Pen& pen, const Shape& shape, Dice&) {
    const Box box = shape.bounds();
    const double radius = box.height() / 2;
    const Points ends{{box.left + radius, box.centre().y}, {box.right - radius, box.centre().y}};
    pen.line(ends, radius * 1.3, kStone.light.faded(0.5));
    pen.line(ends, radius * 0.6, kIron.middle.faded(0.55));
    for (Point end : ends) {
        pen.disc(end, radius, kIron.light);
        pen.disc(end, radius * 0.45, kStone.light);
    }
}

void paintRope(Pen& pen, const Shape& shape, Dice&) {
    const Box box = shape.bounds();
    const double twist = box.height();
    pen.block(shape, twist / 4, kHemp);
    pen.within(shape, [&] {
        // The strands lean to the right: on a rope 10 high one starts every 10 and ends 8 further
        // along. The last may overshoot, and the clip cuts it off.
        for (double x = box.left; x < box.right; x += twist)
            pen.line({{x, box.bottom}, {x + twist * 0.8, box.top}}, 0.6, kHemp.dark);
    });
}

} // namespace baker::pieces
