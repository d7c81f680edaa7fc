#pragma once

#include "pen.hpp"

#include <algorithm>

namespace baker::pieces {

/// How many things of about this size fill the length: at least one.
inline int countFitting(double length, double size) {
    return std::max(1, static_cast<int>(std::lround(length / size)));
}

/// Riveted metal bands round both ends of a bar that lies down.
inline void paintEndBands(Pen& pen, const Shape& bar, const Tones& metal) {
    const Box box = bar.bounds();
    const double width = std::min(6.5, box.width() / 5);
    pen.within(bar, [&] {
        for (double left : {box.left, box.right - width}) {
            const Box band{left, box.top, left + width, box.bottom};
            pen.block(Shape{band}, 1.5, metal);
            pen.outline(Shape{band}, 0.8);
            const int rivets = countFitting(band.height(), 11);
            for (int i = 0; i < rivets; ++i)
                pen.rivet(band.at(0.5, (i + 0.5) / rivets), 1, kStone);
        }
    });
}

} // namespace baker::pieces
