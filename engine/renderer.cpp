/*
 * Collects a frame as a list of patches in window pixels and hands them to a painter in one go.
 * Between beginFrame, which sets the scale and the clip that later calls rely on, and the call
 * that ends the frame, each drawing call converts its corners and appends to the list, back to
 * front. Ending the frame cuts away rows that nearer patches hide, then empties the list. Textures
 * are made at a picture's first use and kept until the picture is gone.
 */
#include "engine/renderer.hpp"

#include "engine/painters/pixel_rows.hpp"
#include "engine/sdl_ptr.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

bool hasGraphicsCard() {
    // The first card of the open drivers, of Nvidia's own, and of WSL.
    return std::ranges::any_of(std::array{"/dev/dri/renderD128", "/dev/nvidiactl", "/dev/dxg"},
                               [](const char* device) {
                                   // With an error code, a path that cannot be examined counts as
                                   // absent instead of throwing.
                                   std::error_code unreadable;
                                   return std::filesystem::exists(device, unreadable);
                               });
}

// Asking OpenGL whether it is emulated would load the emulator, which is slow to start and large.
std::unique_ptr<Painter> painterFor(SDL_Window* window) {
    // Null when nobody has set the hint; only then do the device files decide.
    const char* const asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool wantsGpu = asked ? std::string_view(asked) != "software" : hasGraphicsCard();
    std::unique_ptr<Painter> painter = wantsGpu ? makeGpuPainter(window) : nullptr;
    // A GPU painter that could not be made also ends up here, on the CPU.
    return painter ? std::move(painter) : makeCpuPainter(window);
}

Colour faded(Colour colour, const Transform& transform) {
    // An alpha of 200 under a transform alpha of 0.5 becomes 100. The clamp keeps the product
    // within what eight bits hold.
    colour.alpha = static_cast<std::uint8_t>(
        std::lround(static_cast<float>(colour.alpha) * std::clamp(transform.alpha, 0.0F, 1.0F)));
    return colour;
}

/// Steps too fine to see, which spare what drifts or turns slowly from being repainted in every frame.
Transform inSteps(Transform transform, Vec2 pixelsPerUnit) {
    constexpr float kStepsPerDegree = 4;
    // At 4 steps to a degree, 10.2 becomes 40.8, is rounded to 41 and comes back as 10.25. Offsets
    // land on whole window pixels in the same way.
    const auto stepped = [](float value, float stepsPerUnit) {
        return std::round(value * stepsPerUnit) / stepsPerUnit;
    };
    transform.offset = {stepped(transform.offset.x, pixelsPerUnit.x),
                        stepped(transform.offset.y, pixelsPerUnit.y)};
    transform.rotation = stepped(transform.rotation, kStepsPerDegree);
    return transform;
}

// Rounds the edges and not the width, so rectangles that share an edge still share it in pixels.
// What lies wholly outside `within` collapses to an empty box.
PixelBox toPixels(const Rect& rect, Vec2 scale, PixelSize within) {
    const auto nearest = [](float at, int most) {
        return std::clamp(static_cast<int>(std::lround(at)), 0, most);
    };
    return {nearest(rect.x * scale.x, within.width), nearest(rect.y * scale.y, within.height),
            nearest(rect.right() * scale.x, within.width), nearest(rect.bottom() * scale.y, within.height)};
}

