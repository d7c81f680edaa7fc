/*
 * Draws small scenes into memory and reads single pixels back. Most tests place boxes and a
 * picture that is red on the left and blue on the right, take a shot with a new renderer and look
 * up points in content coordinates, whatever the window size. One test compares renderers that
 * live through many frames with such fresh shots. Others cover the loading of pictures from the
 * resource directory and the timing and placing of sprite frames.
 */
#include "bare_engine.hpp"
#include "engine/sprite.hpp"

#include <fstream>

namespace test {
namespace {
using namespace engine;
using testing::ElementsAre;

// Alpha is the highest byte, then red, green and blue, so a mask of 0xFF reads the blue part.
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kLight = 0xFFFFFFFF;
constexpr std::uint32_t kDark = 0xFF000000;

PicturePtr pictureOf(PixelSize size, const std::function<std::uint32_t(int x, int y)>& colourAt) {
    Bitmap bitmap{size};
    // Pixels are stored row by row: with a width of 40, index 45 is x 5 in row 1.
    for (int i = 0; i < size.width * size.height; ++i)
        bitmap.pixels.push_back(colourAt(i % size.width, i / size.width));
    return std::make_shared<const Picture>(Picture{size, 1, [bitmap] { return bitmap; }});
}

class Drawing : public BareEngine {
protected:
    void shoot(PixelSize window = {480, 320}) {
        // A new renderer has no earlier frame to build on, which makes its shot the reference for
        // the ones that have.
        Renderer renderer(window);
        engine.draw(renderer);
        shot = renderer.capture();
    }

    /// The pixel that shows a point of the content area.
    std::uint32_t at(int x, int y) const {
        // The row is cut to a whole number before it is multiplied by the width. In a window of
        // 960 by 640, the point (100, 50) is in row 100 and column 200, at index 96,200.
        return shot.pixels.at(static_cast<std::size_t>(y * shot.size.height / 320 * shot.size.width +
                                                       x * shot.size.width / 480));
    }

    void writePicture(const std::string& name, PixelSize size) const {
        ASSERT_TRUE(Renderer(size).savePng(resources.path() / name));
    }

    /// Frame 1 is red; the others are blue and stored trimmed to their lower right quarter.
    SpriteSet fourFrames() const {
        SpriteSheetData data{{{.textureRect = {0, 0, 20, 20}, .spriteSourceSize = {20, 20}}}};
        // Fills up frames 2 to 4. Their piece is cut at (25, 5), in the blue half of the sheet,
        // and belongs at (10, 10) in a source of 20 by 20.
        data.frames.resize(4, {"", {10, 10, 10, 10}, {25, 5, 10, 10}, {20, 20}, true});
        return {newSpriteSheetFromData(redAndBlue, data), 1, 4};
    }

