#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// Threads that take a share of a frame's painting beside the one that draws it. They sleep between frames.
class Crew {
public:
    /// `worker` is 0 on the calling thread and 1 to helpers() on the others.
    using Job = std::function<void(int worker, int item)>;

    explicit Crew(int helpers);
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;
    ~Crew();

    /// As many helpers as suit this processor: a few, since the rest of the machine has work too.
    static int helpersForThisMachine();

    int helpers() const { return static_cast<int>(threads_.size()); }

    /// Wakes the helpers for work that is coming soon.
    void standBy();
    /// Calls `job` once for each item below `count`, on whichever thread is free first, and returns when
    /// all are done. Items must not touch the same memory.
    void share(int count, const Job& job);

private:
    void serve(const std::stop_token& stop, int worker);
    /// Takes items of the given round until none are left.
    void takeItems(int worker, std::uint32_t round);

    std::mutex mutex_;
    std::condition_variable_any woken_;
    /// The round and the next item to take, together, so that a helper who wakes late takes nothing of the
    /// next.
    std::atomic<std::uint64_t> next_{0};
    std::atomic<int> done_{0};
    std::uint32_t round_ = 0;
    std::uint64_t calls_ = 0;
    const Job* job_ = nullptr;
    int count_ = 0;
    std::vector<std::jthread> threads_;
};

} // namespace engine
