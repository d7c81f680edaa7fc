#pragma once

#include "engine/time.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// The parts of a frame, in the order they run.
enum class FramePart : std::uint8_t { timers, tweens, physics, sprites, listeners };

/// Something that is stepped once a frame until it is done or its scope ends.
class Job {
public:
    virtual ~Job() = default;

    bool isRunning() const { return !done_ && !*scopeEnded_; }
    void finish() { done_ = true; }

private:
    friend class Scheduler;
    friend class Scope;

    virtual void step(Duration now) = 0;

    bool done_ = false;
    std::shared_ptr<const bool> scopeEnded_;
};

/// The game's clock and everything that runs by it. Work is given to it through a Scope.
class Scheduler {
public:
    Duration now() const { return now_; }

    void advanceClock() { now_ += kFrameTime; }
    void runJobs();

private:
    friend class Scope;

    Duration now_{};
    std::array<std::vector<std::shared_ptr<Job>>, static_cast<std::size_t>(FramePart::listeners) + 1> parts_;
};

} // namespace engine
