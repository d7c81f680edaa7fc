/*
 * Gives an owner timers, tweens and listeners that end together. Each started job shares the
 * scope's `ended_` flag and is held by the scheduler, while a Task only refers to it weakly and so
 * may outlive it.
 */
#include "engine/scope.hpp"

#include <algorithm>

namespace engine {
namespace {

class Timer final : public Job {
public:
    Timer(Duration due, std::optional<Duration> period, Scope::Action action)
        : due_(due), period_(period), action_(std::move(action)) {}

private:
    void step(Duration now) override {
        if (now < due_)
            return;
        // Due at 100 with a period of 50, a timer run at 120 is next due at 150; run at 400, it is
        // due at 400, without a backlog.
        if (period_)
            due_ = std::max(due_ + *period_, now);
        else
            finish();
        // Comes last, so a one-shot already counts as over while its action runs.
        action_();
    }

    Duration due_;
    std::optional<Duration> period_;
    Scope::Action action_;
};

} // namespace

bool Task::isRunning() const {
    const std::shared_ptr<Job> job = job_.lock();
    return job && job->isRunning();
}

void Task::cancel() const {
    if (const std::shared_ptr<Job> job = job_.lock())
        job->finish();
}

Task Scope::after(Duration delay, Action action) {
    return start(FramePart::timers, std::make_shared<Timer>(now() + delay, std::nullopt, std::move(action)));
}

Task Scope::every(Duration period, Action action) {
    return start(FramePart::timers, std::make_shared<Timer>(now() + period, period, std::move(action)));
}

Task Scope::eachFrame(Action action, FramePart part) {
    return start(part, std::make_shared<Timer>(now() + kFrameTime, kFrameTime, std::move(action)));
}

Task Scope::tween(Handle<DisplayObject> target, Tween tween) {
    return start(FramePart::tweens, makeTweenJob(std::move(target), std::move(tween), now()));
}

void Scope::cancelAll() {
    *ended_ = true;
    // Old jobs keep the old flag, which stays true; new ones need a fresh one.
    ended_ = std::make_shared<bool>(false);
}

Task Scope::start(FramePart part, std::shared_ptr<Job> job) {
    // Must precede the first `isRunning`, which reads through this pointer.
    job->scopeEnded_ = ended_;
    return Task(scheduler_.parts_[static_cast<std::size_t>(part)].emplace_back(std::move(job)));
}

} // namespace engine
