/*
 * Feeds small SVG texts to parseLayout and compares the images and outlines that come out. The
 * fixture wraps each test's elements in a fixed frame, so a test states just the elements it is
 * about. The parser's console lines gather in the fixture's transcript, which lets a test count
 * complaints as well as results.
 */
#include "levels/layout.hpp"
#include "support/test_game.hpp"

namespace test {
namespace {
using engine::Polygon;
using testing::ElementsAre;

class LayoutReader : public testing::Test, public Transcript {
protected:
    zumbar::Layout parse(const std::string& text) {
        return zumbar::parseLayout(
            text, engine::Console([this](const std::string& line) { lines.push_back(line); }));
    }

    zumbar::Layout layer(const std::string& elements) {
        // Comments and loose text do not count as children, so the first g is the fourth child,
        // the one that is read. The image in the fifth child must not turn up in a result.
        return parse(R"(<?xml version="1.0"?><svg><defs/><!-- note --><view/>text<metadata/><g>)" + elements +
                     R"(</g><g><image href="later.png" width="1" height="1"/></g></svg>)");
    }

    zumbar::LayoutImage image(const std::string& attributes) {
        return layer(R"(<image xlink:href="a.png" width="40" height="10" )" + attributes + "/>").images.at(0);
    }
};

TEST_F(LayoutReader, PlacesAnImageByItsTransformAlone) {
    struct Case {
        std::string transform;
        Vec2 centre;
        float rotation;
    };
    // An untransformed 40 by 10 image has its centre at (20, 5). The expected centres take the
    // translation as the corner of the turned picture's bounding box: a quarter turn swaps the
    // half sizes, giving (100 + 5, 50 + 20). Halves round upwards, so 30.5 becomes 31 and -15.5
    // becomes -15. Malformed, non-finite or incomplete transforms count as none.
    for (const auto& [transform, centre, rotation] :
         {Case{"", {20, 5}, 0},
          {"translate(10.5, -20.5)", {31, -15}, 0},
          {"matrix(0,1,-1,0,100,50)", {105, 70}, 90},
          {"matrix(0.8660254,-0.5,0.5,0.8660254,0,0)", {20, 14}, 30},
          {"matrix(-1.0000001,0,0,-1,0,0)", {20, 5}, 180},
          {"scale(2) translate(1,2)", {21, 7}, 0},
          {"translate(7)", {20, 5}, 0},
          {"translate(7 8)", {20, 5}, 0},
          {"translate(7,8", {20, 5}, 0},
          {"translate(nan,1e99)", {20, 5}, 0},
          {"matrix(0,1,-1,0,100)", {20, 5}, 0},
          {"rotate(45)", {20, 5}, 0}}) {
        const zumbar::LayoutImage placed = image(R"(x="300" y="300" transform=")" + transform + '"');
        EXPECT_EQ(placed.centre(), centre) << transform;
        EXPECT_EQ(placed.rotation, rotation) << transform;
    }
}

TEST_F(LayoutReader, KeysAttributesByTheirLastWordAndDecodesThem) {
    // A later attribute replaces an earlier one with the same last word: stroke-width overrides
    // the width of 40, and this href the one from xlink:href.
    const auto read = image(
        R"(stroke-width='8' name="a&amp;&#98;&#x63;" type = "static" href="file:///art/kit/b.png" axis="" velocity="-2.5")");
    EXPECT_EQ(read.size, (engine::Size{8, 10}));
    EXPECT_EQ(read.name, "a&bc");
    EXPECT_EQ(read.type, "");
    EXPECT_EQ(read.file, "b.png");
    EXPECT_EQ(read.number("velocity"), -2.5F);
    EXPECT_EQ(read.number("axis"), std::nullopt);
}

// The last pair path supplies (30, 5) for both outlines, so the first starts at (10 + 30, 20 + 5).
// Only the translation is rounded: 5.5 becomes 6, and 100 + 6 - 110 gives -4.
TEST_F(LayoutReader, OutlinesAreRelativeAndShareTheLastTranslationOfTheirName) {
    const auto layout = layer(R"svg(
        <path name="square" d="m 100,100 20,0 0,20 -20,0 z" transform="translate(5.5,0)"/>
        <path name="pair" d="m 10,20 5,0 0,5 z" transform="translate(10,0)"/>
        <path name="pair" d="m0,0l1.5,0 0,1z" transform="matrix(0,1,-1,0,30,5)"/>)svg");
    EXPECT_THAT(layout.outlinesAbout("square", {110, 110}),
                ElementsAre(Polygon{{-4, -10}, {16, -10}, {16, 10}, {-4, 10}}));
    EXPECT_THAT(layout.outlinesAbout("pair", {}),
                ElementsAre(Polygon{{40, 25}, {45, 25}, {45, 30}}, Polygon{{30, 5}, {31.5F, 5}, {31.5F, 6}}));
    EXPECT_THAT(layout.outlinesAbout("nobody", {}), ElementsAre());
}

TEST_F(LayoutReader, LeavesOutWhatItCannotUseAndPrintsWhatWasMeantForIt) {
    const auto layout = layer(R"(
        <rect name="box" href="a.png" width="1" height="1"/>
        <g><image href="a.png" width="1" height="1"/><path name="nested" d="m 0,0 1,0 0,1"/></g>
        <path d="m 0,0 1,0 0,1"/>
        <image name="unlinked" width="1" height="1"/>
        <path name="dots" d="m 0,0 1.2.3,0 0,1"/>
        <path name="far" d="m 0,0 99999999999,0 0,1"/>
        <image href="flat.png" width="9" height="0"/>
        <image href="wordy.png" width="9px" height="9"/>
        <image href="vast.png" width="9" height="1e5"/>
        <image href="good.png" width="9" height="9"/>)");
    EXPECT_TRUE(layout.polygonStore.empty());
    EXPECT_THAT(layout.images, ElementsAre(testing::Field(&zumbar::LayoutImage::file, "good.png")));
    // Nine of the ten elements are left out but five lines are expected, so some go without a
    // word.
    EXPECT_EQ(printed("Skipped"), 5);
}

TEST_F(LayoutReader, RefusesWhatIsNoLayout) {
    for (const char* text :
         {"", "level", "<svg><a/><b/><c/></svg>", "<svg><a/><b/><c/><g></svg>", "<svg><a/><b/><c/><g/>"})
        EXPECT_THROW(parse(text), zumbar::LayoutError) << text;
}

// A parser that called itself for each level could run out of stack at this depth.
TEST_F(LayoutReader, SurvivesEndlessNesting) {
    std::string opening, closing;
    for (int depth = 0; depth < 200'000; ++depth) {
        opening += "<g>";
        closing += "</g>";
    }
    EXPECT_TRUE(layer(opening + closing).images.empty());
}

} // namespace
} // namespace test
