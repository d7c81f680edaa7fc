/*
 * Inverts the map from a picture's source box to its parallelogram in the window, so that a window
 * pixel can be traced back to the picture. The constructor works out the two steps once; the ink
 * test then carries a window box through them and looks up the bounding box of the result.
 */
#include "engine/painters/mapping.hpp"

namespace engine {
namespace {

constexpr float kLongestStep = 100;

Vec2 absolute(Vec2 v) {
    return {std::abs(v.x), std::abs(v.y)};
}

Vec2 pointAt(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

} // namespace

Mapping::Mapping(const Patch& patch)
    : corner(patch.corners[0]), ink_(static_cast<const CpuTexture&>(*patch.texture).ink),
      source_(patch.source), origin_(pointAt(source_.left, source_.top)) {
    const Vec2 top = patch.corners[1] - corner;
    const Vec2 side = patch.corners[3] - corner;
    const auto [width, height] = pointAt(source_.width(), source_.height());
    // A 200 by 100 source shown at 100 by 50 gives 1 / 5000, and so a step across of 50 * 200 /
    // 5000 = 2.
    const float perArea = 1 / (top.x * side.y - top.y * side.x);
    across = Vec2{side.y * width, -top.y * height} * perArea;
    down = Vec2{-side.x * width, top.x * height} * perArea;
    isOneToOne = top == Vec2{width, 0} && side == Vec2{0, height};
}

bool Mapping::isThickEnough() const {
    const Vec2 step = absolute(across) + absolute(down);
    // An outline without area has infinite or NaN steps, which fail this comparison too.
    return step.x + step.y < kLongestStep;
}

bool Mapping::showsInk(const PixelBox& box) const {
    if (!isThickEnough())
        return false;
    const Vec2 half = pointAt(box.width(), box.height()) * 0.5F;
    const Vec2 middle = pointAt(box.left, box.top) + half;
    const Vec2 centre = at(middle.x, middle.y);
    // Filtering reaches a pixel further.
    const Vec2 reach = absolute(across) * half.x + absolute(down) * half.y + Vec2{1, 1};
    const Vec2 from = centre - reach;
    const Vec2 to = centre + reach;
    // Clipping to the source keeps the lookup inside the ink map's grid; if nothing is left, the
    // answer is false.
    return ink_.hasInk(source_.within({static_cast<int>(from.x), static_cast<int>(from.y),
                                       static_cast<int>(to.x) + 1, static_cast<int>(to.y) + 1}));
}

} // namespace engine
