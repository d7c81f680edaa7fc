#pragma once

#include "engine/painters/painter.hpp"

namespace engine {

/// The pixels of its clip that a patch may touch.
PixelBox reachOf(const Patch& patch);

/// A part of the window to paint again. Where what lies at the back stays as it was, a copy of it, the
/// backdrop, spares painting it again: mostly a sky and a ground behind something that turns or bobs.
struct Repaint {
    enum class Backdrop : std::uint8_t {
        unused,
        /// The box is copied from the backdrop, and only the patches from `split` on are painted.
        restored,
        /// The patches before `split` are painted, the box is copied to the backdrop, then the rest.
        kept,
    };

    PixelBox box;
    Backdrop backdrop = Backdrop::unused;
    /// An index of the frame's patches.
    std::size_t split = 0;
};

/// Finds where a frame differs from the one before, which in most frames is a few small places.
class Damage {
public:
    /// Repaints whose boxes do not overlap, and outside of which these patches paint what the last ones did.
    std::vector<Repaint> advanceTo(const std::vector<Patch>& backToFront, PixelSize window);
    /// The next frame will differ everywhere, and the backdrop is forgotten.
    void forget();

private:
    /// What reaches one tile of the window, back to front.
    struct Layers {
        std::vector<std::size_t> patches;
        /// After each patch, a hash of it and all those behind it.
        std::vector<std::uint64_t> hashes;

        std::uint64_t whole() const { return hashes.empty() ? 0 : hashes.back(); }
    };

    /// What the backdrop holds of one tile: its first `count` layers, whose hash is `hash`.
    struct Kept {
        std::size_t count = 0;
        std::uint64_t hash = 0;
    };

    /// Finds this frame's layers of every tile.
    void layOut(const std::vector<Patch>& backToFront, int columns);
    Repaint repaintOf(std::size_t tile, const Layers& before, const Layers& now, std::size_t patchCount);

    PixelSize window_;
    bool isFresh_ = true;
    /// For each tile of the window, what reaches it.
    std::vector<Layers> shown_;
    /// The last frame's, while a frame is worked out; then the room for the next one.
    std::vector<Layers> building_;
    std::vector<Kept> kept_;
};

} // namespace engine
