/*
 * Paints walls of cut stone in level courses, for the front of a ruin and for its back wall. Both
 * use paintMasonry, which fills the wall with mortar and sets the stones on it one by one. The
 * front adds plants, shading, turf and an outline, while the back is muted and tinted as a whole.
 * The rolls of the dice are taken in drawing order, so a change to one stone also alters those
 * after it.
 */
#include "styles.hpp"
#include "turf.hpp"

namespace baker::pieces {
namespace {

constexpr Tones kAshlar{0xf0dfae, 0xd4bc84, 0xb09562};
constexpr Colour kMortar{0x7e6844};
constexpr Colour kJade{0x45b5a0};
constexpr Colour kIndoors{0xaaa4b8};
constexpr double kCourseHeight = 13;

void paintGlyph(Pen& pen, Point centre) {
    Points key{{-5, 3}, {-5, -3}, {1, -3}, {1, 0.4}, {-2, 0.4}, {-2, 3}, {5, 3}, {5, -3}};
    for (Point& point : key)
        point = point + centre;
    pen.groove(key, 1, kMortar.faded(0.8), kAshlar.light);
}

void paintAshlar(Pen& pen, Box box, Dice& dice) {
    // The inset leaves a mortar joint 1 wide between neighbours.
    const Shape stone = Shape{box.inset(0.5)}.rounded(0.6);
    pen.block(stone, 1.3, kAshlar);
    const Colour stain = dice.chance(0.25) ? kGrass.dark : kEarth.middle;
    pen.fill(stone, stain.faded(dice.roll(0, 0.2)));

    // One roll picks the ornament: 12 in 100 stones get a glyph, 5 a gem, 18 a crack and the other
    // 65 a small pit.
    const double ornament = dice.roll(0, 1);
    const Point centre = box.centre();
    if (ornament < 0.12) {
        paintGlyph(pen, centre);
    } else if (ornament < 0.17) {
        const Shape gem{
            {centre + Point{-4, 0}, centre + kUp * 3.2, centre + Point{4, 0}, centre + kDown * 3.2}};
        pen.fill(gem, kJade);
        pen.outline(gem, 0.7, kMortar);
    } else if (ornament < 0.35) {
        pen.line({box.at(0.6, 0.05), box.at(0.52, 0.35), box.at(0.62, 0.5), box.at(0.56, 0.7)}, 0.6, kMortar);
    } else {
        pen.disc(dice.nudge(centre, 3.5), 0.7, kAshlar.dark);
    }
}

void paintMasonry(Pen& pen, const Shape& wall, Dice& dice) {
    const Box box = wall.bounds();
    // Rounds to whole courses, so that none is cut at the bottom. A wall 30 high gets 2 courses of
    // 15, and one 6 high gets a single course of 6.
    const int courses = std::max(1, static_cast<int>(std::lround(box.height() / kCourseHeight)));
    const double height = box.height() / courses;
    pen.fill(wall, kMortar);
    pen.within(wall, [&] {
        for (int course = 0; course < courses; ++course) {
            const double top = box.top + course * height;
            // Odd courses start 12 further left, half an average stone, so that the joints do not
            // line up. The last stone may overshoot the wall, and the clip cuts it.
            for (double left = box.left - (course % 2) * 12; left < box.right;) {
                const double right = left + dice.roll(20, 28);
                paintAshlar(pen, {left, top, right, top + height}, dice);
                left = right;
            }
        }
    });
}

} // namespace

void paintRuin(Pen& pen, const Shape& shape, Dice& dice) {
    const Shape wall = shape.rounded(0.7).roughened(0.25);
    paintTufts(pen, wall, dice, 45);
    paintCreepers(pen, wall, dice, 26);
    paintMasonry(pen, wall, dice);
    // Darkens only the heart of the wall. Where it is less than 28 thick nothing is left to fill.
    pen.fill(shape.shrunk(14).rounded(3), kMortar.faded(0.14));
    pen.bevel(wall, 2.4, kSand.light.faded(0.7), kMortar.faded(0.45));
    paintTurf(pen, wall, dice, {.tones = kGrass, .depth = 4.2, .drips = 0.4, .cover = 0.72});
    pen.outline(wall);
}

void paintRuinBackWall(Pen& pen, const Shape& shape, Dice& dice) {
    pen.litBy(kIndoors, [&] {
        paintMasonry(pen, shape, dice);
        // Covers the masonry by 62 percent, which leaves the stones faint behind the foreground.
        pen.fill(shape, kAshlar.dark.faded(0.62));
        // Half of the stroke is clipped away, so the shade reaches 8 inwards from the edge.
        pen.within(shape, [&] { pen.outline(shape, 16, kMortar.faded(0.35)); });
    });
}

} // namespace baker::pieces
