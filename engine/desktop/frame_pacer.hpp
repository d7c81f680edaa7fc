#pragma once

#include "engine/time.hpp"

namespace engine {

/// Keeps logical frames in step with real time, whatever the display's rate.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// After a longer stall the rest of the lost time is let go, so that play does not leap ahead.
    static constexpr int kMostFramesAtOnce = 4;

    /// The first frame is due at once.
    explicit FramePacer(Clock::time_point start) : start_(start) {}

    /// How many frames to run now. They then count as run.
    int takeDueFrames(Clock::time_point now);
    Clock::time_point nextFrame() const;

private:
    Clock::time_point start_;
    std::int64_t framesPast_ = 0;
};

} // namespace engine
