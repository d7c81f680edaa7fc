#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

/// Whole pixels. `right` and `bottom` are the first ones outside.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool isEmpty() const { return left >= right || top >= bottom; }
    PixelBox within(const PixelBox& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
};

/// The first pixel whose centre is not before that coordinate, kept within the limits.
inline int firstPixelFrom(float coordinate, int least, int most) {
    const float pixel = std::ceil(coordinate - 0.5F);
    return pixel > static_cast<float>(least) ? static_cast<int>(std::min(pixel, static_cast<float>(most)))
                                             : least;
}

} // namespace engine
