/*
 * Counts frames from the start time instead of adding up intervals, so rounding errors do not
 * build up.
 */
#include "engine/desktop/frame_pacer.hpp"

#include <algorithm>

namespace engine {

int FramePacer::takeDueFrames(Clock::time_point now) {
    // The 1 makes the first frame due at the start itself: 0 + 1 - 0.
    const std::int64_t due = (now - start_) / kFrameTime + 1 - framesPast_;
    framesPast_ += due;
    return static_cast<int>(std::min<std::int64_t>(due, kMostFramesAtOnce));
}

FramePacer::Clock::time_point FramePacer::nextFrame() const {
    // Rounded up, so that waiting until then does not end just before the frame is due.
    return start_ + std::chrono::ceil<Clock::duration>(framesPast_ * kFrameTime);
}

} // namespace engine
