/*
 * Checks the level select by tapping through the front end and letting its time pass: the marks on
 * the tiles, the save file, the start of a level and of the music, and the gift tile, which
 * depends on the platform. marks() turns the row into a string, so that all tiles can be compared
 * at once. Tests come in through the play button or through enterLevelSelect(), which is given the
 * count of cleared levels.
 */
#include "support/front_end.hpp"

#include "support/loopback_server.hpp"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr Vec2 kMiddleTile{236, 150};

/// A letter a tile: 'c' for the cleared mark, 'L' for the lock, '.' for neither, and '?' for a mark
/// that is not in the lower right corner of its thumbnail.
std::string marks(const FrontEnd& game) {
    std::string letters;
    for (const auto& child : game.row()->children()) {
        // Children of the row that are not groups get no letter, so positions in the string count
        // tiles only.
        if (const auto tile = child.as<engine::Group>()) {
            const engine::Rect thumbnail = tile->children().front()->bounds();
            // The thumbnail has to be the first child of a tile and the mark the last. Without a
            // mark the last child is something of another size, which reads as '.'.
            const engine::Rect mark = tile->children().back()->bounds();
            const engine::Size top = mark.size();
            // With its upper left point past the centre and its lower right point inside, the
            // whole mark lies in the lower right quarter.
            const bool inCorner = thumbnail.contains({mark.x, mark.y}) &&
                                  thumbnail.contains({mark.right(), mark.bottom()}) &&
                                  mark.x > thumbnail.centre().x && mark.y > thumbnail.centre().y;
            const char letter = top == engine::Size{42, 50} ? 'c' : top == engine::Size{41, 48} ? 'L' : '.';
            letters += letter == '.' || inCorner ? letter : '?';
        }
    }
    return letters;
}

TEST(LevelSelect, MarksClearedAndLockedLevels) {
    // The first and last tiles carry no mark in any case, and the 30 levels stand between them. A
    // count of 5 means that levels 1 to 4 are cleared, 5 is open and 6 to 30 are locked; only 31
    // clears them all.
    const std::pair<int, const char*> cases[]{
        {1, "..LLLLLLLLLLLLLLLLLLLLLLLLLLLLL."},
        {5, ".cccc.LLLLLLLLLLLLLLLLLLLLLLLLL."},
        {30, ".ccccccccccccccccccccccccccccc.."},
        {31, ".cccccccccccccccccccccccccccccc."},
    };
    for (const auto& [levelsCleared, expected] : cases) {
        FrontEnd game;
        game.enterLevelSelect(levelsCleared);
        EXPECT_EQ(marks(game), expected);
    }
}

TEST(LevelSelect, MakesTheSaveFileAndReadsItAfreshOnEveryVisit) {
    FrontEnd game;
    game.tapAndSettle(kPlayButton);
    EXPECT_THAT(game.texts(), Contains("Total Scores :  0"));
    EXPECT_EQ(game.engine.files.readDocument("scores.json"), zumbar::SaveRecord::fresh().toJson());

    game.tapAndSettle(kBackButton);
    ASSERT_EQ(game.scene(), "index");
    // The file changes while the main menu is shown, so the new total of 3290 + 4100 = 7390 can
    // only come from reading it again. The count of 3 gives two cleared marks and then the open
    // level 3.
    game.engine.files.writeDocument("scores.json",
                                    R"({"level1":"3290","level2":"4100","levels_cleared":"3"})");
    game.tapAndSettle(kPlayButton);
    EXPECT_THAT(game.texts(), Contains("Total Scores :  7390"));
    EXPECT_THAT(marks(game), testing::StartsWith(".cc.L"));
}

TEST(LevelSelect, StartsALevelThroughTheLoadingSceneWithTheMusicStopped) {
    FrontEnd game;
    game.tap(kMusicSwitch);
    game.enterLevelSelect(12);
    // So late that the music timer falls due during the fade.
    game.wait(2300ms);
    ASSERT_TRUE(game.isMusicPlaying());
    game.tap(kMiddleTile);
    game.wait(400ms);

    EXPECT_EQ(game.scene(), "cSceneLoad");
    // A music timer that outlived the tap would have started the tune again, so the silence covers
    // the timer as well as the tune.
    EXPECT_FALSE(game.isMusicPlaying());
    EXPECT_EQ(game.app.gameState.currentlevel, "level-12.svg");
    EXPECT_EQ(game.app.gameState.currentlevelfile, "start-12");
    EXPECT_THAT(game.events(), ElementsAre("Level12Play Event"));
}

TEST(LevelSelect, StartsTheMusicAfterThreeSecondsOnlyIfItIsOn) {
    // An unset switch counts as off here: the music needs an explicit on.
    for (const auto state : {zumbar::Switch::unset, zumbar::Switch::off, zumbar::Switch::on}) {
        FrontEnd game;
        game.app.gameState.music_state = state;
        game.enterLevelSelect(1);
        game.wait(2s);
        EXPECT_FALSE(game.isMusicPlaying());
        game.wait(1s);
        EXPECT_EQ(game.isMusicPlaying(), state == zumbar::Switch::on);
        if (state == zumbar::Switch::on) {
            EXPECT_EQ(game.lastPlayOf("playback_music.mp3")->fadeIn, 500ms);
        }
    }
}

TEST(LevelSelect, TheGiftTileOpensItsPageOnIosAlone) {
    // Nothing needs to answer at this address, as the test only compares the page that the game
    // asks to open.
    const std::string server = LoopbackServer::refusingAddress();
    const std::string page =
        server +
        "/server/application/gift-this-app?format=json&app_key=0123456789ab&app_bundle_id=test.zumbar";
    for (const std::string platform : {"iPhone OS", "Mac OS X"}) {
        FrontEnd game(optionsOn(platform, server));
        game.enterLevelSelect(1);
        game.tap({60, 150});
        EXPECT_EQ(game.opened, platform == "iPhone OS" ? std::vector{page} : std::vector<std::string>());
    }
}

TEST(LevelSelect, OnAndroidTheGiftTileIsHiddenButKeepsItsPlace) {
    FrontEnd game(optionsOn("Android"));
    game.enterLevelSelect(1);
    EXPECT_THAT(game.picturesSized({157, 166}), testing::IsEmpty());
    // The child at index 2 still begins at 355, so the row has not closed up over the hidden tile.
    EXPECT_EQ(game.row()->children().at(2)->bounds().x, 355);
}

} // namespace
} // namespace test
