#pragma once

#include "playtest/temporary_directory.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace test {

/// False if the condition still does not hold after a minute of real time.
bool eventually(const std::function<bool()>& condition);

/// Another program, run in an empty directory. It does not outlive this object.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    ~Process();

    void terminate() const;
    /// The exit status; nothing if a signal ended it or it does not end.
    std::optional<int> wait();

    std::string output() const;
    std::string errors() const;

private:
    playtest::TemporaryDirectory directory_;
    pid_t id_ = 0;
};

} // namespace test
