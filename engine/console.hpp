#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {

/// Where failures that the player need not see are reported, a line at a time.
class Console {
public:
    using Sink = std::function<void(const std::string& line)>;

    /// Without a sink the lines go to standard error.
    Console() = default;
    explicit Console(Sink sink) : sink_(std::move(sink)) {}

    void print(const std::string& line) const;

private:
    Sink sink_;
};

} // namespace engine
