/*
 * Judges a level by playing real, silenced games and collecting complaints. One check plays a
 * solution command by command and then looks at the state it ends in; another replays it many
 * times with small random errors and counts the wins; the third leaves the level alone and, where
 * slabs move, compares the ground they cover early and late. Each game is a new Driver built from
 * the options maker, so no check starts in a game that another has played.
 */
#include "playtest/level_checks.hpp"

#include <algorithm>
#include <cmath>
#include <span>

namespace playtest {
using namespace std::chrono_literals;

namespace {

constexpr int kStars = 3;
constexpr Duration kTimeToAim = 1500ms;
constexpr float kReleaseError = 1;
constexpr float kWaitError = 50;
constexpr Duration kRestTime = 2min;
constexpr Duration kPatrolTime = 10min;
/// How far a patrol's ends may have crept by then.
constexpr float kPatrolCreep = 3;

struct Verdict {
    Complaints complaints;

    void expect(bool condition, const std::string& complaint) {
        if (!condition)
            complaints.push_back(complaint);
    }
};

// Works on its own copy, so the script stays as parsed. The error falls on either side: a fraction
// of 0.25 gives -0.5, which turns a wait of 2000 into 1975. In a drag only the release point
// strays, not the point where it is pressed.
Command unsteady(Command command, engine::Random& random) {
    const auto stray = [&random](float& value, float error) { value += (2 * random.fraction() - 1) * error; };
    if (command.verb == "wait")
        stray(command.numbers[0], kWaitError);
    if (command.verb == "drag") {
        stray(command.numbers[2], kReleaseError);
        stray(command.numbers[3], kReleaseError);
    }
    return command;
}

/// The ground that each of the bodies covers in that time.
std::vector<engine::Rect> watchPatrols(Driver& driver, const std::vector<zumbar::ObjectHandle>& slabs,
                                       Duration time) {
    // paths[i] belongs to slabs[i], and the ranges keep that order, which lets the caller compare
    // two results by index.
    std::vector<engine::Polygon> paths(slabs.size());
    for (; time > 0ms; time -= engine::kFrameTime) {
        driver.step();
        for (std::size_t i = 0; i < slabs.size(); ++i)
            paths[i].push_back(slabs[i]->position());
    }
    std::vector<engine::Rect> ranges;
    std::ranges::transform(paths, std::back_inserter(ranges), engine::boundsOf);
    return ranges;
}

void checkPatrols(Driver& driver, Verdict& verdict) {
    std::vector<zumbar::ObjectHandle> slabs;
    std::ranges::copy_if(driver.level()->objects(), std::back_inserter(slabs),
                         [](const auto& object) { return object->layout.number("velocity").has_value(); });
    verdict.expect(!slabs.empty(), "it has no moving slab");

    // The level has already rested for two minutes here. With 30 s watched and 8 min waited, the
    // second watch starts 10.5 minutes after the rest began.
    const std::vector<engine::Rect> early = watchPatrols(driver, slabs, 30s);
    driver.wait(kPatrolTime - kRestTime);
    const std::vector<engine::Rect> late = watchPatrols(driver, slabs, 30s);
    for (std::size_t i = 0; i < slabs.size(); ++i) {
        const float creep =
            std::max({std::abs(late[i].x - early[i].x), std::abs(late[i].right() - early[i].right()),
                      std::abs(late[i].y - early[i].y), std::abs(late[i].bottom() - early[i].bottom())});
        // A slab must both move and keep its ends. One that covered x 100 to 200 early and 102 to
        // 201 late has crept by 2 and passes; one that stands still covers nothing and fails the
        // size test whatever its creep.
        verdict.expect(late[i].width + late[i].height > 2 * kPatrolCreep && creep <= kPatrolCreep,
                       slabs[i]->name + " has stopped patrolling or left its beat");
    }
}

} // namespace

Complaints checkSolution(const Script& solution, const OptionsMaker& options) {
    if (solution.empty() || solution.front().verb != "level")
        return {"it does not begin by opening a level"};
    Driver driver(silenced(options()));
    play(driver, solution.front());
    if (driver.level() == nullptr)
        return {"the level does not open"};

    // How long the coconut has been ready to throw without a break; a frame in which it is not
    // sets this back to zero. Counting starts only once the level has opened, so the first throw
    // needs a wait of its own.
    Duration inHand{};
    engine::Scope watcher(driver.engine.scheduler);
    watcher.eachFrame([&] {
        const bool isHeld = driver.level() != nullptr && driver.level()->ballmotion().isThrowable();
        inHand = isHeld ? inHand + engine::kFrameTime : 0ms;
    });

    Verdict verdict;
    for (const Command& command : std::span(solution).subspan(1)) {
        const std::string line = "line " + std::to_string(command.line);
        verdict.expect(command.verb == "wait" || command.verb == "drag", line + " is no wait and no drag");
        if (command.verb == "drag") {
            verdict.expect(driver.engine.stage.area().contains({command.numbers[2], command.numbers[3]}),
                           line + " ends off the screen");
            // Tested before the drag is played, since the throw itself takes the coconut out of
            // hand. 1000 ms in hand draws the complaint, 1500 ms does not.
            verdict.expect(inHand >= kTimeToAim, line + " leaves too little time to aim");
        }
        play(driver, command);
    }
    if (driver.level() == nullptr)
        return {"it leaves the level"};

    verdict.expect(driver.level()->all(zumbar::namePrefix("star")).size() == kStars,
                   "the level has not exactly three stars");
    verdict.expect(driver.app.gameState.isGorillaHit, "the gorilla sleeps on");
    verdict.expect(driver.app.gameState.scores.excellent,
                   "the three stars were not all taken before the hit");
    verdict.expect(driver.level()->hud.getRemainingBalls() == zumbar::Hud::kLives, "a life was lost");
    // This is the state where the script ends, so a solution has to go on waiting after its last
    // throw until the pop-up is open.
    verdict.expect(driver.popUp() == zumbar::scene::kLevelComplete, "the level-complete pop-up is not open");
    return verdict.complaints;
}

int countFairWins(const Script& solution, const OptionsMaker& options) {
    // One generator serves all attempts, so each goes on from where the last one stopped.
    engine::Random random;
    int wins = 0;
    for (int attempt = 0; attempt < kFairnessRuns; ++attempt) {
        Driver driver(silenced(options()));
        for (const Command& command : solution)
            play(driver, unsteady(command, random));
        // Looser than checkSolution: missed stars or a lost life do not spoil a win here.
        if (driver.app.gameState.isGorillaHit && driver.popUp() != zumbar::scene::kLevelFailed)
            ++wins;
    }
    return wins;
}

Complaints checkRest(int level, const OptionsMaker& options) {
    Driver driver(silenced(options()));
    if (!driver.openLevel(level) || driver.level() == nullptr)
        return {"the level does not open"};
    const zumbar::LevelScene& scene = *driver.level();
    const auto firstHolder = driver.level()->ballmotion().isThrowable();
    driver.wait(kRestTime);

    Verdict verdict;
    verdict.expect(scene.hud.getRemainingBalls() == zumbar::Hud::kLives, "at rest it loses a life");
    verdict.expect(!driver.app.gameState.isGorillaHit, "at rest it wins itself");
    verdict.expect(driver.level()->ballmotion().isThrowable() == firstHolder,
                   "at rest the coconut changes hands");
    for (const zumbar::ObjectHandle& object : scene.objects())
        verdict.expect(bool(object), "at rest " + object->name + " is taken, pressed or sunk");
    // Comes last because it runs the same game for another nine minutes, while the verdicts above
    // are about the two minutes of rest alone.
    if (scene.profile.movingSlabs)
        checkPatrols(driver, verdict);
    return verdict.complaints;
}

} // namespace playtest
