#include "engine/painters/crew.hpp"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

/// More would wait on memory more than they paint, and take cores from the display and the mixer.
constexpr int kMostHelpers = 6;
/// How long helpers who were told to stand by wait awake for the work, which spares them waking up then.
constexpr std::chrono::microseconds kStandingBy{60};
constexpr int kRoundShift = 32;
constexpr std::uint64_t kItemMask = (std::uint64_t{1} << kRoundShift) - 1;

} // namespace

Crew::Crew(int helpers) {
    for (int worker = 1; worker <= helpers; ++worker)
        threads_.emplace_back([this, worker](const std::stop_token& stop) { serve(stop, worker); });
}

Crew::~Crew() {
    for (std::jthread& thread : threads_)
        thread.request_stop();
    woken_.notify_all();
}

int Crew::helpersForThisMachine() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency() / 2), 0, kMostHelpers);
}

void Crew::standBy() {
    if (threads_.empty())
        return;
    {
        const std::scoped_lock lock(mutex_);
        ++calls_;
    }
    woken_.notify_all();
}

void Crew::share(int count, const Job& job) {
    if (threads_.empty() || count <= 1) {
        for (int item = 0; item < count; ++item)
            job(0, item);
        return;
    }
    std::uint32_t round = 0;
    {
        const std::scoped_lock lock(mutex_);
        job_ = &job;
        count_ = count;
        round = ++round_;
        done_ = 0;
        next_ = std::uint64_t{round} << kRoundShift;
    }
    woken_.notify_all();
    takeItems(0, round);
    for (int done = done_; done != count; done = done_)
        done_.wait(done);
}

void Crew::serve(const std::stop_token& stop, int worker) {
    std::uint32_t seen = 0;
    std::uint64_t calls = 0;
    while (true) {
        bool isCalled = false;
        {
            std::unique_lock lock(mutex_);
            if (!woken_.wait(lock, stop, [&] { return round_ != seen || calls_ != calls; }))
                return;
            isCalled = calls_ != calls;
            calls = calls_;
        }
        const auto end = std::chrono::steady_clock::now() + (isCalled ? kStandingBy : kStandingBy.zero());
        do {
            if (const auto round = static_cast<std::uint32_t>(next_ >> kRoundShift); round != seen) {
                seen = round;
                takeItems(worker, seen);
                break;
            }
            std::this_thread::yield(); // To the display above all, which may share this core.
        } while (std::chrono::steady_clock::now() < end);
    }
}

void Crew::takeItems(int worker, std::uint32_t round) {
    // Read before any item is taken, and so while the round, which needs them, is still going on.
    const Job* job = nullptr;
    int count = 0;
    {
        const std::scoped_lock lock(mutex_);
        if (round_ != round)
            return;
        job = job_;
        count = count_;
    }
    for (std::uint64_t next = next_;
         next >> kRoundShift == round && static_cast<int>(next & kItemMask) < count;) {
        if (!next_.compare_exchange_weak(next, next + 1))
            continue;
        (*job)(worker, static_cast<int>(next & kItemMask));
        if (done_.fetch_add(1) + 1 == count)
            done_.notify_one();
        next = next_;
    }
}

} // namespace engine
