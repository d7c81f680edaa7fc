#include "support/test_game.hpp"

namespace test {
namespace {

TEST(Loading, BuildsTheSheetAndOpensTheWaitingScene) {
    TestGame game;
    game.step();
    EXPECT_EQ(game.scene(), "cSceneLoad");
    EXPECT_FALSE(game.app.gWS.pAssetLoader.mainChunk().spriteSheet);

    game.app.gameState.leveltoload = "template";
    game.settle();
    EXPECT_EQ(game.scene(), "template");
    EXPECT_TRUE(game.app.gWS.pAssetLoader.mainChunk().spriteSheet);
}

} // namespace
} // namespace test
