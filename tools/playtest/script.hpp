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

/// All three throw ScriptError.
Script parseScript(std::istream& input);
/// Plays the script from start-up in a new game.
void runScript(const Script& script, const OptionsMaker& options, std::ostream& output);
/// Carries out one command without a word. One that only looks at the game is skipped.
void play(Driver& driver, const Command& command);

/// A line for each command.
std::string describeCommands();

} // namespace playtest
