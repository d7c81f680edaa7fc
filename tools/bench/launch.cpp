/*
 * Measures a launch with two processes. The parent notes the time and starts its own program
 * again; the child runs the window loop until the main menu has settled, watches it for a while,
 * prints four numbers and ends itself. The parent reads them through a pipe.
 */
#include "bench/launch.hpp"

#include "bench/rig.hpp"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>

namespace bench {
using namespace std::chrono_literals;

namespace {

constexpr engine::Duration kWatchTime = 3s;

/// The clock is the whole machine's, so that two processes can compare their readings.
Milliseconds wallTime() {
    return Clock::now().time_since_epoch();
}

void watchMenu(engine::Scope& scope) {
    scope.after(kWatchTime,
                [reached = wallTime(), delays = Milliseconds(scope.now()), used = processorTime()] {
                    const Milliseconds watched = wallTime() - reached;
                    // timeLaunch reads these numbers in the same order.
                    std::cout << std::fixed << reached.count() << ' ' << delays.count() << ' '
                              << (processorTime() - used) / watched << ' ' << kWatchTime / watched << '\n';
                    std::raise(SIGTERM); // Ends the window loop.
                });
}

} // namespace

Launch timeLaunch() {
    // The path names this process by number, because "self" would mean the shell there.
    const std::string command = "exec /proc/" + std::to_string(getpid()) + "/exe " + kLaunchedFlag;
    const Milliseconds start = wallTime();
    // Closing the pipe waits for the child to exit, so a following try does not overlap with this
    // one.
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    Launch launch;
    double reached = 0;
    double delays = 0;
    if (!output || std::fscanf(output.get(), "%lf %lf %lf %lf", &reached, &delays, &launch.busyShare,
                               &launch.speed) != 4)
        throw std::runtime_error("the game did not reach its main menu");
    launch.real = Milliseconds(reached) - start;
    launch.delays = Milliseconds(delays);
    return launch;
}

void runLaunched() {
    engine::Window window = openWindow();
    playtest::Driver driver(optionsFor(window.size()));
    engine::Scope scope(driver.engine.scheduler);
    engine::Task lookout;
    // Declared beforehand so that the callback can cancel it, which makes the watch start just
    // once.
    lookout = scope.eachFrame([&] {
        if (driver.scene() != zumbar::scene::kMainMenu || driver.engine.scenes.isChanging())
            return;
        lookout.cancel();
        watchMenu(scope);
    });
    window.run(driver.engine);
}

} // namespace bench
