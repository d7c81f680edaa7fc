#include "engine/system_text.hpp"

#include "engine/renderer.hpp"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {
namespace {

/// Text is measured once at a large size and scaled, so that hinting cannot move a line break.
constexpr int kMeasuringSize = 64;
constexpr float kWidestPicture = 4096;

std::string findSansSerif() {
    FcConfig* const config = FcInitLoadConfigAndFonts();
    FcPattern* const wanted = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result{};
    std::string path;
    if (FcPattern* const match = FcFontMatch(config, wanted, &result)) {
        if (FcChar8* file = nullptr; FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
            path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(wanted);
    FcConfigDestroy(config);
    return path;
}

} // namespace

class SystemFont::Faces {
public:
    Faces() { TTF_Init(); }
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;
    ~Faces() {
        for (const auto& [size, face] : open_)
            TTF_CloseFont(face);
        TTF_Quit();
    }

    /// Null if the machine has no font.
    TTF_Font* at(int pixelSize) {
        static const std::string kPath = findSansSerif();
        if (!open_.contains(pixelSize))
            open_[pixelSize] = TTF_OpenFont(kPath.c_str(), pixelSize);
        return open_[pixelSize];
    }

private:
    std::map<int, TTF_Font*> open_;
};

SystemFont::SystemFont(const Console& console) : console_(console) {}

SystemFont::~SystemFont() = default;

SystemFont::Faces& SystemFont::faces() {
    if (!faces_) {
        faces_ = std::make_unique<Faces>();
        if (faces_->at(kMeasuringSize) == nullptr)
            console_.print("No system font was found; some texts will not be shown");
    }
    return *faces_;
}

Size SystemFont::measure(const std::string& text, float size) {
    PixelSize measured;
    if (TTF_Font* const face = faces().at(kMeasuringSize))
        TTF_SizeUTF8(face, text.c_str(), &measured.width, &measured.height);
    const float scale = size / kMeasuringSize;
    return {static_cast<float>(measured.width) * scale, static_cast<float>(measured.height) * scale};
}

std::optional<Bitmap> SystemFont::render(const std::string& text, float size, float pixelsPerUnit) {
    TTF_Font* const face = faces().at(std::max(1, static_cast<int>(size * pixelsPerUnit)));
    return takeSurface(face ? TTF_RenderUTF8_Blended(face, text.c_str(), {255, 255, 255, 255}) : nullptr);
}

SystemText::SystemText(SystemFont& font, std::string text, float size, Colour colour)
    : font_(font), text_(std::move(text)), size_(size), colour_(colour), extent_(font.measure(text_, size)) {}

void SystemText::paint(Renderer& renderer, const Transform& transform) const {
    if (extent_.width <= 0)
        return;
    const float density = std::min(std::ceil(renderer.pixelsPerUnit()), kWidestPicture / extent_.width);
    if (!picture_ || picture_->density != density) {
        const std::optional<Bitmap> bitmap = font_.render(text_, size_, density);
        if (!bitmap)
            return;
        picture_ =
            std::make_shared<const Picture>(Picture{bitmap->size, density, [bitmap] { return bitmap; }});
    }
    renderer.drawPicture(picture_, picture_->area(), localBounds(), transform, colour_);
}

} // namespace engine
