#pragma once

#include "engine/bitmap.hpp"
#include "engine/painters/pixel_box.hpp"

namespace engine {

/// Tells at a glance whether a part of a picture has anything to draw.
class InkMap {
public:
    explicit InkMap(const Bitmap& premultiplied);

    /// False only if all of the area is transparent. It must lie within the picture.
    bool hasInk(const PixelBox& area) const;

private:
    int inkedBefore(int column, int row) const { return sums_[row * stride_ + column]; }

    int stride_;
    /// For each corner of a grid of cells, how many cells above and to the left of it have ink.
    std::vector<int> sums_;
};

} // namespace engine
