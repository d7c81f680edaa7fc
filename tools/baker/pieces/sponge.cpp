/*
 * Paints a bevelled sponge and scatters dark pores over it, clipped to its edge.
 */
#include "styles.hpp"
#include "turf.hpp"

namespace baker::pieces {

void paintSponge(Pen& pen, const Shape& shape, Dice& dice) {
    const Shape sponge = shape.shrunk(0.3).rounded(1.6).roughened(0.35);
    const Shape core = sponge.shrunk(2);
    pen.block(sponge, 2.6, kSponge);
    pen.within(sponge, [&] {
        for (Point at : dice.scatter(sponge.bounds(), 5.6)) {
            // Pores centred within 2 units of the edge are left out.
            if (!core.contains(at))
                continue;
            const Shape pore = lump(at, dice.chance(0.4) ? 1.8 : 1, dice);
            // The light copy peeks out at the lower right as a lit rim.
            pen.fill(pore.moved({0.3, 0.6}), kSponge.light);
            pen.fill(pore, kSponge.dark);
        }
    });
    pen.outline(sponge);
}

} // namespace baker::pieces
