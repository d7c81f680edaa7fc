#include "engine/scheduler.hpp"

namespace engine {

void Scheduler::runJobs() {
    for (auto& jobs : parts_) {
        // By index, since a job may start others; those wait for the next frame.
        // NOLINTNEXTLINE(modernize-loop-convert)
        for (std::size_t i = 0, count = jobs.size(); i < count; ++i)
            if (Job& job = *jobs[i]; job.isRunning())
                job.step(now_);
        std::erase_if(jobs, [](const auto& job) { return !job->isRunning(); });
    }
}

} // namespace engine
