/*
 * Paints one patch into a surface of 32-bit pixels, one row at a time. A patch without a texture
 * is filled from a row of its colour, while a picture is either copied straight or resampled, and
 * all of these end in the same step that overwrites or blends a row. The scratch row holds pixels
 * on their way there, so two threads must not share one. Snapping changes a patch's corners and
 * therefore has to come before anything is worked out from them.
 */
#include "engine/painters/brush.hpp"

#include "engine/painters/mapping.hpp"
#include "engine/sdl_ptr.hpp"

#include <limits>

namespace engine {
namespace {

/// A picture this close to its own size is copied pixel for pixel.
constexpr float kCopyTolerance = 0.51F;
/// The side of the squares of the window that are left out where the picture is transparent.
constexpr int kBlock = 16;

/// Calls `paintRow(pixels, x, y)` for each row of the pixels whose centres the outline covers.
void forEachRow(SDL_Surface& target, const Polygon& corners, const PixelBox& clip, const auto& paintRow) {
    const Rect bounds = boundsOf(corners);
    const int bottom = firstPixelFrom(bounds.bottom(), clip.top, clip.bottom);
    for (int y = firstPixelFrom(bounds.y, clip.top, clip.bottom); y < bottom; ++y) {
        const float centre = static_cast<float>(y) + 0.5F;
        // These extremes leave `enter` above `leave` when no edge crosses the row, so nothing is
        // painted.
        float enter = std::numeric_limits<float>::max();
        float leave = -enter;
        Vec2 from = corners.back();
        for (const Vec2 to : corners) {
            // Counting a corner on the centre line to one side only keeps two edges that meet
            // there from disagreeing. It also skips level edges, which would divide by zero below.
            // An edge from (0, 0) to (10, 20) meets row 4, whose centre is 4.5, at x = 2.25.
            if ((from.y <= centre) != (to.y <= centre)) {
                const float x = from.x + (to.x - from.x) * (centre - from.y) / (to.y - from.y);
                // The smallest and largest crossings bound the whole row only because the outline
                // is convex. Its winding does not matter.
                enter = std::min(enter, x);
                leave = std::max(leave, x);
            }
            from = to;
        }
        const int left = firstPixelFrom(enter, clip.left, clip.right);
        if (const int right = firstPixelFrom(leave, clip.left, clip.right); left < right)
            paintRow(rowOf(target, y, left, right), left, y);
    }
}

void lay(PixelRow row, const std::uint32_t* pixels, const Patch& patch) {
    if (patch.isOpaque())
        std::copy_n(pixels, row.size(), row.begin());
    else
        blend(row, pixels);
}

void fill(SDL_Surface& target, const Patch& patch, const PixelBox& clip, PixelRow scratch) {
    // One row of colour serves every line, since all its pixels are equal and no painted row is
    // wider than the clip.
    const PixelRow colour = scratch.first(clip.width());
    std::ranges::fill(colour, ~0U);
    tint(colour, patch.colour);
    forEachRow(target, patch.corners, clip, [&](PixelRow row, int, int) { lay(row, colour.data(), patch); });
}

// Keeps references to the patch, its texture and the surface, so it must not outlive them. The
// cast requires a texture that is a CpuTexture.
class PictureBrush {
public:
    PictureBrush(SDL_Surface& target, const Patch& patch, PixelRow scratch)
        : target_(target), patch_(patch), texture_(static_cast<const CpuTexture&>(*patch.texture)),
          mapping_(patch), scratch_(scratch) {}

    void paint(const PixelBox& clip) const {
        if (!mapping_.isThickEnough())
            return;
        if (texture_.isOpaque) {
            paintAll(clip);
            return;
        }
        for (int top = clip.top; top < clip.bottom; top += kBlock) {
            for (int left = clip.left; left < clip.right; left += kBlock) {
                const int first = left;
                // Neighbouring blocks with ink are joined into one strip. With ink in the blocks
                // at 0 and 16 but not at 32, the strip is 0 to 32 and the outer loop goes on at
                // 48, as 32 has been tested already.
                while (left < clip.right && mapping_.showsInk({left, top, left + kBlock, top + kBlock}))
                    left += kBlock;
                if (left > first)
                    paintAll(clip.within({first, top, left, top + kBlock}));
            }
        }
    }

private:
    void paintAll(const PixelBox& clip) const {
        if (mapping_.isOneToOne)
            copy(clip);
        else
            resample(clip);
    }

