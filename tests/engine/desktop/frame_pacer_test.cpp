/*
 * Feeds a frame pacer made-up times and counts the frames it calls due, so no test has to sleep.
 * Time starts at a fixed point, and each call asks what has fallen due since the one before.
 */
#include "engine/desktop/frame_pacer.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr FramePacer::Clock::time_point kStart(5h);

TEST(FramePacer, RunsSixtyFramesASecondHoweverOftenItIsAsked) {
    for (const auto interval : {1ms, 8ms, 20ms, 50ms}) {
        FramePacer pacer(kStart);
        pacer.takeDueFrames(kStart);
        int frames = 0;
        for (auto time = interval; time <= 100s; time += interval)
            frames += pacer.takeDueFrames(kStart + time);
        // 100 s at 60 frames a second. A frame length rounded up to 16,666,667 ns would put the
        // last frame 2 microseconds too late.
        EXPECT_EQ(frames, 6000) << interval.count();
    }
}

TEST(FramePacer, WakesExactlyWhenOneFrameIsDue) {
    FramePacer pacer(kStart);
    for (int frame = 0; frame < 10; ++frame) {
        ASSERT_EQ(pacer.takeDueFrames(pacer.nextFrame()), 1);
        ASSERT_EQ(pacer.takeDueFrames(pacer.nextFrame() - 1ns), 0);
    }
}

TEST(FramePacer, CatchesUpOnlyAFewFramesAfterAStall) {
    FramePacer pacer(kStart);
    EXPECT_EQ(pacer.takeDueFrames(kStart + 3s), FramePacer::kMostFramesAtOnce);
    // The stall's other frames are dropped: 20 ms is 1.2 frames, so a kept backlog would give more
    // than 1.
    EXPECT_EQ(pacer.takeDueFrames(kStart + 3s + 20ms), 1);
}

} // namespace
} // namespace engine
