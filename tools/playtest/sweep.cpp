/*
 * Maps how the release point of a throw decides its outcome. For each point of a grid a new game
 * is replayed to the same moment, one throw is made, and what changed is written as a string;
 * equal strings are equal outcomes. The strings are then counted, given a symbol each and printed
 * as a map, followed by a legend with the most forgiving release point for each outcome.
 */
#include "playtest/sweep.hpp"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <map>
#include <ostream>

namespace playtest {
using namespace std::chrono_literals;

namespace {

// Must stay above kDullThrow, or the wait would end before a throw could count as dull.
constexpr Duration kLongestThrow = 11s;
/// Only the lost-ball timer ends a throw this late.
constexpr Duration kDullThrow = 10s;
constexpr std::string_view kSymbols = ".abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVXYZ";
constexpr std::string_view kWin = "WAKES";

using Grid = std::vector<std::vector<std::string>>;

/// Sweets other than stars would only split outcomes that are alike.
bool matters(const zumbar::LevelObject& object) {
    return object.type != "coin" && object.type != "banana" && object.type != "diamond";
}

std::string placeOf(const engine::DisplayObject& object) {
    return '@' + std::to_string(std::lround(object.x())) + ',' + std::to_string(std::lround(object.y()));
}

std::string outcomeOfThrow(Driver& driver, Vec2 release, Duration linger) {
    zumbar::LevelScene& level = *driver.level();
    const zumbar::GameState& state = driver.app.gameState;
    const int lives = level.hud.getRemainingBalls();
    // Labels are made before the throw, because an object that is taken can no longer be asked for
    // its name and place.
    std::vector<std::tuple<zumbar::ObjectHandle, engine::BodyType, std::string>> before;
    for (const auto& object : level.objects())
        if (object && matters(*object))
            before.emplace_back(object, object->body.type(), object->name + placeOf(*object));

    driver.drag(zumbar::kScreenCentre, release);
    const Duration released = driver.engine.scheduler.now();
    // Ends early when the coconut is gone or is in someone's hands again; the linger after it
    // catches a gorilla that is hit later.
    driver.waitUntil([&] { return !level.coconut || level.ballmotion().isThrowable(); }, kLongestThrow);
    const bool isDull = driver.engine.scheduler.now() - released >= kDullThrow;
    driver.waitUntil([&] { return state.isGorillaHit; }, linger);
    driver.wait(150ms); // A sweet that was just taken is still on its way out.

    const auto holder = level.ballmotion().isThrowable();
    // Waking the gorilla outranks where the coconut ended up. A throw that is caught at 120,300
    // and frees a body gives "held@120,300 freed:" and that body's label.
    std::string outcome = state.isGorillaHit ? std::string(kWin)
                          : holder           ? "held" + placeOf(*holder)
                                             : "gone";
    if (level.hud.getRemainingBalls() < lives)
        outcome += isDull ? " lay-still" : " life-lost";
    for (const auto& [object, type, label] : before) {
        if (!object)
            outcome += " -" + label;
        else if (type != engine::BodyType::Dynamic && object->body.type() == engine::BodyType::Dynamic)
            outcome += " freed:" + label;
    }
    return outcome;
}

/// How far, in units, the finger can stray from this cell before the outcome changes or the grid ends.
float leeway(const Grid& grid, int row, int column, Vec2 step) {
    const auto rows = static_cast<int>(grid.size());
    const auto columns = static_cast<int>(grid.front().size());
    const auto distance = [step](int down, int across) {
        return std::hypot(static_cast<float>(down) * step.y, static_cast<float>(across) * step.x);
    };
    // The end of the grid counts as a change one step beyond the last cell, so a cell on the
    // border gets at most one step. In a 5 by 5 grid with steps of 10, the middle cell starts with
    // 30.
    float nearest = std::min(distance(std::min(row + 1, rows - row), 0),
                             distance(0, std::min(column + 1, columns - column)));
    // Only a nearer cell with another outcome lowers the value: one that lies a row and a column
    // away makes it 14.1. Rows that are already too far off are passed over.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns && distance(r - row, 0) < nearest; ++c)
            if (distance(r - row, c - column) < nearest && grid[r][c] != grid[row][column])
                nearest = distance(r - row, c - column);
    return nearest;
}

struct Tally {
    std::string outcome;
    int count = 0;
    float bestLeeway = 0;
    Vec2 bestRelease;
    char symbol = '?';
};

// Multiplies from the start instead of adding step to step, so rounding errors do not pile up
// across the grid.
Vec2 releaseAt(const Sweep& sweep, std::size_t row, std::size_t column) {
    return sweep.from +
           Vec2{static_cast<float>(column) * sweep.step.x, static_cast<float>(row) * sweep.step.y};
}

/// The commonest first.
std::vector<Tally> tallyUp(const Grid& grid, const Sweep& sweep) {
    std::vector<Tally> tallies;
    for (std::size_t row = 0; row < grid.size(); ++row) {
        for (std::size_t column = 0; column < grid[row].size(); ++column) {
            auto tally = std::ranges::find(tallies, grid[row][column], &Tally::outcome);
            if (tally == tallies.end())
                tally = tallies.insert(tally, {.outcome = grid[row][column]});
            ++tally->count;
            // With steps above 0 the leeway is above 0 too, so the first cell of an outcome always
            // sets a best point. Among equals the earliest stays.
            if (const float room = leeway(grid, static_cast<int>(row), static_cast<int>(column), sweep.step);
                room > tally->bestLeeway) {
                tally->bestLeeway = room;
                tally->bestRelease = releaseAt(sweep, row, column);
            }
        }
    }
    // A stable sort keeps outcomes of equal count in the order in which the grid met them.
    std::ranges::stable_sort(tallies, std::greater(), &Tally::count);
    // The commonest outcome gets the dot. Outcomes beyond the last symbol keep their question mark
    // and share it on the map.
    for (std::size_t i = 0; i < std::min(tallies.size(), kSymbols.size()); ++i)
        tallies[i].symbol = kSymbols[i];
    return tallies;
}

} // namespace

void printSweep(const Replay& replay, const Sweep& sweep, std::ostream& output) {
    Grid grid;
    // Both ends are included: from 100 to 120 in steps of 10 makes three rows.
    for (std::size_t row = 0; releaseAt(sweep, row, 0).y <= sweep.to.y; ++row) {
        auto& cells = grid.emplace_back();
        // Every cell pays for a whole replay, since a throw changes the game for good. The new
        // Driver lives until the end of the statement, which is long enough as the outcome is a
        // plain string.
        for (std::size_t column = 0; releaseAt(sweep, row, column).x <= sweep.to.x; ++column)
            cells.push_back(outcomeOfThrow(*replay(), releaseAt(sweep, row, column), sweep.linger));
    }

    const std::vector<Tally> tallies = tallyUp(grid, sweep);
    std::string previous;
    for (std::size_t row = 0; row < grid.size(); ++row) {
        std::string symbols;
        for (const std::string& outcome : grid[row])
            symbols += std::ranges::find(tallies, outcome, &Tally::outcome)->symbol;
        // A row that looks like the one before is not printed, so a jump in y means that the rows
        // between repeat the last one shown.
        if (symbols != std::exchange(previous, symbols))
            output << "y " << std::setw(5) << releaseAt(sweep, row, 0).y << " |" << symbols << '\n';
    }
    // The leeway is rounded to one decimal, so 14.142 is printed as 14.1.
    for (const Tally& tally : tallies)
        output << tally.symbol << std::setw(7) << tally.count << "  best " << tally.bestRelease.x << ' '
               << tally.bestRelease.y << " (changes " << std::round(tally.bestLeeway * 10) / 10 << " away)  "
               << tally.outcome << '\n';
}

} // namespace playtest