/// The rows that the patch hides from one side of the window to the other, if any.
std::optional<PixelBox> rowsHiddenBy(const Patch& patch, PixelSize window) {
    const Polygon& corners = patch.corners;
    // Only an opaque, upright rectangle qualifies, its corners listed in order around it. Turned,
    // rounded or translucent patches may let something show through.
    if (!patch.isOpaque() || corners.size() != 4 || corners[0].y != corners[1].y ||
        corners[2].y != corners[3].y || corners[0].x != corners[3].x || corners[1].x != corners[2].x)
        return std::nullopt;
    const Rect bounds = boundsOf(corners);
    const PixelBox& clip = patch.clip;
    if (bounds.x > 0 || bounds.right() < static_cast<float>(window.width) || clip.width() < window.width)
        return std::nullopt;
    // Rounded inwards, as a row that is only partly covered still shows what is behind: from 10.3
    // to 20.7 only the rows from 11 up to 20 count.
    return PixelBox{0, static_cast<int>(std::ceil(std::max(bounds.y, static_cast<float>(clip.top)))),
                    window.width,
                    static_cast<int>(std::min(bounds.bottom(), static_cast<float>(clip.bottom)))};
}

/// Spares the painter what lies behind a sky or a sea, the black that a frame begins with above all.
void cutHiddenRows(std::vector<Patch>& backToFront, PixelSize window) {
    // The rows from `top` up to `bottom` are those not yet hidden by the patches visited so far,
    // going from front to back.
    int top = 0;
    int bottom = window.height;
    // NOLINTNEXTLINE(modernize-loop-convert): clang 14 cannot compile this library's reverse view.
    for (auto patch = backToFront.rbegin(); patch != backToFront.rend(); ++patch) {
        patch->clip.top = std::max(patch->clip.top, top);
        patch->clip.bottom = std::min(patch->clip.bottom, bottom);
        // One band is all that is tracked, so hidden rows count only if they reach its edge. In a
        // window 600 high, a sea over 300 to 600 lowers `bottom` to 300, a sky over 0 to 300 then
        // raises `top` to 300, and the black behind them is left with no rows and is erased.
        if (const std::optional<PixelBox> hidden = rowsHiddenBy(*patch, window)) {
            if (hidden->top <= top)
                top = std::max(top, hidden->bottom);
            else if (hidden->bottom >= bottom)
                bottom = std::min(bottom, hidden->top);
        }
    }
    std::erase_if(backToFront, [](const Patch& patch) { return patch.clip.isEmpty(); });
}

} // namespace

Renderer::Renderer(SDL_Window* window) : painter_(painterFor(window)) {}

Renderer::Renderer(PixelSize offscreenSize, int helpers) : painter_(makeCpuPainter(offscreenSize, helpers)) {}

bool Renderer::prepare(const PicturePtr& picture) {
    forgetUnusedPictures();
    return textureOf(picture) != nullptr;
}

// The frame size and scale must be set before setClip, which converts with them, and the clip
// before the first patch, which copies it. 1280 pixels across 640 units give a scale of 2. Neither
// side of `contentSize` may be zero.
void Renderer::beginFrame(Size contentSize) {
    patches_.clear();
    forgetUnusedPictures();
    frameSize_ = outputSize();
    scale_ = {static_cast<float>(frameSize_.width) / contentSize.width,
              static_cast<float>(frameSize_.height) / contentSize.height};
    setClip(std::nullopt);
    const Size window{static_cast<float>(frameSize_.width), static_cast<float>(frameSize_.height)};
    // These corners are in window pixels already, so they bypass `placed`.
    patches_.push_back({cornersOf({0, 0, window.width, window.height}), kBlack, clip_});
}

void Renderer::drawPicture(const PicturePtr& picture, const Rect& source, const Rect& target,
                           const Transform& transform, Colour tint) {
    // Decodes and uploads the picture here if `prepare` has not done so.
    if (!picture || !textureOf(picture))
        return;
    const Size whole = picture->size();
    // Worked out for each axis from the real pixel count, to turn the source rectangle into pixels
    // of the bitmap.
    const Vec2 density{static_cast<float>(picture->pixels.width) / whole.width,
                       static_cast<float>(picture->pixels.height) / whole.height};
    const PixelBox from = toPixels(source, density, picture->pixels);
    // A painter that repaints only changes gains from small movements that round to the same
    // place; others get the exact transform.
    const Transform drawn = painter_->paintsOnlyChanges() ? inSteps(transform, scale_) : transform;
    if (from.width() > 0 && from.height() > 0)
        add({placed(cornersOf(target), drawn), faded(tint, transform), clip_, textureOf(picture), from});
}