    const PicturePtr redAndBlue = pictureOf({40, 20}, [](int x, int) { return x < 20 ? kRed : kBlue; });
    Bitmap shot;
};

TEST_F(Drawing, TheContentIsStretchedOverAnyWindowTurnedAndMirroredPicturesIncluded) {
    box({470, 310});
    view->add<Image>(redAndBlue)->setPosition({100, 100});
    const auto turned = view->add<Image>(redAndBlue);
    turned->setPosition({200, 200});
    turned->setRotation(90);
    const auto mirrored = view->add<Image>(redAndBlue);
    mirrored->setPosition({300, 100});
    mirrored->scale = {-2, 1};

    struct Spot {
        int x;
        int y;
        std::uint32_t colour;
    };
    // The points keep clear of edges, which may blur when stretched: the first picture covers x 80
    // to 120 and y 90 to 110, so (83, 93) is inside its red half and (90, 87) just above it. The
    // turned one has red on top, the mirrored one has red on the right.
    const std::vector<Spot> spots{{479, 319, kLight}, {457, 310, kDark}, {470, 297, kDark}, {83, 93, kRed},
                                  {117, 107, kBlue},  {90, 87, kDark},   {193, 183, kRed},  {207, 217, kBlue},
                                  {187, 190, kDark},  {200, 224, kDark}, {264, 100, kBlue}, {336, 100, kRed}};
    for (const PixelSize window : {PixelSize{480, 320}, {960, 640}, {1280, 400}, {500, 900}}) {
        shoot(window);
        // Compares alpha in full but only the upper three bits of each colour, which leaves room
        // for blending.
        for (const auto& [x, y, colour] : spots)
            EXPECT_EQ(at(x, y) & 0xFFE0E0E0, colour & 0xFFE0E0E0)
                << x << ' ' << y << " in a window " << window.width << " wide";
    }
}

TEST_F(Drawing, AlphaMultipliesDownTheGroups) {
    view->alpha = 0.5F;
    box({10, 10})->alpha = 0.5F;
    box({50, 10})->isVisible = false;
    view->add<Image>(redAndBlue)->setPosition({100, 100});
    shoot();
    // 0.5 for the view times 0.5 for the box leaves a quarter of 255, about 64.
    EXPECT_NEAR(at(10, 10) & 0xFF, 64, 2);
    EXPECT_EQ(at(50, 10), kDark);
    EXPECT_NEAR(at(110, 100) & 0xFF, 128, 3);
}

TEST_F(Drawing, AnEnlargedPictureHasNoDarkFringe) {
    box({240, 160}, {480, 320});
    // The surrounding pixels are transparent black. If their colour were mixed in while enlarging,
    // grey would show on the white box.
    const auto speck = pictureOf({5, 5}, [](int x, int y) { return x == 2 && y == 2 ? kLight : 0; });
    view->add<Image>(speck, Size{100, 100})->setPosition({240, 160});
    shoot();
    EXPECT_GE(std::ranges::min(shot.pixels) & 0xFF, 250U);
}

TEST_F(Drawing, AFrameDrawnOverTheLastOneLooksLikeOneDrawnAfresh) {
    const auto sea = view->add<Image>(redAndBlue, Size{480, 100});
    const auto cover = box({100, 100});
    const auto image = view->add<Image>(redAndBlue);
    const auto plain = [](std::uint32_t colour) {
        return pictureOf({40, 20}, [=](int, int) { return colour; });
    };
    // Turning in front of what stands still is repainted over a kept copy of the back, so some changes
    // come in runs, and some change the back while the front turns.
    const std::vector<std::function<void()>> changes{
        [&] {
            image->setPosition({100, 100});
        },
        [&] { image->setX(108.6F); },
        [&] { cover->toFront(); },
        [&] { image->alpha = 0.5F; },
        [&] { image->setPicture(plain(kRed)); },
        [&] { image->setPicture(plain(kBlue)); },
        [&] { image->setRotation(90); },
        [&] { image->setRotation(40); },
        [&] { image->setRotation(50); },
        [&] {
            image->setRotation(60);
            cover->setX(110);
        },
        [&] { image->setRotation(70); },
        [&] {
            // Without width the image vanishes, and it has to come back two changes later, at
            // another place.
            image->scale = {0, 1};
        },
        [&] {
            sea->setPosition({240, 270});
        },
        [&] {
            image->scale = {1, 1};
            image->setPosition({240, 270});
        },
        [&] { image->setRotation(80); },
        [&] {
            image->setRotation(90);
            sea->alpha = 0.5F;
        },
        [&] { sea->setY(50); },
        [&] { image->isVisible = false; },
        [&] { cover->remove(); },
        [&] { sea->isVisible = false; },
    };
    // These two are kept through all the changes, each of which builds on the ones before, so any
    // pixel they fail to repaint shows up as a difference. Both must match exactly, with helpers
    // and without.
    Renderer alone(PixelSize{480, 320});
    Renderer crewed(PixelSize{480, 320}, 3);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        shoot();
        for (Renderer* const kept : {&alone, &crewed}) {
            engine.draw(*kept);
            EXPECT_TRUE(kept->capture().pixels == shot.pixels)
                << "after change " << i << (kept == &crewed ? ", with helpers" : "");
        }
    }
}

TEST_F(Drawing, OnlyWhatIsOpaqueFromSideToSideHidesWhatLiesBehind) {
    box({240, 160}, {480, 320});
    const auto addBand = [&](float y, float width) {
        const auto band = view->add<Image>(redAndBlue, Size{width, 100});
        band->setPosition({240, y});
        return band;
    };
    addBand(270, 480);
    addBand(50, 400);
    addBand(170, 480)->alpha = 0.5F;
    shoot();
    // The lower band starts at y 220. The upper one is only 400 wide, from x 40 to 440, so the
    // white box must show at x 5.
    EXPECT_THAT((std::array{at(5, 220), at(5, 50), at(100, 50), at(5, 110)}),
                ElementsAre(kRed, kLight, kRed, kLight));
    // Half red over white leaves 128 of blue. It would be near 0 if the translucent band were
    // taken to hide the box.
    EXPECT_NEAR(at(5, 219) & 0xFF, 128, 2);
}

TEST_F(Drawing, TheWindowPicksAPicturesVariantButNotItsSize) {
    writePicture("bird.png", {47, 39});
    writePicture("bird-x15.png", {71, 59});
    writePicture("bird-x2.png", {94, 78});
    writePicture("plain.png", {10, 10});
    // The axis that is stretched more decides: 480 by 900 is 1 across but 2.8 down, so it gets the
    // double picture.
    for (const auto& [window, width] : {std::pair{PixelSize{300, 200}, 47},
                                        {{480, 320}, 47},
                                        {{720, 480}, 71},
                                        {{960, 640}, 94},
                                        {{480, 900}, 94}}) {
        engine.setWindowSize(window);
        const PicturePtr bird = engine.pictures.load("bird.png");
        EXPECT_EQ(bird->pixels.width, width);
        // Not worked out from the variant, as 71 / 1.5 would give 47.3.
        EXPECT_EQ(bird->size(), (Size{47, 39}));
        EXPECT_EQ(engine.pictures.load("bird.png"), bird);
        EXPECT_EQ(engine.pictures.load("plain.png")->size(), (Size{10, 10}));
    }
}

TEST_F(Drawing, AnUnusablePictureIsPrintedOnceAndDrawsNothing) {
    std::ofstream(resources.path() / "text.png") << "This is no picture, whatever its name says.";
    writePicture("cut.png", {50, 50});
    // A PNG's signature and header chunk take 33 bytes, so this cut falls inside the header.
    std::filesystem::resize_file(resources.path() / "cut.png", 30);
    writePicture("whole.png", {50, 50});
    // Leads out of the directory and back in to a good picture, so only the path can be the reason
    // for refusing it.
    const std::string outside = "../" + resources.path().filename().string() + "/whole.png";
    box({0, 0});
    for (const std::string& name : std::vector<std::string>{"missing.png", "text.png", "cut.png", outside}) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            engine.newImage(*view, name, {0, 0}, Size{50, 50});
            shoot();
        }
        EXPECT_EQ(at(5, 5), kLight) << name;
        EXPECT_EQ(printed("Cannot load " + name), 1) << name;
    }
}

