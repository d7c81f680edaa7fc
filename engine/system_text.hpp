#pragma once

#include "engine/display_object.hpp"
#include "engine/picture.hpp"

#include <memory>

namespace engine {

/// The machine's own sans-serif font, found and opened when it is first needed.
class SystemFont {
public:
    explicit SystemFont(const Console& console);
    ~SystemFont();

    /// What a line of UTF-8 covers at that size, in content units; the same in any window.
    Size measure(const std::string& text, float size);
    /// The line in white, sharp at the given number of pixels to a unit.
    std::optional<Bitmap> render(const std::string& text, float size, float pixelsPerUnit);

private:
    class Faces;
    Faces& faces();

    const Console& console_;
    std::unique_ptr<Faces> faces_;
};

/// One line of text in the system font.
class SystemText : public DisplayObject {
public:
    SystemText(SystemFont& font, std::string text, float size, Colour colour = kWhite);

    const std::string& text() const { return text_; }
    Rect localBounds() const override { return boundsFor(extent_); }

protected:
    void paint(Renderer& renderer, const Transform& transform) const override;

private:
    SystemFont& font_;
    std::string text_;
    float size_;
    Colour colour_;
    Size extent_;
    mutable PicturePtr picture_;
};

} // namespace engine