    void copy(const PixelBox& clip) const {
        const PixelBox& source = patch_.source;
        const int x = firstPixelFrom(mapping_.corner.x, -kLargestSide, kLargestSide);
        const int y = firstPixelFrom(mapping_.corner.y, -kLargestSide, kLargestSide);
        // The corners are not consulted here: a one-to-one picture covers exactly its source's
        // width and height from (x, y).
        const PixelBox box = clip.within({x, y, x + source.width(), y + source.height()});
        if (box.isEmpty())
            return;
        const Bitmap& bitmap = texture_.bitmap;
        for (int line = box.top; line < box.bottom; ++line) {
            const PixelRow row = rowOf(target_, line, box.left, box.right);
            // Window positions become bitmap positions by taking off the picture's corner and
            // adding the source's. With x = 100 and source.left = 5, window column 110 reads
            // bitmap column 15.
            const std::uint32_t* const pixels =
                &bitmap.pixels[(source.top + line - y) * bitmap.size.width + source.left + box.left - x];
            if (patch_.colour == kWhite) {
                lay(row, pixels, patch_);
            } else {
                // Tinting works in place, so it needs a copy to leave the shared texture
                // unchanged.
                std::copy_n(pixels, row.size(), scratch_.begin());
                layScratch(row);
            }
        }
    }

    void resample(const PixelBox& clip) const {
        forEachRow(target_, patch_.corners, clip, [&](PixelRow row, int x, int y) {
            sample(scratch_.first(row.size()), texture_.bitmap, patch_.source,
                   mapping_.at(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F), mapping_.across);
            layScratch(row);
        });
    }

    void layScratch(PixelRow row) const {
        if (patch_.colour != kWhite)
            tint(scratch_.first(row.size()), patch_.colour);
        lay(row, scratch_.data(), patch_);
    }

    SDL_Surface& target_;
    const Patch& patch_;
    const CpuTexture& texture_;
    Mapping mapping_;
    PixelRow scratch_;
};

} // namespace

CpuTexture::CpuTexture(Bitmap premultiplied) : bitmap(std::move(premultiplied)) {
    // The ink map is already built by now, from the pixels without this padding. For a 4 by 4
    // bitmap the last pixel is 15 and the one below and right of it would be 20, so 21 are needed.
    const std::size_t padded = bitmap.pixels.size() + bitmap.size.width + 1; // As sample() asks.
    bitmap.pixels.reserve(padded);
    bitmap.pixels.resize(padded);
}

// The pitch counts bytes and may include padding after each row, so the width cannot replace it.
// `right` is exclusive.
PixelRow rowOf(SDL_Surface& surface, int y, int left, int right) {
    auto* const row =
        static_cast<std::uint32_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch / kBytesPerPixel;
    return {row + left, row + right};
}

void snapToPixels(Patch& patch) {
    if (!patch.texture)
        return;
    Polygon& corners = patch.corners;
    const auto width = static_cast<float>(patch.source.width());
    const auto height = static_cast<float>(patch.source.height());
    const auto isSlight = [](Vec2 v) { return std::abs(v.x) + std::abs(v.y) < kCopyTolerance; };
    // Corner 1 ends the top edge and corner 3 the left one. A picture 64 wide shown from 10.3 to
    // 74.6 is off by 0.3 and snaps to 10, while a turned or mirrored one normally fails the test.
    if (isSlight(corners[1] - corners[0] - Vec2{width, 0}) &&
        isSlight(corners[3] - corners[0] - Vec2{0, height}))
        corners = cornersOf({std::round(corners[0].x), std::round(corners[0].y), width, height});
}

void paintPatch(SDL_Surface& target, const Patch& patch, const PixelBox& clip, PixelRow scratch) {
    if (patch.texture)
        PictureBrush(target, patch, scratch).paint(clip);
    else
        fill(target, patch, clip, scratch);
}

} // namespace engine
