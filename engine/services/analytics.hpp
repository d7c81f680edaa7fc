#pragma once

#include "engine/files.hpp"

namespace engine {

/// Notes events in a file of the documents directory, a line each. Nothing leaves the machine.
class Analytics {
public:
    static constexpr std::string_view kFile = "analytics.log";
    /// The oldest events make room for new ones.
    static constexpr std::size_t kSizeLimit = 16 << 10;

    explicit Analytics(const Files& files) : files_(files) {}

    /// Until it is started with a key, events are dropped.
    void init(std::string_view key) { isStarted_ = !key.empty(); }
    void logEvent(std::string_view name) const;

private:
    const Files& files_;
    bool isStarted_ = false;
};

} // namespace engine
