/*
 * Measures and draws lines of text in the system's sans-serif font, through Fontconfig and
 * SDL_ttf. Sizes come from one large face, so layout is the same at any window scale, while pixels
 * come from a face opened for the scale in use. Each text keeps its picture until the density
 * changes, and faces stay open as long as their SystemFont.
 */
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

std::string findFont(const char* pattern) {
    FcConfig* const config = FcInitLoadConfigAndFonts();
    FcPattern* const wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result{};
    std::string path;
    if (FcPattern* const match = FcFontMatch(config, wanted, &result)) {
        // The string belongs to the match, so it is copied before that is destroyed. With no match
        // the path stays empty.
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
        // Faces must be closed while the library is still running, hence before TTF_Quit.
        for (const auto& [key, face] : open_)
            TTF_CloseFont(face);
        TTF_Quit();
    }

    /// Null if the machine has no font.
    TTF_Font* at(int pixelSize, FontWeight weight) {
        static const std::string kRegular = findFont("sans-serif");
        static const std::string kBold = findFont("sans-serif:bold");
        // A face that fails to open is stored as null, so it is not tried again.
        const auto [entry, isNew] = open_.try_emplace({pixelSize, weight});
        if (isNew)
            entry->second = TTF_OpenFont((weight == FontWeight::bold ? kBold : kRegular).c_str(), pixelSize);
        return entry->second;
    }

private:
    std::map<std::pair<int, FontWeight>, TTF_Font*> open_;
};

SystemFont::SystemFont(const Console& console) : console_(console) {}

SystemFont::~SystemFont() = default;

SystemFont::Faces& SystemFont::faces() {
    if (!faces_) {
        faces_ = std::make_unique<Faces>();
        if (faces_->at(kMeasuringSize, FontWeight::regular) == nullptr)
            console_.print("No system font was found; some texts will not be shown");
    }
    return *faces_;
}

Size SystemFont::measure(const std::string& text, const TextStyle& style) {
    PixelSize measured;
    if (TTF_Font* const face = faces().at(kMeasuringSize, style.weight))
        TTF_SizeUTF8(face, text.c_str(), &measured.width, &measured.height);
    // At size 16 the scale is 16 / 64 = 0.25, so 400 measured pixels are 100 units.
    const float scale = style.size / kMeasuringSize;
    return {static_cast<float>(measured.width) * scale, static_cast<float>(measured.height) * scale};
}

std::optional<Bitmap> SystemFont::render(const std::string& text, const TextStyle& style,
                                         float pixelsPerUnit) {
    // Rounded down, but at least 1: size 12 at 2 pixels to a unit asks for a face of 24.
    TTF_Font* const face =
        faces().at(std::max(1, static_cast<int>(style.size * pixelsPerUnit)), style.weight);
    return takeSurface(face ? TTF_RenderUTF8_Blended(face, text.c_str(), {255, 255, 255, 255}) : nullptr);
}

SystemText::SystemText(SystemFont& font, std::string text, const TextStyle& style)
    : font_(font), text_(std::move(text)), style_(style), extent_(font.measure(text_, style)) {}

void SystemText::paint(Renderer& renderer, const Transform& transform) const {
    if (extent_.width <= 0)
        return;
    // Rounding up lets one picture serve a range of window scales. The second term caps its width:
    // 2048 units at 3 pixels each would need 6144, so the density drops to 4096 / 2048 = 2.
    const float density = std::min(std::ceil(renderer.pixelsPerUnit()), kWidestPicture / extent_.width);
    if (!picture_ || picture_->density != density) {
        const std::optional<Bitmap> bitmap = font_.render(text_, style_, density);
        if (!bitmap)
            return;
        picture_ = pictureOf(*bitmap, density);
    }
    // Drawn into the measured bounds, as the rendered width may differ slightly from the scaled
    // one. The white picture takes its colour here.
    renderer.drawPicture(picture_, picture_->area(), localBounds(), transform, style_.colour);
}

} // namespace engine