void Renderer::fillConvex(const Polygon& corners, const Transform& transform, Colour colour) {
    add({placed(corners, transform), faded(colour, transform), clip_});
}

// Turns each edge into a quad one window pixel thick, whatever the scale, because the corners are
// placed first.
void Renderer::strokeClosed(const Polygon& corners, const Transform& transform, Colour colour) {
    const Polygon points = placed(corners, transform);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 from = points[i];
        // The remainder joins the last point to the first.
        const Vec2 to = points[(i + 1) % points.size()];
        // Thickens across the edge's longer direction: from {0, 0} to {10, 3} the quad reaches
        // half a pixel up and down, with corners {0, -0.5}, {10, 2.5}, {10, 3.5} and {0, 0.5}.
        const Vec2 half = std::abs(to.x - from.x) > std::abs(to.y - from.y) ? Vec2{0, 0.5F} : Vec2{0.5F, 0};
        add({{from - half, to - half, to + half, from + half}, faded(colour, transform), clip_});
    }
}

// Affects only patches added later, as each carries its own copy of the clip.
void Renderer::setClip(std::optional<Rect> area) {
    clip_ = area ? toPixels(*area, scale_, frameSize_) : PixelBox{0, 0, frameSize_.width, frameSize_.height};
}

void Renderer::finish() {
    paint();
    // Reading a pixel back forces the painter to complete its work; the pixel itself is dropped.
    painter_->read({0, 0, 1, 1});
}

void Renderer::present() {
    paint();
    painter_->present();
}

Bitmap Renderer::capture() {
    paint();
    const PixelSize size = outputSize();
    return painter_->read({0, 0, size.width, size.height});
}

bool Renderer::savePng(const std::filesystem::path& path) {
    // The surface borrows these pixels, so the bitmap has to be declared first and outlive it.
    Bitmap bitmap = capture();
    const SdlPtr<SDL_Surface> surface = surfaceOver(bitmap, SDL_PIXELFORMAT_RGB888);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

const std::shared_ptr<Texture>& Renderer::textureOf(const PicturePtr& picture) {
    // The entry stays even if fetching or uploading fails, so a broken picture is tried once and
    // then keeps giving null until it is forgotten.
    const auto [entry, isNew] = textures_.try_emplace(picture);
    std::shared_ptr<Texture>& texture = entry->second;
    if (std::optional<Bitmap> bitmap = isNew ? picture->fetch() : std::nullopt) {
        // Filtering straight alpha would mix in the colour of transparent pixels, as a dark fringe.
        const bool isOpaque = premultiply(bitmap->pixels);
        texture = painter_->upload(std::move(*bitmap));
        if (texture) {
            texture->serial = ++texturesMade_;
            texture->isOpaque = isOpaque;
        }
    }
    return texture;
}

void Renderer::forgetUnusedPictures() {
    // The keys are weak and do not keep pictures alive. They are ordered by owner, so an expired
    // key still sorts where it was.
    std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); });
}

// Goes from the object's units through the transform to content units, then by the scale to window
// pixels.
Polygon Renderer::placed(Polygon corners, const Transform& transform) const {
    for (Vec2& corner : corners) {
        const Vec2 point = transform.apply(corner);
        corner = {point.x * scale_.x, point.y * scale_.y};
    }
    return corners;
}

void Renderer::add(Patch patch) {
    if (patch.colour.alpha > 0)
        patches_.push_back(std::move(patch));
}

void Renderer::paint() {
    // Nothing is pending if the frame was already painted, for example by a capture before
    // `present`.
    if (patches_.empty())
        return;
    cutHiddenRows(patches_, frameSize_);
    // Leaves the list empty, so that no patch is painted twice.
    painter_->paint(std::exchange(patches_, {}));
}

} // namespace engine
