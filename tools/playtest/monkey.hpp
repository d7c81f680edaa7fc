#pragma once

#include "playtest/driver.hpp"

namespace playtest {

/// Visits every screen and level in turn, round and round, and touches each at random for `visit`,
/// until `total` of game time has gone by. Throws std::runtime_error if a scene change hangs or
/// progress is lost.
void runMonkey(Driver& driver, Duration total, Duration visit = std::chrono::minutes(1));

} // namespace playtest
