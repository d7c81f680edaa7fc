#include "engine/renderer.hpp"

#include "engine/sdl_ptr.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

namespace engine {
namespace {

constexpr std::uint32_t kAlphaMask = 0xFF000000;
constexpr int kBytesPerPixel = 4;

struct Texture {
    std::weak_ptr<const Picture> picture;
    SdlPtr<SDL_Texture> texture;
    bool isOpaque = false;
};

// Filtering mixes in the colour of transparent neighbours, which shows as a dark fringe unless they
// take the colour of the edge.
void bleedEdges(Bitmap& bitmap) {
    const int width = bitmap.size.width;
    const auto count = static_cast<int>(bitmap.pixels.size());
    std::uint32_t* const pixels = bitmap.pixels.data();
    for (int i = 0; i < count; ++i) {
        if ((pixels[i] & kAlphaMask) != 0)
            continue;
        for (const int neighbour : {i - 1, i + 1, i - width, i + width, i - width - 1, i - width + 1,
                                    i + width - 1, i + width + 1}) {
            if (neighbour >= 0 && neighbour < count && (pixels[neighbour] & kAlphaMask) != 0 &&
                std::abs(neighbour % width - i % width) <= 1) {
                pixels[i] = pixels[neighbour] & ~kAlphaMask;
                break;
            }
        }
    }
}

std::uint8_t faded(std::uint8_t alpha, const Transform& transform) {
    return static_cast<std::uint8_t>(
        std::lround(static_cast<float>(alpha) * std::clamp(transform.alpha, 0.0F, 1.0F)));
}

SDL_Rect toPixels(const Rect& rect, Vec2 scale) {
    const auto left = static_cast<int>(std::lround(rect.x * scale.x));
    const auto top = static_cast<int>(std::lround(rect.y * scale.y));
    return {left, top, static_cast<int>(std::lround(rect.right() * scale.x)) - left,
            static_cast<int>(std::lround(rect.bottom() * scale.y)) - top};
}

} // namespace

struct Renderer::Backend {
    SdlPtr<SDL_Surface> offscreen;
    SdlPtr<SDL_Renderer> renderer;
    std::unordered_map<const Picture*, Texture> textures;
    bool isSoftware = false;
    float pixelsPerUnit = 1;

    void adopt(SDL_Renderer* made) {
        renderer.reset(made);
        SDL_RendererInfo info;
        if (!renderer || SDL_GetRendererInfo(made, &info) != 0)
            throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
        isSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        SDL_SetRenderDrawBlendMode(made, SDL_BLENDMODE_BLEND);
    }

    const Texture& textureOf(const PicturePtr& picture) {
        Texture& entry = textures[picture.get()];
        if (!entry.picture.expired())
            return entry;
        entry = {.picture = picture};
        std::optional<Bitmap> bitmap = picture->fetch();
        if (!bitmap)
            return entry;
        entry.isOpaque =
            std::ranges::all_of(bitmap->pixels, [](std::uint32_t pixel) { return pixel >= kAlphaMask; });
        if (!entry.isOpaque)
            bleedEdges(*bitmap);
        entry.texture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_STATIC, bitmap->size.width,
                                              bitmap->size.height));
        SDL_UpdateTexture(entry.texture.get(), nullptr, bitmap->pixels.data(),
                          bitmap->size.width * kBytesPerPixel);
        SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
        return entry;
    }

    SDL_FPoint place(Vec2 local, const Transform& transform) const {
        const Vec2 point = transform.apply(local) * pixelsPerUnit;
        return {point.x, point.y};
    }
};

Renderer::Renderer(SDL_Window* window) : backend_(std::make_unique<Backend>()) {
    backend_->adopt(SDL_CreateRenderer(window, -1, 0));
}

Renderer::Renderer(PixelSize offscreenSize) : backend_(std::make_unique<Backend>()) {
    backend_->offscreen.reset(SDL_CreateRGBSurfaceWithFormat(0, offscreenSize.width, offscreenSize.height, 32,
                                                             SDL_PIXELFORMAT_RGB888));
    backend_->adopt(backend_->offscreen ? SDL_CreateSoftwareRenderer(backend_->offscreen.get()) : nullptr);
}

Renderer::~Renderer() = default;

PixelSize Renderer::outputSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(backend_->renderer.get(), &size.width, &size.height);
    return size;
}

float Renderer::pixelsPerUnit() const {
    return backend_->pixelsPerUnit;
}

