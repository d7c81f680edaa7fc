#pragma once

#include "engine/scheduler.hpp"
#include "engine/tween.hpp"

#include <functional>
#include <memory>

namespace engine {

/// One timer, tween or per-frame listener. Cancelling one that is over or never started does nothing.
class Task {
public:
    Task() = default;
    explicit Task(const std::shared_ptr<Job>& job) : job_(job) {}

    bool isRunning() const;
    void cancel() const;

private:
    std::weak_ptr<Job> job_;
};

/// An owner's timers, tweens and per-frame listeners. They all end with the scope.
class Scope {
public:
    using Action = std::function<void()>;

    explicit Scope(Scheduler& scheduler) : scheduler_(scheduler) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { *ended_ = true; }

    Duration now() const { return scheduler_.now(); }

    Task after(Duration delay, Action action);
    /// Keeps its beat, but fires at most once a frame and never makes up for missed beats.
    Task every(Duration period, Action action);
    /// From the next frame on, so that kFrameTime has always passed when it runs.
    Task eachFrame(Action action, FramePart part = FramePart::listeners);
    Task tween(Handle<DisplayObject> target, Tween tween);

    /// Wraps a callback that is handed to something longer-lived, so that it too ends with the scope.
    template <class Callback>
    auto guard(Callback callback) const {
        return [ended = ended_, callback = std::move(callback)](auto&&... arguments) {
            if (!*ended)
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Ends everything started so far. The scope can be used again.
    void cancelAll();

private:
    Task start(FramePart part, std::shared_ptr<Job> job);

    Scheduler& scheduler_;
    std::shared_ptr<bool> ended_ = std::make_shared<bool>(false);
};

} // namespace engine
