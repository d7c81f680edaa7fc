/*
 * Steps a simulated game through its loading, replay and preloader scenes and checks the exact
 * frame on which the scene, the bar or the sprite sheet changes. Each test owns a fresh TestGame,
 * so the sheet built and the target level set in one do not reach the next. Waits often stop one
 * frame short of a deadline, and a single step then has to bring the change.
 */
#include "frame/loading_scene.hpp"
#include "support/test_game.hpp"

namespace test {
namespace {

TEST(Loading, BuildsTheSheetAndOpensTheWaitingScene) {
    TestGame game;
    game.step();
    EXPECT_EQ(game.scene(), "cSceneLoad");
    EXPECT_FALSE(game.app.gWS.pAssetLoader.mainChunk().spriteSheet);

    // The loading scene is already running here, so the target is taken up later than its start.
    // Left alone it leads to "index", as the next test shows.
    game.app.gameState.leveltoload = "template";
    game.settle();
    EXPECT_EQ(game.scene(), "template");
    EXPECT_TRUE(game.app.gWS.pAssetLoader.mainChunk().spriteSheet);
}

TEST(Loading, StartUpShowsTheSplashPicturesAndLeadsToTheMainMenu) {
    TestGame game;
    const auto shows = [&game](const std::string& name) {
        // The pointer returned by load counts as one owner, so a count above one means something
        // else holds the picture too.
        return game.engine.pictures.load("commons/assets/images/loading/" + name).use_count() > 1;
    };
    game.step();
    EXPECT_TRUE(shows("load_bkgd_onSplash.png") && shows("load_bar_onSplash.png") &&
                shows("load_mask_onSplash.png"));
    // Its one chunk is built 200 ms in, which fills the bar and sets off the fade to the menu.
    const auto bar = game.all<engine::Image>(true).at(1);
    const float empty = bar->x();
    game.wait(200ms - engine::kFrameTime);
    EXPECT_EQ(bar->x(), empty);
    EXPECT_FALSE(game.engine.scenes.isChanging());
    game.step();
    EXPECT_EQ(bar->x(), -50);
    EXPECT_TRUE(game.engine.scenes.isChanging());
    game.settle();
    EXPECT_EQ(game.scene(), "index");

    // Any load after the first one uses the pictures without the _onSplash ending.
    game.game.open("template");
    game.wait(300ms);
    EXPECT_TRUE(shows("load_bkgd.png") && shows("load_bar.png") && shows("load_mask.png"));
}

TEST(Loading, WaitsForItsOwnFadeAndShowsTheFullBarAfterHalfASecond) {
    TestGame game;
    game.open("template");
    game.game.open("template");
    game.wait(300ms);
    const auto bar = game.all<engine::Image>(true).at(1);
    game.wait(500ms - engine::kFrameTime);
    EXPECT_FALSE(bar->isVisible);
    game.step();
    EXPECT_TRUE(bar->isVisible);
    // The left edge is at -50, as for the full bar at start-up, so the centre lies at -50 + 96.5 =
    // 46.5.
    EXPECT_EQ(bar->bounds().centre(), (Vec2{-50 + 193 / 2.0F, 298}));
    game.wait(200ms);
    EXPECT_EQ(game.scene(), "template");
}

TEST(Loading, TriesAgainFiftyMillisecondsAfterFindingAnotherSceneChangeStillRunning) {
    TestGame game;
    game.open("template");
    game.app.gameState.leveltoload = "template";
    // Its own fade-in ends on the beat of its tries, so it waits here on a change of another's that
    // ends off that beat.
    zumbar::LoadingScene loading(game.app, game.engine.stage.overlayLayer->add<engine::Group>());
    game.wait(100ms);
    game.app.fadeTo("index");
    ASSERT_TRUE(game.waitUntil([&] { return !game.engine.scenes.isChanging(); }, 1s));
    EXPECT_EQ(game.scene(), "index");
    // The other change has just ended, so the next try must fall within 50 ms and start a change
    // of its own.
    EXPECT_TRUE(game.waitUntil([&] { return game.engine.scenes.isChanging(); }, 50ms));
    game.settle();
    EXPECT_EQ(game.scene(), "template");
}

TEST(Replay, OpensTheCurrentLevelAfterItsPictureAndLeavesTheSheetAlone) {
    TestGame game;
    game.open("template");
    // Taken before the replay, so that the last check can tell whether the replay replaced it.
    const auto sheet = game.app.gWS.pAssetLoader.mainChunk().spriteSheet;
    game.app.gameState.currentlevelfile = "template";
    game.app.fadeTo("reloader");
    // This adds up to 1500 ms less one frame, the last moment at which the replay scene is still
    // open.
    game.wait(300ms + 900ms + 300ms - engine::kFrameTime);
    EXPECT_EQ(game.scene(), "reloader");
    EXPECT_EQ(game.all<engine::Image>().size(), 1U);
    game.step();
    EXPECT_EQ(game.scene(), "template");
    EXPECT_EQ(game.app.gWS.pAssetLoader.mainChunk().spriteSheet, sheet);
}

TEST(Preloader, PassesThroughItsTextWithEitherEffect) {
    for (const engine::Effect effect : {engine::Effect::none, engine::Effect::fade}) {
        TestGame game;
        game.open("template");
        game.app.preloader.changeScene(game.engine.scenes, "template", effect);
        game.wait(500ms);
        EXPECT_THAT(game.texts(), testing::ElementsAre("Loading..."));
        game.wait(700ms);
        EXPECT_EQ(game.scene(), "template");
    }
}

} // namespace
} // namespace test
