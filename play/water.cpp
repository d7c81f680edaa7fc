/*
 * Swings three waves to and fro by adding an offset to their current x and flipping its sign each
 * time.
 */
#include "play/water.hpp"

#include <array>

namespace zumbar {
namespace {

constexpr std::array<float, 3> kFirstSwing{20, -10, 20};
// Longer than the swing itself, so each tween has ended before the next one reads x as its
// starting point.
constexpr Duration kSwingPeriod = 1100ms;
constexpr Duration kSwingTime = 1000ms;

} // namespace

void Water::init(std::vector<Handle<engine::DisplayObject>> waves) {
    waves_ = std::move(waves);
    // This check also keeps the index into kFirstSwing within range.
    if (waves_.size() == kFirstSwing.size())
        gameState_.waterWaves = scope_.every(kSwingPeriod, [this] { sway(); });
}

void Water::sway() {
    if (!waves_.front()) {
        clean();
        return;
    }
    for (std::size_t i = 0; i < waves_.size(); ++i)
        scope_.tween(waves_[i], {.time = kSwingTime,
                                 .easing = engine::Easing::inOutQuad,
                                 .x = waves_[i]->x() + direction_ * kFirstSwing[i]});
    direction_ = -direction_;
}

} // namespace zumbar
