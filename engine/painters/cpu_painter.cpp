// Without a graphics card, emulated OpenGL takes most of a processor and SDL's software renderer needs
// a whole frame's time to turn one large picture. Hence a painter of our own.

#include "engine/painters/brush.hpp"
#include "engine/painters/crew.hpp"
#include "engine/painters/damage.hpp"
#include "engine/sdl_ptr.hpp"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace engine {
namespace {

/// Less than this many pixels to paint again take longer to share out than to paint alone.
constexpr int kWorthSharing = 20000;
/// The rows to paint again are dealt out in bands of at most this height, which stay in the cache.
constexpr int kBandHeight = 32;

int areaOf(const Repaint& repaint) {
    return repaint.box.width() * repaint.box.height();
}

/// The same repaints, in pieces for the crew.
std::vector<Repaint> inBands(const std::vector<Repaint>& repaints) {
    std::vector<Repaint> bands;
    for (const Repaint& repaint : repaints)
        for (int top = repaint.box.top; top < repaint.box.bottom; top += kBandHeight) {
            Repaint& band = bands.emplace_back(repaint);
            band.box.top = top;
            band.box.bottom = std::min(top + kBandHeight, repaint.box.bottom);
        }
    return bands;
}

template <class T>
T* required(T* made) {
    if (!made)
        throw std::runtime_error(std::string("cannot draw: ") + SDL_GetError());
    return made;
}

class CpuPainter final : public Painter {
public:
    CpuPainter(SDL_Window* window, int helpers) : window_(window), crew_(helpers) { windowSurface(); }
    CpuPainter(PixelSize size, int helpers) : crew_(helpers) { makeOwnSurface(size); }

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
        if (isLastShared_) // Much changes in most frames after one where much changed.
            crew_.standBy();
        std::ranges::for_each(backToFront, snapToPixels);
        SDL_Surface& surface = target();
        scratch_.resize(crew_.helpers() + 1);
        for (std::vector<std::uint32_t>& row : scratch_)
            row.resize(surface.w + kLanes);
        std::vector<PixelBox> reaches;
        std::ranges::transform(backToFront, std::back_inserter(reaches), reachOf);
        const std::vector<Repaint> repaints = damage_.advanceTo(backToFront, {surface.w, surface.h});
        backdrop_.resize(static_cast<std::size_t>(surface.w) * surface.h);
        std::vector<Repaint> bands = inBands(repaints);
        const Crew::Job job = [&](int worker, int band) {
            repaint(surface, backToFront, reaches, bands[band], scratch_[worker]);
        };
        isLastShared_ =
            std::transform_reduce(bands.begin(), bands.end(), 0, std::plus(), areaOf) >= kWorthSharing;
        if (isLastShared_) {
            // The largest first, so that nobody is left with a large one at the end.
            std::ranges::stable_sort(bands, std::greater(), areaOf);
            crew_.share(static_cast<int>(bands.size()), job);
        } else {
            for (int band = 0; band < static_cast<int>(bands.size()); ++band)
                job(0, band);
        }
        if (window_)
            for (const auto& [box, backdrop, split] : repaints)
                toPresent(box);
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
    void repaint(SDL_Surface& surface, const std::vector<Patch>& backToFront,
                 const std::vector<PixelBox>& reaches, const Repaint& band, PixelRow scratch) {
        const auto paintFrom = [&](std::size_t first, std::size_t end) {
            for (std::size_t i = first; i < end; ++i)
                if (const PixelBox clip = reaches[i].within(band.box); !clip.isEmpty())
                    paintPatch(surface, backToFront[i], clip, scratch);
        };
        switch (band.backdrop) {
        case Repaint::Backdrop::unused:
            paintFrom(0, backToFront.size());
            break;
        case Repaint::Backdrop::restored:
            copyBackdrop(surface, band.box, true);
            paintFrom(band.split, backToFront.size());
            break;
        case Repaint::Backdrop::kept:
            paintFrom(0, band.split);
            copyBackdrop(surface, band.box, false);
            paintFrom(band.split, backToFront.size());
            break;
        }
    }

    /// The display takes no longer over the gaps of a row of damage than over its pieces one by one.
    void toPresent(const PixelBox& box) {
        SDL_Rect* const row = unpresented_.empty() ? nullptr : &unpresented_.back();
        if (!row || row->y != box.top || row->h != box.height()) {
            unpresented_.push_back({box.left, box.top, box.width(), box.height()});
            return;
        }
        const int right = std::max(row->x + row->w, box.right);
        row->x = std::min(row->x, box.left);
        row->w = right - row->x;
    }

    void copyBackdrop(SDL_Surface& surface, const PixelBox& box, bool isRestored) {
        for (int y = box.top; y < box.bottom; ++y) {
            const PixelRow shown = rowOf(surface, y, box.left, box.right);
            std::uint32_t* const kept = &backdrop_[static_cast<std::size_t>(y) * surface.w + box.left];
            if (isRestored)
                std::copy(kept, kept + shown.size(), shown.begin());
            else
                std::ranges::copy(shown, kept);
        }
    }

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
    /// What lies at the back of some places, as the damage keeps it.
    std::vector<std::uint32_t> backdrop_;
    Crew crew_;
    bool isLastShared_ = false;
    /// A row for each worker of the crew.
    std::vector<std::vector<std::uint32_t>> scratch_;
    std::vector<SDL_Rect> unpresented_;
};

} // namespace

std::unique_ptr<Painter> makeCpuPainter(SDL_Window* window) {
    // SDL would show the pixels through OpenGL. X11 takes them as they are.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return std::make_unique<CpuPainter>(window, Crew::helpersForThisMachine());
}

std::unique_ptr<Painter> makeCpuPainter(PixelSize offscreenSize, int helpers) {
    return std::make_unique<CpuPainter>(offscreenSize, helpers);
}

} // namespace engine
