#pragma once

#include "playtest/driver.hpp"

#include <iosfwd>

namespace playtest {

/// One line of a script.
struct Command {
    int line = 0;
    std::string verb;
    std::vector<float> numbers;
    std::string word; ///< For the commands that take a name.
};

using Script = std::vector<Command>;

struct ScriptError : std::runtime_error {
    ScriptError(int line, const std::string& reason)
        : std::runtime_error("line " + std::to_string(line) + ": " + reason) {}
};

/// Both throw ScriptError.
Script parseScript(std::istream& input);
void run(Driver& driver, const Command& command, std::ostream& output);

/// A line for each command.
std::string describeCommands();

} // namespace playtest
