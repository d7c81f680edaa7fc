/*
 * Checks the shipped pictures, the sprite sheet's frame tables and the bitmap font against each
 * other, using the game's own decoders. The tests find pictures by walking the resource directory,
 * so a newly added one is covered without a change here. Frames and glyphs are judged by counting
 * the pixels in their rectangles that are not fully transparent.
 */
#include "frame/sheets/frame_table.hpp"
#include "support/test_game.hpp"

namespace test {
namespace {
namespace fs = std::filesystem;
using engine::Bitmap;
using engine::Rect;

const std::string kSheet = "commons/assets/images/spritesheet/snarvyZumbar_spriteSheet";

class Assets : public testing::Test {
protected:
    Bitmap decode(const std::string& name) const {
        // A missing file becomes empty text, which fails to decode, so both faults end in the one
        // message below. The empty bitmap returned then lets the test go on to the other files.
        std::optional<Bitmap> bitmap = engine::decodeBitmap(files.readResource(name).value_or(""));
        EXPECT_TRUE(bitmap) << name << " is missing or does not decode";
        return std::move(bitmap).value_or(Bitmap{});
    }

    TestGame game;
    const engine::Files& files = game.engine.files;
};

// Two opposite corners settle it, since both rectangles are upright.
bool encloses(const Rect& outer, const Rect& inner) {
    return outer.contains({inner.x, inner.y}) && outer.contains({inner.right(), inner.bottom()});
}

Rect areaOf(const Bitmap& bitmap) {
    return {0, 0, static_cast<float>(bitmap.size.width), static_cast<float>(bitmap.size.height)};
}

// Counts pixels whose top byte, the alpha, is not zero.
int visiblePixels(const Bitmap& bitmap, const Rect& area) {
    int count = 0;
    // The area is clipped to the bitmap, so callers may pass one that sticks out. A frame at x = 0
    // widened by one pixel starts at -1 and is counted from 0.
    for (int y = std::max(0, static_cast<int>(area.y));
         y < std::min(bitmap.size.height, static_cast<int>(area.bottom())); ++y)
        for (int x = std::max(0, static_cast<int>(area.x));
             x < std::min(bitmap.size.width, static_cast<int>(area.right())); ++x)
            count += bitmap.pixels[static_cast<std::size_t>(y * bitmap.size.width + x)] >> 24 != 0 ? 1 : 0;
    return count;
}

TEST_F(Assets, EveryPictureDecodesAndHasItsVariantsAtOneContentSize) {
    const fs::path root = playtest::defaultOptions().engine.resources;
    std::set<std::string> stems;
    for (const fs::path& file : fs::recursive_directory_iterator(root)) {
        if (file.extension() != ".png")
            continue;
        // Removing the density ending makes "a.png", "a-x15.png" and "a-x2.png" one entry in the
        // set, so each picture is checked once with both variants.
        std::string stem = file.lexically_relative(root).replace_extension();
        if (stem.ends_with("-x15") || stem.ends_with("-x2"))
            stem.erase(stem.rfind('-'));
        stems.insert(stem);
    }
    // The sheet is left out of the size comparison and checked through its frame tables below. The
    // count of 1 also proves that the walk reached the real resources.
    ASSERT_EQ(stems.erase(kSheet), 1U);

    for (const std::string& stem : stems) {
        const engine::Size size = areaOf(decode(stem + ".png")).size();
        for (const auto& [suffix, density] : {std::pair{"-x15.png", 1.5F}, {"-x2.png", 2.0F}}) {
            // Size in pixels divided by density must match the plain picture: 150 pixels at 1.5
            // and 200 at 2 both stand for 100.
            const engine::Picture variant{decode(stem + suffix).size, density};
            EXPECT_EQ(variant.size(), size) << stem << suffix;
        }
    }
}

TEST_F(Assets, BothFrameTablesFitTheirSheets) {
    for (const std::string& stem : {kSheet, kSheet + "-x15"}) {
        const Bitmap sheet = decode(stem + ".png");
        const auto frames = zumbar::getSpriteSheetData(files, stem + ".json").value().frames;
        EXPECT_EQ(frames.size(), 269U);
        int visibleBefore = 0;
        for (const engine::SheetFrame& frame : frames) {
            SCOPED_TRACE(stem + ": " + frame.name);
            const Rect& stored = frame.textureRect;
            const engine::Size source = frame.spriteSourceSize;
            EXPECT_FALSE(frame.textureRotated);
            // A trimmed frame stores only its coloured part, an untrimmed one its whole source.
            EXPECT_EQ(stored.size(), frame.spriteTrimmed ? frame.spriteColorRect.size() : source);
            EXPECT_TRUE(encloses({0, 0, source.width, source.height}, frame.spriteColorRect));
            EXPECT_TRUE(encloses(areaOf(sheet), stored));
            // An effect may fade out to one empty frame.
            const int visible = visiblePixels(sheet, stored);
            // exchange hands back the previous frame's count while storing this one, so the sum is
            // zero only for two empty frames in a row. The first frame has 0 before it and must
            // show something itself.
            EXPECT_GT(visible + std::exchange(visibleBefore, visible), 0);
            // Filtering reaches one pixel beyond the frame, where no neighbour may lie.
            EXPECT_EQ(visiblePixels(sheet, {stored.x - 1, stored.y - 1, stored.width + 2, stored.height + 2}),
                      visible);
        }
    }
}

TEST_F(Assets, TheFontCoversPrintableAscii) {
    const engine::BitmapFont& font = *game.app.shadowFont;
    const Bitmap page = decode(font.pageFile);
    for (char character = ' '; character <= '~'; ++character) {
        SCOPED_TRACE(character);
        // Has to stop the test, because the lookup below throws for a missing glyph.
        ASSERT_TRUE(font.glyphs.contains(character));
        const auto& glyph = font.glyphs.at(character);
        EXPECT_GT(glyph.advance, 0);
        EXPECT_TRUE(encloses(areaOf(page), glyph.source));
        // The space must be blank and every other character must have visible pixels.
        EXPECT_EQ(visiblePixels(page, glyph.source) > 0, character != ' ');
    }
}

} // namespace
} // namespace test