TEST_F(Drawing, SpritesStepThroughTheirSequences) {
    for (const auto& [loop, expected] :
         {std::pair{Loop::forever, "123412341"}, {Loop::once, "123444444"}, {Loop::bounce, "123432123"}}) {
        const auto sprite =
            view->add<Sprite>(engine.scheduler, fourFrames(), Sequence{"test", 4, 400ms, loop});
        // Time before play() must not count: the first frame shown is still 1.
        wait(250ms);
        sprite->play();
        std::string shown;
        for (; shown.size() < 9; wait(100ms))
            shown += std::to_string(sprite->currentFrame());
        // Samples are 100 ms apart, one for each frame. Bouncing shows the end frames once per
        // turn, not twice.
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(Drawing, ASpriteReportsItsEndOnceUnlessItIsStoppedFirst) {
    std::vector<Duration> ends;
    const auto start = [&] {
        const auto sprite =
            view->add<Sprite>(engine.scheduler, fourFrames(), Sequence{"test", 4, 400ms, Loop::once});
        sprite->play([&, sprite] {
            sprite->remove();
            ends.push_back(scope.now());
        });
        return sprite;
    };
    start();
    const auto paused = start(), removed = start();
    wait(100ms);
    paused->pause();
    removed->remove();
    wait(1s);
    // Only the undisturbed sprite reports. The paused one stays at frame 2, which it reached after
    // 100 ms.
    EXPECT_THAT(ends, ElementsAre(400ms));
    EXPECT_EQ(paused->currentFrame(), 2);
}

TEST_F(Drawing, ATrimmedFrameIsDrawnWhereItLayInItsSource) {
    const auto sprite =
        view->add<Sprite>(engine.scheduler, fourFrames(), Sequence{"test", 4, 400ms, Loop::once});
    sprite->setPosition({100, 100});
    sprite->play();
    shoot();
    EXPECT_THAT((std::array{at(95, 95), at(105, 105)}), ElementsAre(kRed, kRed));
    wait(100ms);
    shoot();
    // The source covers 90 to 110 and its stored quarter 100 to 110. A piece centred on the
    // position would cover 95 to 105 and swap the two results.
    EXPECT_THAT((std::array{at(98, 98), at(108, 108)}), ElementsAre(kDark, kBlue));
}

} // namespace
} // namespace test
