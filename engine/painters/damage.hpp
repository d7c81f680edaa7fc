#pragma once

#include "engine/painters/painter.hpp"

namespace engine {

/// The pixels of its clip that a patch may touch.
PixelBox reachOf(const Patch& patch);

/// Finds where a frame differs from the one before, which in most frames is a few small places.
class Damage {
public:
    /// Boxes that do not overlap, and outside of which these patches paint what the last ones did.
    std::vector<PixelBox> advanceTo(const std::vector<Patch>& backToFront, PixelSize window);
    /// The next frame will differ everywhere.
    void forget() { shown_.clear(); }

private:
    PixelSize window_;
    /// For each tile of the window, a hash of the patches that reach it.
    std::vector<std::uint64_t> shown_;
};

} // namespace engine
