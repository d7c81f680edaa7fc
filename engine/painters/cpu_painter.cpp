// Without a graphics card, emulated OpenGL takes most of a processor and SDL's software renderer needs
// a whole frame's time to turn one large picture. Hence a painter of our own.

#include "engine/painters/brush.hpp"
#include "engine/painters/damage.hpp"
#include "engine/sdl_ptr.hpp"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

template <class T>
T* required(T* made) {
    if (!made)
        throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
    return made;
}

class CpuPainter final : public Painter {
public:
    explicit CpuPainter(SDL_Window* window) : window_(window) { windowSurface(); }
    explicit CpuPainter(PixelSize size) { makeOwnSurface(size); }

    std::string name() const override { return "software"; }

    PixelSize outputSize() const override {
        const SDL_Surface& output = window_ ? windowSurface() : *own_;
        return {output.w, output.h};
    }

    std::shared_ptr<Texture> upload(Bitmap premultiplied) override {
        if (std::max(premultiplied.size.width, premultiplied.size.height) > kLargestSide)
            return nullptr;
        return std::make_shared<CpuTexture>(std::move(premultiplied));
    }

    void paint(std::vector<Patch> backToFront) override {
        std::ranges::for_each(backToFront, snapToPixels);
        SDL_Surface& surface = target();
        std::vector<std::uint32_t> scratch(surface.w + kLanes);
        std::vector<PixelBox> reaches;
        std::ranges::transform(backToFront, std::back_inserter(reaches), reachOf);
        for (const PixelBox& box : damage_.advanceTo(backToFront, {surface.w, surface.h})) {
            for (std::size_t i = 0; i < backToFront.size(); ++i)
                if (const PixelBox clip = reaches[i].within(box); !clip.isEmpty())
                    paintPatch(surface, backToFront[i], clip, scratch);
            if (window_)
                unpresented_.push_back({box.left, box.top, box.width(), box.height()});
        }
    }

    bool paintsOnlyChanges() const override { return true; }
    void forgetLastFrame() override { damage_.forget(); }

    void present() override {
        if (unpresented_.empty())
            return;
        if (own_)
            SDL_BlitSurface(own_.get(), nullptr, &windowSurface(), nullptr);
        SDL_UpdateWindowSurfaceRects(window_, unpresented_.data(), static_cast<int>(unpresented_.size()));
        unpresented_.clear();
    }

    Bitmap read(const PixelBox& area) override {
        Bitmap bitmap{{area.width(), area.height()}};
        for (int y = area.top; y < area.bottom; ++y)
            std::ranges::copy(rowOf(target(), y, area.left, area.right), std::back_inserter(bitmap.pixels));
        return bitmap;
    }

private:
    /// SDL makes a new one whenever the window's size changes.
    SDL_Surface& windowSurface() const { return *required(SDL_GetWindowSurface(window_)); }

    void makeOwnSurface(PixelSize size) {
        own_.reset(
            required(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888)));
    }

    /// The window itself, unless the display keeps its pixels in another form than we do.
    SDL_Surface& target() {
        if (!window_)
            return *own_;
        SDL_Surface& shown = windowSurface();
        if (shown.format->format == SDL_PIXELFORMAT_RGB888)
            return shown;
        if (!own_ || own_->w != shown.w || own_->h != shown.h)
            makeOwnSurface({shown.w, shown.h});
        return *own_;
    }

    SDL_Window* window_ = nullptr;
    SdlPtr<SDL_Surface> own_;
    Damage damage_;
    std::vector<SDL_Rect> unpresented_;
};

} // namespace

std::unique_ptr<Painter> makeCpuPainter(SDL_Window* window) {
    // SDL would show the pixels through OpenGL. X11 takes them as they are.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return std::make_unique<CpuPainter>(window);
}

std::unique_ptr<Painter> makeCpuPainter(PixelSize offscreenSize) {
    return std::make_unique<CpuPainter>(offscreenSize);
}

} // namespace engine
