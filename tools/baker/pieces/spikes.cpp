/*
 * Paints a row of upward spikes that fills the width of the shape, then lays an iron bar over
 * their feet.
 */
#include "hardware.hpp"
#include "styles.hpp"

namespace baker::pieces {
namespace {

constexpr Colour kSteel{0xf4f4f0};
constexpr Colour kSteelShade{0xa9adbd};
constexpr double kRedTip = 0.4;

void paintPoint(Pen& pen, Box box) {
    const Point tip = box.at(0.5, 0);
    const Shape point{{box.at(0, 1), tip, box.at(1, 1)}};
    pen.fill(point, kSteel);
    pen.fill(Shape{{box.at(0.5, 1), tip, box.at(1, 1)}}, kSteelShade);
    // Cuts both flanks at 0.4 of the way down from the tip, so the red covers the top 40 percent.
    pen.fill(Shape{{between(tip, box.at(0, 1), kRedTip), tip, between(tip, box.at(1, 1), kRedTip)}},
             kRed.middle);
    pen.outline(point, 1);
}

} // namespace

void paintSpikes(Pen& pen, const Shape& shape, Dice&) {
    const Box box = shape.bounds();
    const Box base{box.left, box.bottom - std::min(4.0, box.height() * 0.28), box.right, box.bottom};
    const int points = countFitting(box.width(), std::clamp(box.height() * 0.62, 6.0, 12.0));
    // Half a unit stays free at each end. The spikes reach 0.5 below the top of the bar, which
    // hides their lower edges because it is painted afterwards.
    const double width = (box.width() - 1) / points;
    for (int i = 0; i < points; ++i) {
        const double left = box.left + 0.5 + i * width;
        paintPoint(pen, {left, box.top, left + width, base.top + 0.5});
    }
    const Shape bar = Shape{base}.rounded(0.4);
    pen.block(bar, 1.2, kIron);
    pen.outline(bar);
}

} // namespace baker::pieces
