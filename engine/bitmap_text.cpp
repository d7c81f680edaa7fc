/*
 * Reads a font file into glyph and kerning tables and draws text with them. parseBitmapFont fills
 * the tables, loadBitmapFont adds the page picture and shares the font as const, and BitmapText
 * looks its characters up there. Measuring and painting both go through layOut, so the width and
 * the drawn positions follow the same rules.
 */
#include "engine/bitmap_text.hpp"

#include "engine/numbers.hpp"
#include "engine/renderer.hpp"

#include <algorithm>
#include <iomanip>
#include <sstream>

namespace engine {
namespace {

// Numbers are clamped to this on either side of zero, so that character can turn them into an int.
// A float still holds it exactly.
constexpr double kLargestNumber = 1e6;

/// One line of a font file: a tag, then key=value pairs whose values may be quoted.
class FontLine {
public:
    explicit FontLine(const std::string& line) {
        std::istringstream stream(line);
        stream >> tag;
        // From char id=65 x=10 the tag is char, then id gets 65 and x gets 10. A quoted value may
        // contain spaces. Reading stops at the first pair that is incomplete, and a repeated key
        // keeps its last value.
        for (std::string key, value; std::getline(stream >> std::ws, key, '=') >> std::quoted(value);)
            values_[key] = value;
    }

    std::string text(const std::string& key) const { return values_.contains(key) ? values_.at(key) : ""; }
    float number(const std::string& key) const {
        return static_cast<float>(
            std::clamp(parseNumber(text(key)).value_or(0), -kLargestNumber, kLargestNumber));
    }
    int character(const std::string& key) const { return static_cast<int>(number(key)); }

    std::string tag;

private:
    std::map<std::string, std::string> values_;
};

} // namespace

BitmapFont parseBitmapFont(const std::string& text) {
    BitmapFont font;
    std::istringstream lines(text);
    for (std::string raw; std::getline(lines, raw);) {
        // Only the first page that names a file counts, while a repeated character or kerning pair
        // replaces the earlier one.
        const FontLine line(raw);
        if (line.tag == "common")
            font.lineHeight = line.number("lineHeight");
        else if (line.tag == "page" && font.pageFile.empty())
            font.pageFile = line.text("file");
        else if (line.tag == "kerning")
            font.kerning[{line.character("first"), line.character("second")}] = line.number("amount");
        else if (line.tag == "char")
            font.glyphs[line.character("id")] = {
                .source = {line.number("x"), line.number("y"), line.number("width"), line.number("height")},
                .offset = {line.number("xoffset"), line.number("yoffset")},
                .advance = line.number("xadvance")};
    }
    return font;
}

BitmapFontPtr loadBitmapFont(const Files& files, Pictures& pictures, const std::string& path) {
    // A missing file is parsed as empty text, so the check for glyphs catches both cases.
    BitmapFont font = parseBitmapFont(files.readResource(path).value_or(""));
    if (font.glyphs.empty())
        files.reportUnusable(path, "the font is missing or holds no characters");
    else
        font.page = pictures.load(std::filesystem::path(path).replace_filename(font.pageFile));
    return std::make_shared<const BitmapFont>(std::move(font));
}

// Kerning moves the pen before the glyph is placed, the advance after it. With advances of 10 and
// 8 and a kerning of -1 the glyphs stand at 0 and 9, and the width is 17.
template <class Place>
float BitmapText::layOut(Place place) const {
    float pen = 0;
    int previous = 0;
    // Each byte is one character. Unsigned, it looks up ids up to 255; a signed char could give a
    // negative one.
    for (const unsigned char character : text) {
        const auto glyph = font_->glyphs.find(character);
        // A character without a glyph takes no room and leaves previous alone, so the glyphs on
        // either side of it are kerned as a pair.
        if (glyph == font_->glyphs.end())
            continue;
        if (const auto kerning = font_->kerning.find({previous, character}); kerning != font_->kerning.end())
            pen += kerning->second;
        place(glyph->second, pen);
        pen += glyph->second.advance;
        previous = character;
    }
    return pen;
}

Rect BitmapText::localBounds() const {
    return boundsFor({layOut([](const BitmapFont::Glyph&, float) {}), font_->lineHeight});
}

void BitmapText::paint(Renderer& renderer, const Transform& transform) const {
    const Rect line = localBounds();
    layOut([&](const BitmapFont::Glyph& glyph, float pen) {
        // Placed from the corner of localBounds, so the text stays with its bounds wherever
        // boundsFor puts them. Glyphs keep their size on the page.
        const Rect target{line.x + pen + glyph.offset.x, line.y + glyph.offset.y, glyph.source.width,
                          glyph.source.height};
        renderer.drawPicture(font_->page, glyph.source, target, transform);
    });
}

} // namespace engine
