#pragma once

#include "engine/display_object.hpp"
#include "engine/picture.hpp"

#include <map>

namespace engine {

/// A one-page font in the AngelCode BMFont text format.
struct BitmapFont {
    struct Glyph {
        Rect source;
        Vec2 offset;
        float advance = 0;
    };

    float lineHeight = 0;
    std::string pageFile;
    PicturePtr page;
    std::map<int, Glyph> glyphs;
    std::map<std::pair<int, int>, float> kerning;
};

using BitmapFontPtr = std::shared_ptr<const BitmapFont>;

/// Takes what it understands and skips the rest. The page is named but not loaded.
BitmapFont parseBitmapFont(const std::string& text);
/// A font that cannot be read is printed and has no glyphs.
BitmapFontPtr loadBitmapFont(const Files& files, Pictures& pictures, const std::string& path);

/// One line of text in a bitmap font.
class BitmapText : public DisplayObject {
public:
    BitmapText(BitmapFontPtr font, std::string line) : text(std::move(line)), font_(std::move(font)) {}

    Rect localBounds() const override;

    std::string text;

protected:
    void paint(Renderer& renderer, const Transform& transform) const override;

private:
    /// Calls `place` with each glyph and the pen's x, and returns the line's width.
    template <class Place>
    float layOut(Place place) const;

    BitmapFontPtr font_;
};

} // namespace engine
