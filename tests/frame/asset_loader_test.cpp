/*
 * Loads the game's sprite sheets and checks how they are cut into animations, how long they stay
 * in memory and what happens when their files are unusable. The first test walks through all sets
 * in sheet order and so proves that they cover the sheet without gap or overlap. The last one
 * damages copies of the files, one way at a time, and expects the game to open regardless.
 */
#include "engine/json.hpp"
#include "support/test_game.hpp"

namespace test {
namespace {

// Has no extension, so that a case can choose between the sheet's data and its picture.
const std::string kSheet = "commons/assets/images/spritesheet/snarvyZumbar_spriteSheet-x15";

// The order is that of the frames in the sheet. A set in the wrong place here fails the test even
// if the set itself is right.
std::vector<engine::SpriteSet> inSheetOrder(const zumbar::FrameSets& s) {
    return {s.zumbarStandingSet,
            s.ballHitAnimationSet,
            s.woodBurstAnimationSet,
            s.fireSet,
            s.gorillaAwakingSet,
            s.gorillaSleepingSet,
            s.bananaOnBonusSet,
            s.starBurstSet,
            s.coinOnBonusSet,
            s.yellowDiamondSet,
            s.starsOnBonusSet,
            s.zumbarSet,
            s.splashSet,
            s.zzzSet};
}

/// A frame's name without its number.
std::string clipOf(const engine::SheetFrame& frame) {
    return frame.name.substr(0, frame.name.find_first_of("0123456789"));
}

TEST(AssetLoader, CutsEitherSheetIntoItsAnimationsAtOneContentSize) {
    // Up to a width of 480 the sheet is used at its own size, and from 481 on a sheet one and a
    // half times as large is scaled by 2/3.
    for (const auto& [width, scale] : {std::pair{480, 1.0F}, {481, 2.0F / 3}, {1920, 2.0F / 3}}) {
        zumbar::GameOptions options = playtest::defaultOptions();
        options.engine.windowSize = {width, 320};
        TestGame game(std::move(options));
        game.app.gWS.pAssetLoader.LoadAll();
        const zumbar::SheetChunk& chunk = game.app.gWS.pAssetLoader.mainChunk();
        ASSERT_TRUE(chunk.spriteSheet);
        EXPECT_FLOAT_EQ(chunk.sets.scale, scale);

        const auto& frames = chunk.spriteSheet->data.frames;
        // Either way the first frame has to come out about 44 high. The tolerance leaves room for
        // sizes that were rounded to whole pixels.
        EXPECT_NEAR(frames[0].spriteSourceSize.height * chunk.sets.scale, 44, 1.5);
        std::size_t next = 0;
        std::set<std::string> clips;
        for (const engine::SpriteSet& set : inSheetOrder(chunk.sets)) {
            // Sets count frames from 1 while next is an index from 0. After a set of 5 frames next
            // is 5, and the following set must start at 6.
            ASSERT_EQ(set.first, next + 1);
            const std::string clip = clipOf(frames.at(next));
            clips.insert(clip);
            for (int i = 0; i < set.count; ++i)
                EXPECT_EQ(clipOf(frames.at(next++)), clip);
        }
        EXPECT_EQ(next, frames.size());
        // As many names as sets, so no animation is spread over two of them.
        EXPECT_EQ(clips.size(), 14U);
    }
}

TEST(AssetLoader, BuildsOneChunkARunAndKeepsOnlyTheSheetsThatAreShown) {
    TestGame game;
    zumbar::AssetLoader& loader = game.app.gWS.pAssetLoader;
    loader.Initialize();
    EXPECT_FALSE(loader.LoadChunk());
    // A weak pointer, so that the test can watch the sheet without keeping it in memory itself.
    std::weak_ptr sheet = loader.mainChunk().spriteSheet;
    // The answer is true once the last chunk is done. This run leaves the sheet of the first one
    // alone, while LoadAll below replaces it.
    EXPECT_TRUE(loader.LoadChunk());
    EXPECT_FALSE(sheet.expired());
    loader.LoadAll();
    EXPECT_TRUE(sheet.expired());
    EXPECT_EQ(game.app.gWS.nLoadIndex, 2);

    sheet = loader.mainChunk().spriteSheet;
    // The sprite holds on to its sheet, which therefore outlives disposeMainSheet and goes only
    // when the sprite is removed.
    game.engine.stage.overlayLayer->add<engine::Sprite>(
        game.engine.scheduler, loader.mainChunk().sets.fireSet,
        engine::Sequence{"fire", 68, 1s, engine::Loop::forever});
    loader.disposeMainSheet();
    EXPECT_FALSE(sheet.expired());
    game.all<engine::Sprite>().at(0)->remove();
    EXPECT_TRUE(sheet.expired());
}

TEST(AssetLoader, AFailedBuildIsPrintedAndLoadingGoesOnWithoutASheet) {
    const auto shipped = engine::parseJson(
        engine::readFile(playtest::defaultOptions().engine.resources / (kSheet + ".json")).value());
    // Applies a JSON Patch of one operation and returns the changed text; shipped itself stays as
    // it is for the next case. "remove" has no use for the value.
    const auto patched = [&shipped](const char* operation, const char* path, const engine::Json& value = {}) {
        return shipped.patch(engine::Json::array({{{"op", operation}, {"path", path}, {"value", value}}}))
            .dump();
    };
    // Without content the file is deleted. The operation is the loading step that the printed
    // error must name.
    struct Case {
        const char* extension;
        std::optional<std::string> content;
        const char* operation;
    };
    // A missing frame or a word in place of a number already fails while the data is read. An x of
    // 90,000 is a proper number but lies outside the picture, so it is noticed only when the sheet
    // is made.
    for (const auto& [extension, content, operation] :
         {Case{".json", std::nullopt, "getSpriteSheetData"},
          {".json", R"({"frames": [{"name)", "getSpriteSheetData"},
          {".json", patched("remove", "/frames/268"), "getSpriteSheetData"},
          {".json", patched("replace", "/frames/3/textureRect/x", "left"), "getSpriteSheetData"},
          {".json", patched("replace", "/frames/3/textureRect/x", 90'000), "newSpriteSheetFromData"},
          {".png", std::nullopt, "newSpriteSheetFromData"},
          {".png", "no picture", "newSpriteSheetFromData"}}) {
        // Each case gets its own copy of the resources, which has to outlive the game that reads
        // it.
        const ScratchResources resources;
        if (content)
            resources.write(kSheet + extension, *content);
        else
            resources.erase(kSheet + extension);
        TestGame game(resources.options());
        game.expectsUnusableFiles = true;
        game.open("template");
        EXPECT_EQ(game.scene(), "template");
        EXPECT_EQ(game.printed(std::string("*** ERROR *** Unable to ") + operation), 1);
        EXPECT_FALSE(game.app.gWS.pAssetLoader.mainChunk().sets.zumbarSet.sheet);
    }
}

} // namespace
} // namespace test
