#include "engine/painters/brush.hpp"

#include "engine/sdl_ptr.hpp"

#include <limits>

namespace engine {
namespace {

/// A picture this close to its own size is copied pixel for pixel.
constexpr float kCopyTolerance = 0.51F;

/// Calls `paintRow(pixels, x, y)` for each row of the pixels whose centres the outline covers.
void forEachRow(SDL_Surface& target, const Polygon& corners, const PixelBox& clip, const auto& paintRow) {
    const Rect bounds = boundsOf(corners);
    const int bottom = firstPixelFrom(bounds.bottom(), clip.top, clip.bottom);
    for (int y = firstPixelFrom(bounds.y, clip.top, clip.bottom); y < bottom; ++y) {
        const float centre = static_cast<float>(y) + 0.5F;
        float enter = std::numeric_limits<float>::max();
        float leave = -enter;
        Vec2 from = corners.back();
        for (const Vec2 to : corners) {
            if ((from.y <= centre) != (to.y <= centre)) {
                const float x = from.x + (to.x - from.x) * (centre - from.y) / (to.y - from.y);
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

class Brush {
public:
    Brush(SDL_Surface& target, const Patch& patch, const PixelBox& clip, PixelRow scratch)
        : target_(target), patch_(patch), clip_(clip), scratch_(scratch) {}

    void paint() const {
        if (!patch_.texture)
            fill();
        else if (isAtOwnSize())
            copy();
        else
            resample();
    }

private:
    const Bitmap& bitmap() const { return static_cast<const CpuTexture&>(*patch_.texture).bitmap; }
    Vec2 topEdge() const { return patch_.corners[1] - patch_.corners[0]; }
    Vec2 leftEdge() const { return patch_.corners[3] - patch_.corners[0]; }
    Size sourceSize() const {
        return {static_cast<float>(patch_.source.width()), static_cast<float>(patch_.source.height())};
    }
    bool isTinted() const { return patch_.colour != kWhite; }

    bool isAtOwnSize() const {
        const auto isNear = [](Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y) < kCopyTolerance; };
        return isNear(topEdge(), {sourceSize().width, 0}) && isNear(leftEdge(), {0, sourceSize().height});
    }

    void lay(PixelRow row, const std::uint32_t* pixels) const {
        if (patch_.isOpaque())
            std::copy_n(pixels, row.size(), row.begin());
        else
            blend(row, pixels);
    }

    void layScratch(PixelRow row) const {
        if (isTinted())
            tint(scratch_.first(row.size()), patch_.colour);
        lay(row, scratch_.data());
    }

    void fill() const {
        std::ranges::fill(scratch_, ~0U);
        tint(scratch_, patch_.colour);
        forEachRow(target_, patch_.corners, clip_,
                   [this](PixelRow row, int, int) { lay(row, scratch_.data()); });
    }

    void copy() const {
        const PixelBox& source = patch_.source;
        const int x = firstPixelFrom(patch_.corners[0].x, -kLargestSide, kLargestSide);
        const int y = firstPixelFrom(patch_.corners[0].y, -kLargestSide, kLargestSide);
        const PixelBox box = clip_.within({x, y, x + source.width(), y + source.height()});
        if (box.isEmpty())
            return;
        for (int line = box.top; line < box.bottom; ++line) {
            const PixelRow row = rowOf(target_, line, box.left, box.right);
            const std::uint32_t* const pixels =
                &bitmap().pixels[(source.top + line - y) * bitmap().size.width + source.left + box.left - x];
            if (isTinted()) {
                std::copy_n(pixels, row.size(), scratch_.begin());
                layScratch(row);
            } else {
                lay(row, pixels);
            }
        }
    }

    void resample() const {
        const Vec2 top = topEdge();
        const Vec2 side = leftEdge();
        const auto [width, height] = sourceSize();
        const float area = top.x * side.y - top.y * side.x;
        // How far through the picture a step of one pixel in the window leads.
        const Vec2 across = Vec2{side.y * width, -top.y * height} * (1 / area);
        const Vec2 down = Vec2{-side.x * width, top.x * height} * (1 / area);
        const bool isThickEnough = std::hypot(across.x, across.y) + std::hypot(down.x, down.y) < kLargestSide;
        if (!isThickEnough)
            return;
        const Vec2 corner{static_cast<float>(patch_.source.left), static_cast<float>(patch_.source.top)};
        forEachRow(target_, patch_.corners, clip_, [&](PixelRow row, int x, int y) {
            const Vec2 at =
                Vec2{static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F} - patch_.corners[0];
            sample(scratch_.first(row.size()), bitmap(), patch_.source, corner + across * at.x + down * at.y,
                   across);
            layScratch(row);
        });
    }

    SDL_Surface& target_;
    const Patch& patch_;
    PixelBox clip_;
    PixelRow scratch_;
};

} // namespace

CpuTexture::CpuTexture(Bitmap premultiplied) : bitmap(std::move(premultiplied)) {
    const std::size_t padded = bitmap.pixels.size() + bitmap.size.width + 1; // As sample() asks.
    bitmap.pixels.reserve(padded);
    bitmap.pixels.resize(padded);
}

PixelRow rowOf(SDL_Surface& surface, int y, int left, int right) {
    auto* const row =
        static_cast<std::uint32_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch / kBytesPerPixel;
    return {row + left, row + right};
}

void paintPatch(SDL_Surface& target, const Patch& patch, const PixelBox& clip, PixelRow scratch) {
    Brush(target, patch, clip, scratch.first(clip.width())).paint();
}

} // namespace engine
