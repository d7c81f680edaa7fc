#include "engine/painters/damage.hpp"

#include "engine/painters/mapping.hpp"

#include <bit>
#include <optional>
#include <utility>

namespace engine {
namespace {

constexpr PixelSize kTile{16, 32};

int tilesOver(int length, int tileLength) {
    return (length + tileLength - 1) / tileLength;
}

PixelBox tileAt(int column, int row) {
    return {column * kTile.width, row * kTile.height, (column + 1) * kTile.width, (row + 1) * kTile.height};
}

std::uint64_t combined(std::uint64_t hash, std::uint64_t value) {
    constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
    return std::rotl((hash ^ value) * kGoldenRatio, 29) + 1;
}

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

std::vector<PixelBox> Damage::advanceTo(const std::vector<Patch>& backToFront, PixelSize window) {
    const int columns = tilesOver(window.width, kTile.width);
    const int rows = tilesOver(window.height, kTile.height);
    std::vector<std::uint64_t> tiles(static_cast<std::size_t>(columns) * rows);
    for (const Patch& patch : backToFront) {
        const PixelBox reach = reachOf(patch);
        if (reach.isEmpty())
            continue;
        const std::uint64_t hash = hashOf(patch);
        // Most of the box around a turning wheel or fan is empty.
        const bool isTurned = patch.texture && patch.corners[0].y != patch.corners[1].y;
        const std::optional<Mapping> turned = isTurned ? std::optional(Mapping(patch)) : std::nullopt;
        for (int row = reach.top / kTile.height; row * kTile.height < reach.bottom; ++row)
            for (int column = reach.left / kTile.width; column * kTile.width < reach.right; ++column)
                if (!turned || turned->showsInk(tileAt(column, row)))
                    tiles[row * columns + column] = combined(tiles[row * columns + column], hash);
    }

    const PixelBox whole{0, 0, window.width, window.height};
    const std::vector<std::uint64_t> before = std::exchange(shown_, tiles);
    if (std::exchange(window_, window) != window || before.empty())
        return {whole};

    std::vector<PixelBox> boxes;
    for (int i = 0; i < columns * rows; ++i) {
        if (tiles[i] == before[i])
            continue;
        const PixelBox tile = whole.within(tileAt(i % columns, i / columns));
        if (!boxes.empty() && boxes.back().top == tile.top && boxes.back().right == tile.left)
            boxes.back().right = tile.right;
        else
            boxes.push_back(tile);
    }
    return boxes;
}

} // namespace engine
