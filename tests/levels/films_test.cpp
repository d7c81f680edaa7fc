#include "support/film.hpp"
#include "support/solutions.hpp"

#include <array>

namespace test {
namespace {

constexpr Duration kLookEvery = 1000ms;
/// In the wind-up, and with the coconut just gone from the hand.
constexpr std::array kLooksAfterAThrow{400ms, 800ms};
/// After the win, for the level-complete pop-up to count up its score.
constexpr Duration kAfterTheWin = 6s;

std::string headingOf(Duration time) {
    return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(time).count()) + " ms";
}

/// Waits, looking each time the clock passes a multiple of the spacing or one of the extra moments.
void waitAndLook(TestGame& game, Film& film, Duration time, Duration& clock, std::vector<Duration>& extras) {
    for (const Duration end = clock + time; clock < end;) {
        Duration next = std::min(end, (clock / kLookEvery + 1) * kLookEvery);
        if (!extras.empty())
            next = std::min(next, extras.front());
        game.wait(next - clock);
        clock = next;
        const bool isExtra = !extras.empty() && extras.front() == clock;
        if (isExtra)
            extras.erase(extras.begin());
        if (isExtra || clock % kLookEvery == Duration{})
            film.look(headingOf(clock));
    }
}

class SolutionFilm : public testing::TestWithParam<int> {};

// Every level's recorded win, seen once a second and around each throw: where each thing stands, turns, fades
// and shows which picture, in what order, and what sounds. A change that a player would notice changes this.
TEST_P(SolutionFilm, ShowsWhatItsRecordShows) {
    const int level = GetParam();
    TestGame game;
    game.openLevel(level);
    Film film(game);
    film.look("opened");

    Duration clock{};
    std::vector<Duration> extras;
    const playtest::Script script = solutionOf(level);
    for (auto command = script.begin() + 1; command != script.end(); ++command) {
        if (command->verb == "wait") {
            waitAndLook(game, film, std::chrono::milliseconds(std::lround(command->numbers.at(0))), clock,
                        extras);
            continue;
        }
        const Duration before = game.engine.scheduler.now();
        play(game, *command);
        clock += game.engine.scheduler.now() - before;
        if (command->verb == "drag")
            for (const Duration after : kLooksAfterAThrow)
                extras.push_back(clock + after);
    }
    waitAndLook(game, film, kAfterTheWin, clock, extras);
    expectRecorded(film, "level-" + std::to_string(level));
}

INSTANTIATE_TEST_SUITE_P(All, SolutionFilm, testing::Range(1, zumbar::kLevelCount + 1),
                         testing::PrintToStringParamName());

} // namespace
} // namespace test
