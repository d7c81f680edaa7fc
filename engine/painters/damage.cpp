/*
 * Compares two frames tile by tile, using hashes of the patches that reach each tile from back to
 * front. Tiles whose hashes agree are left alone, and the others become repaints, joined along a
 * row where they can be treated alike. It also decides when a tile's unchanged back is worth
 * copying to the backdrop or restoring from it. That record is made before the copying happens, so
 * the caller must carry out every repaint of a frame before asking for the next.
 */
#include "engine/painters/damage.hpp"

#include "engine/painters/mapping.hpp"

#include <algorithm>
#include <bit>
#include <optional>
#include <utility>

namespace engine {
namespace {

constexpr PixelSize kTile{16, 32};

// Rounds up so that a partly covered tile counts: 100 pixels over tiles of 16 make 7.
int tilesOver(int length, int tileLength) {
    return (length + tileLength - 1) / tileLength;
}

PixelBox tileAt(int column, int row) {
    return {column * kTile.width, row * kTile.height, (column + 1) * kTile.width, (row + 1) * kTile.height};
}

// Depends on the order of the values, so two patches that swap places give another hash. The final
// 1 keeps zeros from leaving a zero hash unchanged.
std::uint64_t combined(std::uint64_t hash, std::uint64_t value) {
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    return std::rotl((hash ^ value) * kGoldenRatio, 29) + 1;
}

// Whatever affects a patch's pixels must be hashed here, or a change in it would stay unpainted.
std::uint64_t hashOf(const Patch& patch) {
    std::uint64_t hash = combined(0, patch.texture ? patch.texture->serial : 0);
    hash = combined(hash, std::bit_cast<std::uint32_t>(patch.colour));
    for (const Vec2 corner : patch.corners)
        hash = combined(hash, std::bit_cast<std::uint64_t>(corner));
    for (const PixelBox& box : {patch.clip, patch.source})
        for (const int side : {box.left, box.top, box.right, box.bottom})
            hash = combined(hash, side);
    return hash;
}

} // namespace

PixelBox reachOf(const Patch& patch) {
    const Rect bounds = boundsOf(patch.corners);
    const PixelBox& clip = patch.clip;
    return {firstPixelFrom(bounds.x, clip.left, clip.right), firstPixelFrom(bounds.y, clip.top, clip.bottom),
            firstPixelFrom(bounds.right(), clip.left, clip.right),
            firstPixelFrom(bounds.bottom(), clip.top, clip.bottom)};
}

// Only sets a flag. The next advanceTo() empties the record of the backdrop and repaints every
// tile.
void Damage::forget() {
    isFresh_ = true;
}

std::vector<Repaint> Damage::advanceTo(const std::vector<Patch>& backToFront, PixelSize window) {
    const int columns = tilesOver(window.width, kTile.width);
    const int rows = tilesOver(window.height, kTile.height);
    const auto tileCount = static_cast<std::size_t>(columns) * rows;
    // The exchange stands first so that the new size is stored whatever the second test says.
    if (std::exchange(window_, window) != window || shown_.size() != tileCount) {
        shown_.assign(tileCount, {});
        isFresh_ = true;
    }
    if (isFresh_)
        kept_.assign(tileCount, {});
    // The layers of the last frame stay until this one's are known; the vectors keep their room.
    std::swap(shown_, building_);
    shown_.resize(tileCount);
    layOut(backToFront, columns);
    const bool isFresh = std::exchange(isFresh_, false);

    const PixelBox whole{0, 0, window.width, window.height};
    std::vector<Repaint> repaints;
    for (std::size_t i = 0; i < tileCount; ++i) {
        const Layers& now = shown_[i];
        const Layers& before = building_[i];
        // Each hash covers all layers behind it, so comparing the last one and the count compares
        // the whole stack.
        if (!isFresh && now.whole() == before.whole() && now.hashes.size() == before.hashes.size())
            continue;
        Repaint repaint = isFresh ? Repaint{} : repaintOf(i, before, now, backToFront.size());
        repaint.box = whole.within(tileAt(static_cast<int>(i) % columns, static_cast<int>(i) / columns));
        // Tiles come in row order, so a left neighbour can only be the last repaint. Both must
        // share backdrop and split, because the joined box is painted in one go.
        Repaint* const last = repaints.empty() ? nullptr : &repaints.back();
        if (last && last->box.top == repaint.box.top && last->box.right == repaint.box.left &&
            last->backdrop == repaint.backdrop && last->split == repaint.split)
            last->box.right = repaint.box.right;
        else
            repaints.push_back(repaint);
    }
    return repaints;
}

void Damage::layOut(const std::vector<Patch>& backToFront, int columns) {
    for (Layers& layers : shown_) {
        layers.patches.clear();
        layers.hashes.clear();
    }
    for (std::size_t i = 0; i < backToFront.size(); ++i) {
        const Patch& patch = backToFront[i];
        const PixelBox reach = reachOf(patch);
        if (reach.isEmpty())
            continue;
        const std::uint64_t hash = hashOf(patch);
        // Most of the box around a turning wheel or fan is empty.
        const bool isTurned = patch.texture && patch.corners[0].y != patch.corners[1].y;
        const std::optional<Mapping> turned = isTurned ? std::optional(Mapping(patch)) : std::nullopt;
        // A reach from 20 to 50 touches columns 1 to 3. The reach must lie inside the window, as
        // these numbers index the tiles directly.
        for (int row = reach.top / kTile.height; row * kTile.height < reach.bottom; ++row)
            for (int column = reach.left / kTile.width; column * kTile.width < reach.right; ++column)
                if (!turned || turned->showsInk(tileAt(column, row))) {
                    Layers& layers = shown_[row * columns + column];
                    layers.hashes.push_back(combined(layers.whole(), hash));
                    layers.patches.push_back(i);
                }
    }
}

// Tries the stored backdrop first, then a new one from the layers that both frames share, and
// otherwise paints everything. With a sky and a ground behind a turning wheel, the first change
// keeps two layers and splits at the wheel; the next change restores them and paints from the
// wheel on.
Repaint Damage::repaintOf(std::size_t tile, const Layers& before, const Layers& now, std::size_t patchCount) {
    const auto splitAt = [&](std::size_t layer) {
        // When no layer lies above the backdrop, the split is past the last patch and nothing more
        // is painted.
        return layer < now.patches.size() ? now.patches[layer] : patchCount;
    };
    Kept& kept = kept_[tile];
    if (kept.count > 0 && kept.count <= now.hashes.size() && now.hashes[kept.count - 1] == kept.hash)
        return {.backdrop = Repaint::Backdrop::restored, .split = splitAt(kept.count)};
    // The first differing hash ends the shared back, since every hash after a changed patch takes
    // that change in.
    const auto [same, ignored] = std::ranges::mismatch(now.hashes, before.hashes);
    const auto unchanged = static_cast<std::size_t>(same - now.hashes.begin());
    if (unchanged == 0) {
        kept = {};
        return {};
    }
    kept = {unchanged, now.hashes[unchanged - 1]};
    return {.backdrop = Repaint::Backdrop::kept, .split = splitAt(unchanged)};
}

} // namespace engine
