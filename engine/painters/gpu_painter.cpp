/*
 * Draws patches through an SDL renderer as textured or plain triangles. Each patch sets its own
 * blend mode and clip before its triangles are sent, and patches go out back to front because
 * later ones cover earlier ones. Colours and pictures are both premultiplied by alpha, which the
 * shared blend mode relies on. Textures belong to the renderer that made them and cannot be drawn
 * by another.
 */
#include "engine/painters/painter.hpp"
#include "engine/sdl_ptr.hpp"

namespace engine {
namespace {

struct GpuTexture : Texture {
    SdlPtr<SDL_Texture> handle;
    PixelSize size;
};

SDL_Rect toSdl(const PixelBox& box) {
    return {box.left, box.top, box.width(), box.height()};
}

// Splits the outline into a fan around corner 0, which fits convex outlines only. Four corners
// give the triangles 0, 1, 2 and 0, 2, 3, and fewer than three give none.
std::vector<SDL_Vertex> trianglesOf(const Patch& patch, const GpuTexture* texture) {
    const Colour colour = patch.colour;
    // The blend mode adds source colour at full strength, so alpha has to be applied here. Red 200
    // at alpha 128 becomes 100.
    const auto scaled = [&](int channel) { return static_cast<Uint8>(channel * colour.alpha / 255); };
    const SDL_Color premultiplied{scaled(colour.red), scaled(colour.green), scaled(colour.blue),
                                  colour.alpha};
    // Corners run from the top left through top right and bottom right to bottom left. SDL wants
    // fractions of the texture, so pixel 64 of a width of 256 becomes 0.25. Must not be called
    // without a texture.
    const auto sourceCorner = [&](std::size_t corner) -> SDL_FPoint {
        const int x = corner == 1 || corner == 2 ? patch.source.right : patch.source.left;
        const int y = corner >= 2 ? patch.source.bottom : patch.source.top;
        return {static_cast<float>(x) / static_cast<float>(texture->size.width),
                static_cast<float>(y) / static_cast<float>(texture->size.height)};
    };

    std::vector<SDL_Vertex> triangles;
    for (std::size_t last = 2; last < patch.corners.size(); ++last)
        for (const std::size_t i : {std::size_t{0}, last - 1, last})
            triangles.push_back({{patch.corners[i].x, patch.corners[i].y},
                                 premultiplied,
                                 texture ? sourceCorner(i) : SDL_FPoint{}});
    return triangles;
}

class GpuPainter final : public Painter {
public:
    explicit GpuPainter(SdlPtr<SDL_Renderer> renderer) : renderer_(std::move(renderer)) {
        // Patches without a texture take their blend mode from the renderer, those with one from
        // the texture.
        SDL_SetRenderDrawBlendMode(renderer_.get(), over_);
    }

    std::string name() const override {
        // The empty name is what remains if the query fails.
        SDL_RendererInfo info{.name = ""};
        SDL_GetRendererInfo(renderer_.get(), &info);
        return info.name;
    }

    PixelSize outputSize() const override {
        PixelSize size;
        SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
        return size;
    }

    std::shared_ptr<Texture> upload(Bitmap premultiplied) override {
        const auto texture = std::make_shared<GpuTexture>();
        const auto [width, height] = texture->size = premultiplied.size;
        texture->handle.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_STATIC, width, height));
        // Creation can fail, for instance for a picture larger than the renderer supports, and the
        // caller then gets null.
        if (!texture->handle)
            return nullptr;
        SDL_UpdateTexture(texture->handle.get(), nullptr, premultiplied.pixels.data(),
                          width * kBytesPerPixel);
        SDL_SetTextureScaleMode(texture->handle.get(), SDL_ScaleModeLinear);
        return texture;
    }

    void paint(std::vector<Patch> backToFront) override {
        for (const Patch& patch : backToFront) {
            const auto* texture = static_cast<const GpuTexture*>(patch.texture.get());
            SDL_Texture* const handle = texture ? texture->handle.get() : nullptr;
            // Set anew for each patch, since the same texture may be opaque in one and see-through
            // in the next.
            if (handle)
                SDL_SetTextureBlendMode(handle, patch.isOpaque() ? SDL_BLENDMODE_NONE : over_);
            const SDL_Rect clip = toSdl(patch.clip);
            SDL_RenderSetClipRect(renderer_.get(), &clip);
            const std::vector<SDL_Vertex> triangles = trianglesOf(patch, texture);
            // Without an index list, SDL takes every three vertices as one triangle.
            SDL_RenderGeometry(renderer_.get(), handle, triangles.data(), static_cast<int>(triangles.size()),
                               nullptr, 0);
        }
    }

    void present() override { SDL_RenderPresent(renderer_.get()); }

    // Has to come before present(), after which SDL no longer guarantees what the back buffer
    // holds.
    Bitmap read(const PixelBox& area) override {
        Bitmap bitmap = blankBitmap({area.width(), area.height()});
        const SDL_Rect rect = toSdl(area);
        SDL_RenderReadPixels(renderer_.get(), &rect, SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(),
                             rect.w * kBytesPerPixel);
        return bitmap;
    }

private:
    SdlPtr<SDL_Renderer> renderer_;
    // Gives source + destination * (1 - source alpha), for colour and alpha alike. A premultiplied
    // 100 at alpha 128 over 200 makes about 200.
    const SDL_BlendMode over_ = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
};

} // namespace

// Returns null when there is no accelerated renderer, so the caller must be ready to paint another
// way. The hint is read when the renderer is created and has to be set before.
std::unique_ptr<Painter> makeGpuPainter(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1"); // Naming a driver would turn it off.
    SdlPtr<SDL_Renderer> renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED));
    return renderer ? std::make_unique<GpuPainter>(std::move(renderer)) : nullptr;
}

} // namespace engine
