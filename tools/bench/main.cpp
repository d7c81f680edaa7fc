/*
 * Runs the measurements and prints each figure with its target and a verdict. The launch comes
 * first, before this process has a window; then the bare loop sets the baseline for time and
 * memory, and the menu, the levels and the memory test share its renderer. A missed target is
 * printed but does not change the exit code. With the launch flag, the program plays the child's
 * part instead.
 */
#include "bench/frames.hpp"
#include "bench/launch.hpp"
#include "engine/desktop/desktop.hpp"

#include <CLI/CLI.hpp>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>

namespace bench {
namespace {
using namespace std::chrono_literals;

// An odd number, so that medianOf has a true middle: index 1 of 3.
constexpr int kTries = 3;
constexpr int kLevelChanges = 300;
/// A whole turn of the sun's rays, which cost more at some angles than at others.
constexpr engine::Duration kMenuTime = 60s;

// A limit and the side of it on which a figure is good. The limit itself still counts as met.
struct Target {
    enum Kind : std::uint8_t { atMost, atLeast } kind;
    double limit;
    const char* unit;
};

constexpr Target kFrameRatio{Target::atMost, 2, "x bare"};
constexpr Target kLogicSpeed{Target::atLeast, 1000, "x real"};
constexpr Target kBuildTime{Target::atMost, 50, "ms"};
constexpr Target kLaunchOverhead{Target::atMost, 300, "ms"};
constexpr Target kExtraMemory{Target::atMost, 60, "MB"};
constexpr Target kMemoryGrowth{Target::atMost, 1, "MB"};
constexpr Target kTimeAsleep{Target::atLeast, 50, "%"};
constexpr Target kClockError{Target::atMost, 1, "%"};

/// One line: the figure, its target, the verdict, and what the figure was made from.
void report(const char* name, double figure, Target target, const char* format, auto... details) {
    // A figure of 2.00 against "at most 2" is met, and so is 1000 against "at least 1000".
    const bool isMost = target.kind == Target::atMost;
    const bool isMet = isMost ? figure <= target.limit : figure >= target.limit;
    std::printf("%-22s %8.2f %-6s  %s %-4g  %-6s  ", name, figure, target.unit,
                isMost ? "<=" : ">=", target.limit, isMet ? "met" : "MISSED");
    // The details must match the conversions in `format` in number and type, and a duration has to
    // be passed as its count().
    std::printf(format, details...);
    // Also flushes, so that a figure appears while the next one is still being measured.
    std::cout << std::endl;
}

struct LevelFigures {
    int level = 0;
    FrameTimes frames;
    Milliseconds build{};
    LogicSpeed logic;
};

// Building and logic are measured in fresh games before the game for the frame times exists. Those
// two are medians, while the frame times come from a single play, whose many frames are averaged.
LevelFigures measureLevel(engine::Renderer& renderer, BareLoop& bare, const Solution& solution) {
    const int level = solution.level();
    LevelFigures figures{.level = level,
                         .build = medianOf(kTries, [&] { return timeBuilding(renderer, level); }),
                         .logic = medianOf(kTries, [&] { return logicSpeed(solution); })};
    WindowedGame game(renderer);
    // Opened outside timeFrames, so that building the level does not count towards its mean frame.
    game.openLevel(level);
    figures.frames = timeFrames(game, bare, [&] { solution.play(game); });
    return figures;
}

void reportLevels(engine::Renderer& renderer, BareLoop& bare, const std::vector<Solution>& solutions,
                  bool isVerbose) {
    std::vector<LevelFigures> levels;
    for (const Solution& solution : solutions) {
        // The reference holds until the next emplace_back, which may move the elements.
        const LevelFigures& last = levels.emplace_back(measureLevel(renderer, bare, solution));
        if (isVerbose)
            std::printf("  level %2d: frame %.2f ms (%.2f x bare), built in %.1f ms, logic %.0f x real\n",
                        last.level, last.frames.game.count(), last.frames.ratio(), last.build.count(),
                        last.logic.real);
    }
    // Heaviest by ratio and not by milliseconds: 3 ms beside a bare 1 ms outranks 4 ms beside 2
    // ms. `levels` must not be empty, which run ensures.
    const LevelFigures heaviest =
        std::ranges::max(levels, {}, [](const LevelFigures& level) { return level.frames.ratio(); });
    report("Frame, heaviest level", heaviest.frames.ratio(), kFrameRatio,
           "level %d: %.2f ms, bare loop %.2f ms", heaviest.level, heaviest.frames.game.count(),
           heaviest.frames.bare.count());
    const LevelFigures slowest = std::ranges::min(levels, {}, &LevelFigures::logic);
    report("Logic, slowest level", slowest.logic.real, kLogicSpeed,
           "level %d, saving included; %.0f x by processor time", slowest.level, slowest.logic.byProcessor);
    const LevelFigures largest = std::ranges::max(levels, {}, &LevelFigures::build);
    report("Building a level", largest.build.count(), kBuildTime, "level %d", largest.level);
}

void reportMenu(engine::Renderer& renderer, BareLoop& bare) {
    WindowedGame game(renderer);
    // This is game time, so the number of frames does not depend on how fast the machine is.
    const FrameTimes menu = timeFrames(game, bare, [&] { game.wait(kMenuTime); });
    report("Frame, main menu", menu.ratio(), kFrameRatio, "%.2f ms, bare loop %.2f ms", menu.game.count(),
           menu.bare.count());
}

void reportLaunch(const Launch& launch) {
    report("Launch, beyond delays", launch.overhead().count(), kLaunchOverhead,
           "%.0f ms, the scenes' delays %.0f ms", launch.real.count(), launch.delays.count());
    // A busy share of 0.2 reads as 80 % asleep, and a speed of 1.005 as a clock error of 0.5 %. An
    // error counts the same whether the clock runs fast or slow.
    report("Asleep in the menu", 100 * (1 - launch.busyShare), kTimeAsleep, "%.1f %% of a processor used",
           100 * launch.busyShare);
    report("Game clock's error", 100 * std::abs(launch.speed - 1), kClockError, "%.1f frames a second",
           launch.speed * engine::kFramesPerSecond);
}

void reportMemory(engine::Renderer& renderer, const std::vector<Solution>& solutions, double barePeak) {
    WindowedGame game(renderer);
    std::size_t changes = 0;
    // Plays `more` further levels to their wins and reads the memory then. `changes` carries on
    // between the calls, so the second call takes up the round of solutions where the first one
    // stopped.
    const auto residentAfter = [&](std::size_t more) {
        for (const std::size_t end = changes + more; changes < end; ++changes) {
            const Solution& solution = solutions[changes % solutions.size()];
            game.openLevel(solution.level());
            // No hook is set here, so the game is drawn just after opening and after the win, and
            // not while it is played.
            game.show();
            solution.play(game);
            game.show();
        }
        return residentMegabytes();
    };
    // The first round lets memory fill up with what playing needs anyway; growth is counted from
    // there.
    const double before = residentAfter(zumbar::kLevelCount);
    const double after = residentAfter(kLevelChanges);
    report("Memory growth", after - before, kMemoryGrowth, "%.1f MB, and %.1f MB %d won levels later", before,
           after, kLevelChanges);
    // The peak covers the whole life of the process, so it includes the earlier measurements too.
    const double peak = peakResidentMegabytes();
    report("Peak memory over bare", peak - barePeak, kExtraMemory, "%.1f MB, bare loop %.1f MB", peak,
           barePeak);
}

void run(bool isVerbose, int onlyLevel) {
    std::vector<Solution> solutions = Solution::all();
    // Zero stands for all levels; the option's range check does not let a user enter it.
    if (onlyLevel != 0)
        std::erase_if(solutions,
                      [onlyLevel](const Solution& solution) { return solution.level() != onlyLevel; });
    if (solutions.empty())
        throw std::runtime_error("level " + std::to_string(onlyLevel) + " has no solution");
    // Launches are compared by their overhead, and the whole middle one is kept, so its figures
    // belong together.
    const Launch launch = medianOf(kTries, timeLaunch);

    engine::Window window = openWindow();
    engine::Renderer& renderer = window.show();
    for (const int stop : {SIGINT, SIGTERM}) // SDL would turn them into events, which nothing here reads.
        std::signal(stop, SIG_DFL);
    BareLoop bare(renderer);
    // Must be read before the first game is made here, since a peak never falls again.
    const double barePeak = peakResidentMegabytes();
    std::printf("Renderer \"%s\", %d by %d pixels, %zu of %d levels played\n", renderer.name().c_str(),
                window.size().width, window.size().height, solutions.size(), zumbar::kLevelCount);
    reportMenu(renderer, bare);
    reportLevels(renderer, bare, solutions, isVerbose);
    reportLaunch(launch);
    reportMemory(renderer, solutions, barePeak);
}

} // namespace
} // namespace bench

int main(int argc, char** argv) {
    engine::prepareHeap();
    try {
        CLI::App cli(
            "Measures the game's speed and memory in a real window, and prints each figure beside its "
            "target.\nSDL_RENDER_DRIVER=software or opengl picks the renderer.");
        bool isVerbose = false;
        bool isLaunched = false;
        cli.add_flag("--levels", isVerbose, "Also prints the figures of every level");
        int onlyLevel = 0;
        cli.add_option("--level", onlyLevel, "Plays only that level")
            ->check(CLI::Range(1, zumbar::kLevelCount));
        // The empty group keeps the flag out of the help text.
        cli.add_flag(bench::kLaunchedFlag, isLaunched)->group("");
        // Returns from main by itself after a help request or a wrong argument.
        CLI11_PARSE(cli, argc, argv);
        if (isLaunched)
            bench::runLaunched();
        else
            bench::run(isVerbose, onlyLevel);
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
