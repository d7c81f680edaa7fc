/*
 * Taps the HUD's buttons at fixed screen points and checks the result in the sounds played, the
 * button's alpha, the lettering and the current scene. The later tests cover the scenery: drifting
 * clouds, swaying waves and sprite sizes in different windows. Much of it depends on timing, so
 * the game is advanced by set waits or single frames between an action and its check.
 */
#include "support/fixture_level.hpp"

namespace test {
namespace {

constexpr Vec2 kMenu{20, 20};
constexpr Vec2 kRestart{70, 20};
constexpr Vec2 kMusic{420, 20};
constexpr Vec2 kSound{460, 20};

// Finds the button by its exact position. It first lets 300 ms pass, so each call also moves the
// game on. The -1 matches no expected alpha, so a missing button fails the caller's comparison.
float alphaAt(FixtureLevel& game, Vec2 centre) {
    game.wait(300ms);
    for (const auto& button : game.all<engine::Button>())
        if (button->position() == centre)
            return button->alpha;
    return -1;
}

TEST(Hud, TheMusicSwitchLooksAsItsStateIsAndOutlastsTheLevel) {
    FixtureLevel game(1, Pieces{});
    const auto isPlaying = [&] { return game.engine.audio.isChannelPlaying(engine::kMusicChannel); };
    EXPECT_FALSE(isPlaying());
    // Before the first tap the button is at full strength although nothing plays; that tap starts
    // the music instead of switching it off.
    EXPECT_EQ(alphaAt(game, kMusic), 1);
    for (const bool isOn : {true, false, true}) {
        game.tap(kMusic);
        EXPECT_EQ(isPlaying(), isOn);
        EXPECT_EQ(alphaAt(game, kMusic), isOn ? 1 : 0.5F);
    }
    game.drag(kMusic, {300, 200});
    EXPECT_EQ(alphaAt(game, kMusic), 1) << "a press that is abandoned changes nothing";
    EXPECT_EQ(game.holder(), "zumbor1") << "nor does it throw";

    game.tap(kRestart);
    game.settle();
    EXPECT_TRUE(isPlaying());
    // The three plays are the first and third tap and the restarted level; neither the second tap
    // nor the abandoned press adds one.
    EXPECT_EQ(game.played("levels_music_day.mp3"), 3);

    game.tap(kMenu);
    EXPECT_FALSE(isPlaying()) << "the level's tune does not play on into the fade";
    game.settle();
    EXPECT_EQ(game.scene(), "selectlevel");
    game.wait(3s);
    EXPECT_EQ(game.played("playback_music.mp3"), 1);
}

TEST(Hud, PlaysTheTuneOfTheLevelsTimeOfDayOnLoop) {
    for (const auto& [clouds, tune, other] :
         {std::tuple("yes", "levels_music_day.mp3", "levels_music_night.mp3"),
          {"no", "levels_music_night.mp3", "levels_music_day.mp3"}}) {
        std::string layout = layoutOf({});
        // 12 is the length of clouds='yes', so the whole attribute is swapped. The layout must
        // contain it, or replace would throw on the failed find.
        layout.replace(layout.find("clouds='yes'"), 12, std::string("clouds='") + clouds + "'");
        FixtureLevel game(1, layout);
        game.tap(kMusic);
        const auto play = game.lastPlayOf(tune);
        ASSERT_TRUE(play) << tune;
        EXPECT_EQ(play->channel, engine::kMusicChannel);
        EXPECT_TRUE(play->loops);
        EXPECT_EQ(game.played(other), 0);
    }
}

TEST(Hud, TheSoundSwitchWorksOnTheMasterVolume) {
    FixtureLevel game(1, Pieces{});
    // Each tap moves the volume on, from 0.5 to 0 and back to 0.5, and the button is dimmed only
    // at 0.
    for (const float volume : {0.5F, 0.0F, 0.5F}) {
        game.tap(kSound);
        EXPECT_EQ(game.engine.audio.masterVolume(), volume);
        EXPECT_EQ(alphaAt(game, kSound), volume > 0 ? 1 : 0.5F);
    }
}

TEST(Hud, CountsUpToTheTotalEvenIfItGrowsMeanwhile) {
    FixtureLevel game(1, Pieces{});
    game.level()->hud.updateScore(100);
    std::vector<std::string> shown;
    for (int frame = 0; frame < 6; ++frame) {
        game.step();
        shown.push_back(game.texts().front());
        // The second amount arrives while the counter shows 50 of 100, so the goal moves to 170 in
        // mid-count.
        if (frame == 1)
            game.level()->hud.updateScore(70);
    }
    // The count rises by 50 a frame, and the last step is cut to 20 so that it stops at 170
    // instead of running past it.
    EXPECT_THAT(shown, testing::ElementsAre("0", "50", "100", "150", "170", "170"));

    // Then it swells for a moment, and goes back to the size of the other lettering.
    const auto score = game.all<engine::BitmapText>().front();
    // The second text serves as the yardstick for the ordinary size; the first one is the score.
    const float size = game.all<engine::BitmapText>().at(1)->scale.x;
    float largest = 0;
    for (Duration time = 0ms; time < 2s; time += engine::kFrameTime, game.step())
        largest = std::max(largest, score->scale.x);
    EXPECT_GT(largest, size * 1.2F);
    // Exact equality is intended: the swelling must end on the original scale and leave no
    // remainder.
    EXPECT_EQ(score->scale.x, size);
}

TEST(Hud, LeavingAtAnAwkwardMomentLeavesNothingBehind) {
    // The wind-up, the flight, the catch, the wait after a loss, and the sweet's last moments.
    for (const Vec2 exit : {kMenu, kRestart}) {
        // The first target is the second hero, so that throw is caught; the other lies beyond the
        // left edge, so that coconut is lost.
        for (const Vec2 target : {Vec2{200, 200}, Vec2{-20, 100}}) {
            // Six moments from 0 to 1250 ms, with two targets and two exits, make 24 separate
            // games.
            for (Duration moment = 0ms; moment < 1500ms; moment += 250ms) {
                FixtureLevel game(1, {hero(2, {200, 200}), sweet("star", {125, 180}, 500)});
                game.aimAndRelease(target);
                game.wait(moment);
                game.tap(exit);
                game.settle();
                // Clearing after the scene has settled leaves only sounds made by something that
                // outlived the level.
                game.sounds.clear();
                // Twelve seconds outlast the ten-second lost-ball timer, so a timer left running
                // would show itself here.
                game.wait(12s);

                EXPECT_EQ(game.scene(), exit == kMenu ? "selectlevel" : "start-1");
                EXPECT_EQ(game.popUp(), "");
                EXPECT_THAT(game.sounds, testing::IsEmpty());
                EXPECT_THAT(game.texts(), testing::Not(testing::Contains("Conconut Lost")));
                // Lives and sweets are compared only after a restart, since the menu has no level
                // in play.
                EXPECT_TRUE(exit == kMenu || (game.lives() == 5 && game.state.scoreOfSweets == 0));
            }
        }
    }
}

TEST(Scenery, CloudsWrapRoundAndThreeWavesSway) {
    FixtureLevel game(
        2, {{"sun2", "", {100, 50}}, {"wave-1", "", {240, 290}}, {"wave-2", "", {240, 300}}, seaSurface()});
    // Clouds are recognised by a reference point at y 0. The list is gathered anew on each call,
    // so it reflects the images present at that time.
    const auto clouds = [&game] {
        std::vector<Handle<engine::Image>> found;
        for (const auto& image : game.all<engine::Image>())
            if (image->referencePoint.y == 0)
                found.push_back(image);
        return found;
    };
    game.wait(1850ms);
    // Both waves started at x 240: by now the first is 20 to the right and the second 10 to the
    // left, so they do not sway in step.
    EXPECT_EQ(game.object("wave-1")->x(), 260);
    EXPECT_EQ(game.object("wave-2")->x(), 230);
    std::vector<float> before;
    for (const auto& cloud : clouds())
        before.push_back(cloud->x());
    game.wait(1100ms);
    EXPECT_EQ(game.object("wave-3")->x(), 240);
    // The counts must agree before the loop below compares old and new positions by index.
    ASSERT_EQ(clouds().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_LT(clouds()[i]->x(), before[i]) << "each drifts to the left";
    }

    // A run this long would carry a cloud that does not wrap far outside the range, which allows
    // one cloud width beyond either side of the 480-wide screen.
    game.wait(10min);
    for (const auto& cloud : clouds()) {
        EXPECT_THAT(cloud->x(), testing::AllOf(testing::Ge(-cloud->size().width),
                                               testing::Le(480 + cloud->size().width)));
    }
    EXPECT_EQ(clouds().size(), 5);
}

TEST(Scenery, CloudsDoNotAppearInALevelThatIsFadingOut) {
    const auto shownImagesAfterASecond = [](bool leaves) {
        FixtureLevel game(2, {{"sun2", "", {100, 50}}});
        game.wait(500ms);
        if (leaves)
            game.tap(kRestart);
        game.wait(250ms);
        // Checked before counting, because after a restart the old level must still be fading for
        // the comparison to mean anything.
        EXPECT_EQ(game.scene(), "start-2");
        return game.all<engine::Image>().size();
    };
    // Both games are alike except for the restart, so the difference is the five clouds that
    // appear only in the level that stays.
    EXPECT_EQ(shownImagesAfterASecond(false) - shownImagesAfterASecond(true), 5U);
}

TEST(Scenery, SpritesCoverTheSameAreaInAnyWindow) {
    for (const engine::PixelSize window : {engine::PixelSize{480, 320}, {1920, 1080}}) {
        // Declared before the game so that it is destroyed after it and the level file outlives
        // its reader.
        const ScratchResources resources;
        resources.write("level-1.svg", layoutOf({}));
        zumbar::GameOptions options = resources.options();
        options.engine.windowSize = window;
        TestGame game(std::move(options));
        game.openLevel(1);
        const auto sprites = game.all<engine::Sprite>();
        // Bounds are compared with the same numbers for both windows, so they must not grow with
        // the pixel size.
        EXPECT_NEAR(sprites.front()->bounds().height, 29, 1.5) << "a flame";
        EXPECT_NEAR(sprites.back()->bounds().height, 45, 1.5) << "the hero";
    }
}

} // namespace
} // namespace test
