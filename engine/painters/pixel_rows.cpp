/*
 * Works on rows of 32-bit pixels with alpha in the top byte, two channels to a multiplication.
 * Straight colours are premultiplied first; sampling then fills a row from a bitmap, tinting
 * recolours it, and blending lays it over another row. Loops run in whole groups of lanes where
 * they can, which is why sampling may write past the row's end and blending treats its last group
 * specially.
 */
#include "engine/painters/pixel_rows.hpp"

#include <algorithm>
#include <array>
#include <cstring>

// These loops are written for the compiler to vectorise; this lets it use what the player's processor has.
#ifdef __x86_64__
#define VECTORISED [[gnu::target_clones("arch=x86-64-v4", "avx2", "default")]]
#else
#define VECTORISED
#endif

namespace engine {
namespace {

constexpr std::uint32_t kAlpha = 0xFF000000;
/// Two channels with room for a product in each, so that one multiplication does both.
constexpr std::uint32_t kRedAndBlue = 0x00FF00FF;
constexpr std::uint32_t kHalves = 0x00800080;
constexpr int kFractionBits = 16;
// Must be a multiple of kLanes, or rounding a count up to whole lanes could overrun the arrays.
constexpr std::size_t kBatch = 64;

/// Every channel times `factor` / 255, rounded.
inline std::uint32_t scaled(std::uint32_t pixel, std::uint32_t factor) {
    const auto pair = [factor](std::uint32_t channels) {
        const std::uint32_t product = (channels & kRedAndBlue) * factor + kHalves;
        // Adding the product's own high byte turns division by 256 into division by 255: 255 * 128
        // plus the half is 32768, and 128 more makes 32896, whose high byte is 128.
        return (product + (product >> 8 & kRedAndBlue)) & ~kRedAndBlue;
    };
    return pair(pixel) >> 8 | pair(pixel >> 8);
}

inline std::uint32_t blended(std::uint32_t over, std::uint32_t under) {
    // No channel can carry into the next while `over` is premultiplied: it is at most alpha, and
    // the scaled part at most 255 - alpha.
    return over + scaled(under, ~over >> 24);
}

/// `weight` / 256 of the way from one pixel to the other.
inline std::uint32_t mixed(std::uint32_t from, std::uint32_t to, std::uint32_t weight) {
    const auto pair = [weight](std::uint32_t a, std::uint32_t b) {
        a &= kRedAndBlue;
        // A negative difference may borrow from the channel above, but adding `a` back cancels it.
        // From 200 to 100 at weight 64: 51200 - 6400 + 128 = 44928, or 175.
        return ((a << 8) + ((b & kRedAndBlue) - a) * weight + kHalves) & ~kRedAndBlue;
    };
    return pair(from, to) >> 8 | pair(from >> 8, to >> 8);
}

inline int toFixed(float value) {
    return static_cast<int>(value * (1 << kFractionBits));
}

} // namespace

VECTORISED bool premultiply(PixelRow pixels) {
    std::uint32_t common = kAlpha;
    for (std::uint32_t& pixel : pixels) {
        common &= pixel;
        // With alpha set to 255 first, scaling leaves the old alpha in its place.
        pixel = scaled(pixel | kAlpha, pixel >> 24);
    }
    return common == kAlpha;
}

VECTORISED void tint(PixelRow pixels, Colour colour) {
    for (std::uint32_t& pixel : pixels) {
        const auto channel = [&pixel](int shift, std::uint32_t factor) {
            // Adding one lets 255 keep a channel exactly and 0 still clear it, without a division
            // by 255.
            return (pixel >> shift & 0xFF) * (factor + 1) >> 8 << shift;
        };
        pixel = scaled((pixel & kAlpha) | channel(16, colour.red) | channel(8, colour.green) |
                           channel(0, colour.blue),
                       colour.alpha);
    }
}

VECTORISED void blend(PixelRow row, const std::uint32_t* __restrict over) {
    std::uint32_t* __restrict const under = row.data();
    const auto count = static_cast<int>(row.size());
    const int whole = count / kLanes * kLanes;
    for (int i = 0; i < whole; ++i)
        under[i] = blended(over[i], under[i]);
    if (whole == count)
        return;
    // A full group that ended at the row's end would begin before its start.
    if (whole == 0) {
        for (int i = 0; i < count; ++i)
            under[i] = blended(over[i], under[i]);
        return;
    }
    // Rows are short, and ending them a pixel at a time would take longer than all the rest.
    const int last = count - kLanes;
#pragma GCC unroll 1
    // The last group overlaps pixels already blended, and a zero laid over those leaves them as
    // they are. Of 20 pixels, this covers 4 to 19 but changes only 16 to 19.
    for (int i = 0; i < kLanes; ++i)
        under[last + i] = blended(over[last + i] & (last + i >= whole ? ~0U : 0), under[last + i]);
}

VECTORISED void sample(PixelRow row, const Bitmap& bitmap, const PixelBox& area, Vec2 start, Vec2 step) {
    const int width = bitmap.size.width;
    const int left = area.left << kFractionBits;
    // Clamped to the last pixel, a coordinate has no fraction, so the neighbour outside the area
    // is fetched but weighs nothing.
    const int right = (area.right - 1) << kFractionBits;
    const int top = area.top << kFractionBits;
    const int bottom = (area.bottom - 1) << kFractionBits;
    // The steps are truncated, but the error cannot build up beyond a batch, since each batch
    // starts afresh from the floats.
    const int stepX = toFixed(step.x);
    const int stepY = toFixed(step.y);

    // Only the fetching cannot be vectorised, so it has a loop to itself.
    std::array<int, kBatch> index;
    std::array<std::uint32_t, kBatch> across, down;
    std::array<std::uint32_t, 2 * kBatch> upper, lower;
    for (std::size_t done = 0; done < row.size(); done += kBatch) {
        const std::size_t count = std::min(kBatch, (row.size() - done + kLanes - 1) / kLanes * kLanes);
        // A pixel's colour lies at its centre.
        const int firstX = toFixed(start.x + step.x * static_cast<float>(done) - 0.5F);
        const int firstY = toFixed(start.y + step.y * static_cast<float>(done) - 0.5F);
        for (int i = 0; i < static_cast<int>(count); ++i) {
            const int x = std::min(std::max(firstX + i * stepX, left), right);
            const int y = std::min(std::max(firstY + i * stepY, top), bottom);
            index[i] = (y >> kFractionBits) * width + (x >> kFractionBits);
            // The fraction's upper eight bits are the weight: 1.5 is 0x18000, which gives 128.
            across[i] = x >> 8 & 0xFF;
            down[i] = y >> 8 & 0xFF;
        }
        const std::uint32_t* const pixels = bitmap.pixels.data();
        for (std::size_t i = 0; i < count; ++i) {
            std::memcpy(&upper[2 * i], pixels + index[i], 2 * sizeof *pixels);
            std::memcpy(&lower[2 * i], pixels + index[i] + width, 2 * sizeof *pixels);
        }
        for (std::size_t i = 0; i < count; ++i)
            row.data()[done + i] = mixed(mixed(upper[2 * i], upper[2 * i + 1], across[i]),
                                         mixed(lower[2 * i], lower[2 * i + 1], across[i]), down[i]);
    }
}

} // namespace engine
