/*
 * Plays a clip of five frames and writes down which of them is visible as a string of digits, so
 * that "12345123" is one pass and the start of the next. Both watch and the tests move the game's
 * clock, and playing, jumping and dragging are judged by what the clip shows or where it lies
 * afterwards.
 */
#include "frame/flickett.hpp"
#include "support/test_game.hpp"

namespace test {
namespace {
using namespace zumbar::flickett;

class FrameClip : public testing::Test {
protected:
    FrameClip() { game.open("template"); }

    /// The frame that is visible now and after each further wait.
    std::string watch(int frames, Duration each = engine::kFrameTime) {
        std::string shown;
        // The first look comes before any wait, so a number of frames takes one wait less. Every
        // visible child adds its digit, so two shown at once or none at all would spoil the
        // string.
        for (int i = 0; i < frames; ++i) {
            if (i > 0)
                game.wait(each);
            for (std::size_t k = 0; k < clip->children().size(); ++k)
                shown += clip->children()[k]->isVisible ? std::to_string(k + 1) : "";
        }
        return shown;
    }

    Handle<Clip> fiveFrames() {
        return newAnim(game.engine, *game.engine.stage.overlayLayer,
                       std::vector<ClipFrame>(5, {"commons/assets/images/loading/load_bar.png", 20, 20}));
    }

    TestGame game;
    // Made before the constructor opens the scene; it survives that because it lies on the overlay
    // layer.
    Handle<Clip> clip = fiveFrames();
};

TEST_F(FrameClip, PlaysItsPassesInEitherDirection) {
    struct Case {
        PlayOptions options;
        const char* forward;
        const char* backward;
    };
    // Frame numbers out of range and a negative loop count as not given. A start behind the end
    // wraps around: from 4 to 2 the clip plays 4, 5, 1, 2, and backwards 4, 3, 2. After its last
    // pass it rests on the frame it reached.
    for (const auto& [options, forward, backward] :
         {Case{{}, "12345123", "54321543"},
          {{.startFrame = 0, .endFrame = 9, .loop = -3}, "12345123", "54321543"},
          {{.loop = 1}, "12345555", "54321111"},
          {{.startFrame = 4, .endFrame = 2}, "45124512", "43243243"},
          {{.startFrame = 2, .endFrame = 3, .loop = 2}, "23233333", "21543215"}}) {
        clip->play(options);
        EXPECT_EQ(watch(8), forward);
        // Without options the clip starts over with those it was given last.
        clip->play();
        EXPECT_EQ(watch(8), forward);
        clip->reverse(options);
        EXPECT_EQ(watch(8), backward);
    }
}

TEST_F(FrameClip, StepsAtOnceAfterARestAndThenKeepsItsPace) {
    clip->play(PlayOptions{.interval = 500ms});
    // The looks are one frame apart: 2 appears with the first frame after the start and is then
    // seen six times before 3 follows.
    EXPECT_EQ(watch(9), "122222233");
    clip->play(PlayOptions{.startFrame = 2});
    EXPECT_EQ(watch(3, 100ms), "234");
    clip->reverse(PlayOptions{.interval = 100ms});
    EXPECT_EQ(watch(3, 100ms), "543");
    clip->stop();
    EXPECT_EQ(watch(2, 1s), "33");
}

TEST_F(FrameClip, RemovesItselfOnlyAfterALastPass) {
    clip->play(PlayOptions{.remove = true});
    fiveFrames()->play(PlayOptions{.loop = 2, .remove = true});
    // Two passes are ten frames; after nine waits the tenth is showing and the clip is still
    // there. The endless clip has no last pass and stays for good.
    game.wait(9 * engine::kFrameTime);
    EXPECT_EQ(game.all<Clip>().size(), 2U);
    game.wait(1s);
    EXPECT_THAT(game.all<Clip>(), testing::ElementsAre(clip));

    const int frame = clip->currentFrame();
    clip->remove();
    game.step();
    EXPECT_EQ(clip->currentFrame(), frame);
}

TEST_F(FrameClip, JumpsByNumberLabelAndNeighbour) {
    clip->play();
    clip->previousFrame();
    // Stepping back from 1 wraps to 5 and also stops the clip, which had been playing.
    EXPECT_EQ(watch(2), "55");
    clip->nextFrame();
    EXPECT_EQ(watch(2), "11");
    clip->setLabels({{"open", 3}});
    clip->stopAtFrame("open");
    // Labels are not read as numbers, so "2" is unknown and changes nothing, and neither does a
    // frame beyond the fifth. An unknown label in playAtFrame still starts the clip, from where it
    // is.
    clip->stopAtFrame("2");
    clip->stopAtFrame(6);
    EXPECT_EQ(watch(2), "33");
    clip->playAtFrame("shut");
    EXPECT_EQ(watch(4), "3451");
}

TEST_F(FrameClip, IsDraggedWithinItsLimits) {
    std::string heard;
    const auto note = [&heard](char letter) {
        return [&heard, letter](const engine::Touch&) { heard += letter; };
    };
    clip->setPosition({50, 50});
    clip->setDrag({.bounds = engine::Rect{0, 0, 100, 100},
                   .onPress = note('P'),
                   .onDrag = note('D'),
                   .onRelease = note('R')});
    // The clip is held 5 from its position, so it would go to 295, 70; the bounds stop x at 100.
    // The printed line has the clip's position first and then the touch.
    game.drag({55, 55}, {300, 75});
    EXPECT_EQ(clip->position(), (Vec2{100, 70}));
    EXPECT_EQ(heard, "PDR");
    EXPECT_EQ(game.printed("g 100 70 300 75"), 1);

    // New settings replace the old ones whole: x is held fast, while y moves by 130 to 200, beyond
    // the earlier bounds.
    clip->setDrag({.limitX = true});
    game.drag({100, 70}, {200, 200});
    clip->setDrag({.drag = false});
    game.drag({100, 200}, {10, 10});
    EXPECT_EQ(clip->position(), (Vec2{100, 200}));
}

} // namespace
} // namespace test
