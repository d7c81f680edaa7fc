#pragma once

#include "engine/display_object.hpp"
#include "engine/picture.hpp"

#include <memory>

namespace engine {

enum class FontWeight : std::uint8_t { regular, bold };

struct TextStyle {
    float size = 12;
    Colour colour = kWhite;
    FontWeight weight = FontWeight::regular;
};

/// The machine's own sans-serif font, found and opened when it is first needed.
class SystemFont {
public:
    explicit SystemFont(const Console& console);
    ~SystemFont();

    /// What a line of UTF-8 covers in that style, in content units; the same in any window.
    Size measure(const std::string& text, const TextStyle& style);
    /// The line in white, sharp at the given number of pixels to a unit.
    std::optional<Bitmap> render(const std::string& text, const TextStyle& style, float pixelsPerUnit);

private:
    class Faces;
    Faces& faces();

    const Console& console_;
    std::unique_ptr<Faces> faces_;
};

/// One line of text in the system font.
class SystemText : public DisplayObject {
public:
    SystemText(SystemFont& font, std::string text, const TextStyle& style);
    SystemText(SystemFont& font, std::string text, float size, Colour colour = kWhite)
        : SystemText(font, std::move(text), TextStyle{size, colour}) {}

    const std::string& text() const { return text_; }
    Rect localBounds() const override { return boundsFor(extent_); }

protected:
    void paint(Renderer& renderer, const Transform& transform) const override;

private:
    SystemFont& font_;
    std::string text_;
    TextStyle style_;
    Size extent_;
    mutable PicturePtr picture_;
};

} // namespace engine
