/*
 * Checks the level select's row of tiles: which touches start a level, where the row stands at
 * first, how it coasts and snaps back at its ends, and how its bar follows. Tests of the moving
 * row share a fixture that starts at -198 and drags below the tiles, so that no level starts. The
 * table tests build a new game for each case instead, because a started level would spoil the next
 * one.
 */
#include "support/front_end.hpp"

#include "engine/rectangle.hpp"

namespace test {
namespace {

constexpr float kPitch = 198;
// The row's x when its right end meets the screen's right edge. Level 1's tile begins at 355
// within the row, 30 pitches on is the end tile, 158 wide, and 40 is left after it: 480 - 6493 =
// -6013.
constexpr float kFarLimit = 480 - (355 + 30 * kPitch + 158 + 40);
constexpr float kBelowTiles = 250;

/// The level select of a new player: the row stands at -198, level 1's tile at 157 to 315.
struct Scroller : testing::Test, FrontEnd {
    Scroller() { enterLevelSelect(1); }

    float x() const { return row()->x(); }
    /// Leaves the finger down, and says where.
    Vec2 swipe(float unitsPerFrame, int frames) {
        Vec2 finger{240, kBelowTiles};
        press(finger);
        for (int frame = 0; frame < frames; ++frame)
            move(finger = finger + Vec2{unitsPerFrame, 0});
        return finger;
    }
    // Tells the bar from other rectangles by its height of 5. One of that height must be shown,
    // since the result of the search is dereferenced at once.
    Handle<engine::Rectangle> bar() const {
        const auto rectangles = all<engine::Rectangle>();
        return *std::ranges::find(rectangles, 5, [](const auto& shape) { return shape->size.height; });
    }
};

TEST(ScrollerTaps, OnlyAShortTouchOnAPlayableTileStartsItsLevel) {
    struct Case {
        const char* what;
        int levelsCleared;
        Vec2 from;
        float travel;
        const char* started;
    };
    // With 5 levels cleared the row stands at -990, which puts level 5's tile at 157 to 315, level
    // 4's at -41 to 117 and the locked sixth from 355. A touch may travel 9 units and still count
    // as a tap; at 10 it is a drag.
    const Case cases[]{
        {"the middle of the newest level", 5, {236, 150}, 0, "start-5"},
        {"a cleared level", 5, {60, 150}, 0, "start-4"},
        {"a locked level", 5, {400, 150}, 0, ""},
        {"a wobble to the right", 5, {236, 150}, 9, "start-5"},
        {"a wobble to the left", 5, {236, 150}, -9, "start-5"},
        {"a drag to the right", 5, {236, 150}, 10, ""},
        {"a drag to the left", 5, {236, 150}, -10, ""},
        {"the top edge", 5, {236, 80}, 0, ""},
        {"the bottom edge", 5, {236, 220}, 0, ""},
        {"a gap", 5, {137, 150}, 0, ""},
        {"the gift tile", 1, {60, 150}, 0, ""},
        {"the last level", 31, {60, 150}, 0, "start-30"},
        {"the end tile", 31, {236, 150}, 0, ""},
    };
    for (const Case& touch : cases) {
        SCOPED_TRACE(touch.what);
        FrontEnd game;
        game.enterLevelSelect(touch.levelsCleared);
        game.drag(touch.from, touch.from + Vec2{touch.travel, 0});
        EXPECT_EQ(game.app.gameState.leveltoload, touch.started);
        EXPECT_EQ(game.engine.scenes.isChanging(), !game.app.gameState.leveltoload.empty());
    }
}

TEST(ScrollerStart, ShowsTheLevelLastPlayedOrElseTheNewest) {
    struct Case {
        int levelsCleared;
        const char* lastPlayed;
        float tilesIn;
    };
    // A last played level beyond the progress is ignored: level 9 with 3 cleared gives the third
    // place. The final case stands at -6138, which is past kFarLimit, so the start position is not
    // held to that limit.
    for (const Case& visit : {Case{1, "", 1}, Case{8, "", 8}, Case{8, "level-5.svg", 5},
                              Case{3, "level-9.svg", 3}, Case{31, "level-30.svg", 29}, Case{31, "", 31}}) {
        FrontEnd game;
        // Has to be set before the level select opens, as the row takes its start position then.
        game.app.gameState.currentlevel = visit.lastPlayed;
        game.enterLevelSelect(visit.levelsCleared);
        EXPECT_EQ(game.row()->x(), -kPitch * visit.tilesIn) << visit.levelsCleared << ' ' << visit.lastPlayed;
    }
}

TEST_F(Scroller, AFlingCoastsAndComesToRestOnAWholeUnit) {
    const Vec2 finger = swipe(-20, 5);
    EXPECT_EQ(x(), -298);
    release(finger);
    step();
    // The first step after the release is the finger's 20 units less a tenth.
    EXPECT_NEAR(x(), -298 - 18, 1);

    // The steps shrink by a tenth each: 180 units in all, and up to one more a frame from rounding down.
    wait(2s);
    const float rest = x();
    // The range runs from 180 units, with no loss to rounding, to 230.
    EXPECT_NEAR(rest, -298 - 205, 25);
    EXPECT_EQ(rest, std::floor(rest));
    wait(1s);
    EXPECT_EQ(x(), rest);
}

TEST_F(Scroller, AFlingKeepsItsSpeedOnAMachineThatRunsThreeFramesAtATime) {
    Vec2 finger{400, kBelowTiles};
    press(finger);
    for (int batch = 0; batch < 4; ++batch) {
        // Each batch moves 60 units in three frames, which is 20 a frame. A speed taken per batch
        // would make the first coasting step 54 instead of 18.
        engine.stage.touch(engine::TouchPhase::moved, finger = finger - Vec2{60, 0});
        engine.step(3);
    }
    engine.stage.touch(engine::TouchPhase::ended, finger);
    engine.step(3);
    step();
    EXPECT_NEAR(x(), -198 - 240 - 18, 1);
}

TEST_F(Scroller, HoldingStillBeforeTheReleaseOrTouchingAgainStopsTheRow) {
    const Vec2 finger = swipe(-20, 5);
    // One frame without movement is enough to forget the finger's speed.
    step();
    release(finger);
    wait(1s);
    EXPECT_EQ(x(), -298);

    release(swipe(-20, 5));
    wait(100ms);
    const float caught = x();
    tap({240, kBelowTiles});
    wait(1s);
    EXPECT_EQ(x(), caught);
}

TEST_F(Scroller, BeyondTheNearEndItFollowsAtHalfSpeedAndSnapsBackUnlessHeld) {
    const Vec2 finger = swipe(40, 7);
    // The fifth move still counts in full and carries the row from -38 to 2. The two after it
    // begin beyond the end and count half, which gives 42.
    EXPECT_EQ(x(), -198 + 5 * 40 + 2 * 20);
    step();
    release(finger);
    wait(engine::kFrameTime + 200ms);
    // Halfway through a snap of 400 ms that slows down as a square, (1 - 0.5)² = a quarter of the
    // way is left.
    EXPECT_FLOAT_EQ(x(), 42 / 4.0F);

    press(finger - Vec2{200, 0});
    wait(1s);
    EXPECT_FLOAT_EQ(x(), 42 / 4.0F);
    release(finger - Vec2{200, 0});
    wait(engine::kFrameTime + 400ms);
    EXPECT_EQ(x(), 0);
}

TEST_F(Scroller, AFlingPastTheFarEndSnapsBackToIt) {
    release(swipe(-600, 5));
    // Proves that the row really overshot before it came back; resting at the limit alone would
    // not show that.
    ASSERT_TRUE(waitUntil([this] { return x() < kFarLimit; }));
    wait(1s);
    EXPECT_EQ(x(), kFarLimit);
}

TEST_F(Scroller, TheBarFollowsTheRowOnScreenAndFadesWhenItRests) {
    Vec2 finger = swipe(-600, 5);
    wait(200ms);
    EXPECT_EQ(bar()->alpha, 1);
    EXPECT_EQ(bar()->y(), 310);
    EXPECT_NEAR(bar()->size.width, 249, 0.5);
    // The row has moved to -198 - 3000 = -3198. The bar moves in proportion to the row's length of
    // 6493, so its left edge is near 122.7.
    EXPECT_NEAR(bar()->bounds().x, 3198 * 249.2 / 6493, 0.5);

    move(finger = finger - Vec2{4000, 0});
    // The row is now far past its end, but the bar stops 5 units short of the screen's edge.
    EXPECT_NEAR(bar()->bounds().right(), 475, 0.01);
    release(finger);
    wait(500ms);
    EXPECT_EQ(bar()->alpha, 0);
}

} // namespace
} // namespace test
