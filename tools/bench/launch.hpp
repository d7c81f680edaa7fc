#pragma once

#include "bench/measuring.hpp"

namespace bench {

/// What a new process does in the game's own window loop.
struct Launch {
    /// From before the process exists until the main menu takes touches.
    Milliseconds real{};
    /// The game time that the scenes' timers and fades take until then.
    Milliseconds delays{};
    /// Then, while the menu runs: processor time, and game time, over real time.
    double busyShare = 0;
    double speed = 0;

    Milliseconds overhead() const { return real - delays; }
    bool operator<(const Launch& other) const { return overhead() < other.overhead(); }
};

/// Starts this program again with kLaunchedFlag, which is to call runLaunched.
Launch timeLaunch();
void runLaunched();
inline constexpr const char* kLaunchedFlag = "--launched";

} // namespace bench
