#pragma once

#include "playtest/driver.hpp"

#include <iosfwd>

namespace playtest {

/// A grid of release points.
struct Sweep {
    Vec2 from;
    Vec2 to;
    Vec2 step;
    /// How long to watch what a throw has set off, once the coconut is back or gone.
    Duration linger;
};

/// Tries every throw of the grid, each in a game of its own. Prints a
/// map of the outcomes and, for each, how many throws lead there and the one with most room for error.
void printSweep(const Replay& replay, const Sweep& sweep, std::ostream& output);

} // namespace playtest
