#pragma once

#include "playtest/script.hpp"

#include <fstream>

namespace test {

/// The recorded win of a shipped level. Its first command opens the level.
inline playtest::Script solutionOf(int level) {
    std::ifstream file(ZUMBAR_TESTS_DIR "/solutions/level-" + std::to_string(level) + ".txt");
    playtest::Script script = playtest::parseScript(file);
    if (script.empty() || script.front().numbers != std::vector{static_cast<float>(level)})
        throw std::runtime_error("there is no solution that opens level " + std::to_string(level));
    return script;
}

/// Plays the solution of the level that has just opened, until its end or until told to stop.
inline void playSolution(playtest::Driver& driver, int level, const std::function<bool()>& shouldStop = {}) {
    const playtest::Script script = solutionOf(level);
    for (auto command = script.begin() + 1; command != script.end() && !(shouldStop && shouldStop());
         ++command)
        play(driver, *command);
}

} // namespace test
