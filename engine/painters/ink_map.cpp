/*
 * Reduces a picture to cells of 4 by 4 pixels and keeps a summed-area table of those with a
 * nonzero pixel, so that a query costs four lookups however large its area. The constructor fills
 * the table once, row by row. A query rounds its area outward to whole cells, so it may report ink
 * just outside, but does not miss ink inside.
 */
#include "engine/painters/ink_map.hpp"

#include <functional>
#include <numeric>

namespace engine {
namespace {

constexpr int kCell = 4;

int cellsOver(int length) {
    return (length + kCell - 1) / kCell;
}

} // namespace

InkMap::InkMap(const Bitmap& premultiplied) : stride_(cellsOver(premultiplied.size.width) + 1) {
    const auto [width, height] = premultiplied.size;
    sums_.resize(static_cast<std::size_t>(stride_) * (cellsOver(height) + 1));
    std::vector<std::uint32_t> merged;
    for (int row = 0; row < cellsOver(height); ++row) {
        // The zeros past the picture's width let its last cell be read whole: 5 pixels make 2
        // cells, or 8 entries.
        merged.assign(static_cast<std::size_t>(stride_) * kCell, 0);
        for (int y = row * kCell; y < std::min(height, (row + 1) * kCell); ++y)
            std::transform(merged.begin(), merged.begin() + width, &premultiplied.pixels[y * width],
                           merged.begin(), std::bit_or());
        int inked = 0;
        for (int column = 1; column < stride_; ++column) {
            const std::uint32_t* const cell = &merged[(column - 1) * kCell];
            inked += std::reduce(cell, cell + kCell, 0U, std::bit_or()) != 0 ? 1 : 0;
            sums_[(row + 1) * stride_ + column] = inkedBefore(column, row) + inked;
        }
    }
}

bool InkMap::hasInk(const PixelBox& area) const {
    const PixelBox cells{area.left / kCell, area.top / kCell, cellsOver(area.right), cellsOver(area.bottom)};
    return !area.isEmpty() && inkedBefore(cells.right, cells.bottom) + inkedBefore(cells.left, cells.top) !=
                                  inkedBefore(cells.left, cells.bottom) + inkedBefore(cells.right, cells.top);
}

} // namespace engine
