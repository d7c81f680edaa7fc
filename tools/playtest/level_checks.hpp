#pragma once

#include "playtest/script.hpp"

/// What every shipped level must pass. Each check returns its complaints, and none if all is well.
namespace playtest {

using Complaints = std::vector<std::string>;

/// The solution, made of `level`, `wait` and `drag` lines, wakes the gorilla with all three stars and no
/// life lost, runs until the pop-up is open, and leaves a person time to aim every throw.
Complaints checkSolution(const Script& solution, const OptionsMaker& options);

inline constexpr int kFairnessRuns = 50;
inline constexpr int kFairWins = 35;
/// In how many seeded runs the solution still wakes the gorilla when played by a slightly unsteady hand.
int countFairWins(const Script& solution, const OptionsMaker& options);

/// Left alone, the level loses, takes, presses and wins nothing, and its moving slabs keep patrolling.
Complaints checkRest(int level, const OptionsMaker& options);

} // namespace playtest