bool Renderer::prepare(const PicturePtr& picture) {
    return backend_->textureOf(picture).texture != nullptr;
}

void Renderer::beginFrame(Size contentSize) {
    std::erase_if(backend_->textures, [](const auto& entry) { return entry.second.picture.expired(); });

    // Things are placed at one scale, so that they turn without shear; SDL stretches the rest.
    const PixelSize output = outputSize();
    backend_->pixelsPerUnit = static_cast<float>(output.width) / contentSize.width;
    SDL_Renderer* const renderer = backend_->renderer.get();
    SDL_RenderSetScale(renderer, 1,
                       static_cast<float>(output.height) / contentSize.height / backend_->pixelsPerUnit);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
}

void Renderer::drawPicture(const PicturePtr& picture, const Rect& source, const Rect& target,
                           const Transform& transform, Colour tint) {
    if (!picture)
        return;
    const Texture& entry = backend_->textureOf(picture);
    SDL_Texture* const texture = entry.texture.get();
    if (!texture)
        return;
    const std::uint8_t alpha = faded(tint.alpha, transform);
    SDL_SetTextureColorMod(texture, tint.red, tint.green, tint.blue);
    SDL_SetTextureAlphaMod(texture, alpha);
    const bool covers = entry.isOpaque && alpha == SDL_ALPHA_OPAQUE && transform.rotation == 0;
    SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);

    const Size whole = picture->size();
    const SDL_Rect from = toPixels(source, {static_cast<float>(picture->pixels.width) / whole.width,
                                            static_cast<float>(picture->pixels.height) / whole.height});
    const SDL_FPoint centre = backend_->place(target.centre(), transform);
    const float width = std::abs(target.width * transform.scale.x) * backend_->pixelsPerUnit;
    const float height = std::abs(target.height * transform.scale.y) * backend_->pixelsPerUnit;
    SDL_FRect to{centre.x - width / 2, centre.y - height / 2, width, height};
    if (backend_->isSoftware) // It would cut the fractions off instead.
        to = {std::round(to.x), std::round(to.y), std::round(to.w), std::round(to.h)};
    const int flip =
        (transform.scale.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (transform.scale.y < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(backend_->renderer.get(), texture, &from, &to, transform.rotation, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

void Renderer::fillConvex(const Polygon& corners, const Transform& transform, Colour colour) {
    const SDL_Color fill{colour.red, colour.green, colour.blue, faded(colour.alpha, transform)};
    if (fill.a == 0)
        return;
    std::vector<SDL_Vertex> triangles;
    for (std::size_t i = 2; i < corners.size(); ++i)
        for (const Vec2 corner : {corners[0], corners[i - 1], corners[i]})
            triangles.push_back({backend_->place(corner, transform), fill, {}});
    SDL_RenderGeometry(backend_->renderer.get(), nullptr, triangles.data(),
                       static_cast<int>(triangles.size()), nullptr, 0);
}

void Renderer::strokeClosed(const Polygon& corners, const Transform& transform, Colour colour) {
    std::vector<SDL_FPoint> points;
    for (std::size_t i = 0; !corners.empty() && i <= corners.size(); ++i)
        points.push_back(backend_->place(corners[i % corners.size()], transform));
    SDL_SetRenderDrawColor(backend_->renderer.get(), colour.red, colour.green, colour.blue,
                           faded(colour.alpha, transform));
    SDL_RenderDrawLinesF(backend_->renderer.get(), points.data(), static_cast<int>(points.size()));
}

void Renderer::setClip(std::optional<Rect> area) {
    const SDL_Rect clip = toPixels(area.value_or(Rect{}), {backend_->pixelsPerUnit, backend_->pixelsPerUnit});
    SDL_RenderSetClipRect(backend_->renderer.get(), area ? &clip : nullptr);
}

void Renderer::present() {
    SDL_RenderPresent(backend_->renderer.get());
}

Bitmap Renderer::capture() {
    Bitmap bitmap{.size = outputSize()};
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.size.width) *
                         static_cast<std::size_t>(bitmap.size.height));
    SDL_RenderReadPixels(backend_->renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                         bitmap.size.width * kBytesPerPixel);
    return bitmap;
}

bool Renderer::savePng(const std::filesystem::path& path) {
    Bitmap bitmap = capture();
    const SdlPtr<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.size.width, bitmap.size.height, 32,
                                           bitmap.size.width * kBytesPerPixel, SDL_PIXELFORMAT_RGB888));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
