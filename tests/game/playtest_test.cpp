/*
 * Checks the script runner and the level checks on small made-up levels in place of the shipped
 * ones. Text is parsed into a script and then run against games made from the fixture's options,
 * with the printed output or the complaints compared. The level checks are given levels and
 * solutions that are wrong on purpose, to show that they can fail.
 */
#include "playtest/level_checks.hpp"
#include "support/fixture_level.hpp"

#include <sstream>

namespace test {
namespace {

using testing::Contains;
using testing::HasSubstr;

playtest::Script scriptOf(const std::string& text) {
    std::istringstream input(text);
    return playtest::parseScript(input);
}

class Playtest : public testing::Test {
protected:
    // Replaces level 1 by a single gorilla, so the expected output does not depend on the shipped
    // layout.
    Playtest() { resources.write("level-1.svg", layoutOf({gorilla({300, 200})})); }

    std::string outputOf(const std::string& text) const {
        std::ostringstream output;
        playtest::runScript(scriptOf(text), options, output);
        return output.str();
    }

    ScratchResources resources;
    // Makes the options anew at every call, from resources that must outlive it. A layout that a
    // test writes later is therefore found by the next game.
    playtest::OptionsMaker options = [this] { return playtest::silenced(resources.options()); };
};

TEST_F(Playtest, PrintsTheStateAndSweepsWithoutDisturbingIt) {
    const std::string state =
        R"({"scene":"start-1","popup":null,"lives":5,"stars":0,"sweets":0,"awake":false,"holder":[50,200]})"
        "\n";
    EXPECT_EQ(outputOf("level 1 # A comment.\n\nstate"), state);
    // The state printed after the sweep must equal the untouched one, although the sweep found a
    // throw that wakes the gorilla.
    EXPECT_THAT(outputOf("level 1\nsweep 0 170 420 170 420 1 0\nstate"),
                testing::AllOf(HasSubstr("best 420 170 (changes 1 away)  WAKES"), HasSubstr("life-lost"),
                               testing::EndsWith(state)));
}

TEST_F(Playtest, NamesABadLine) {
    for (const std::string line : {"jump 1", "tap 1", "tap 1 x", "wait -5", "level 31", "level 1.5",
                                   "scene attic", "scene sceneLoad", "scene ingamemenu", "shapes"})
        EXPECT_THAT([&] { outputOf("wait 10\n" + line); },
                    testing::ThrowsMessage<playtest::ScriptError>(testing::StartsWith("line 2: ")))
            << line;
}

TEST_F(Playtest, TheLevelChecksCanFail) {
    // One script earns all the complaints at once: it throws without waiting, ends its drag at x =
    // -5 beyond the left edge, and misses.
    const playtest::Script hastyMiss = scriptOf("level 1\ndrag 240 160 -5 170\nwait 3000");
    const playtest::Complaints complaints = playtest::checkSolution(hastyMiss, options);
    for (const char* complaint :
         {"off the screen", "time to aim", "three stars", "sleeps on", "life was lost", "pop-up"})
        EXPECT_THAT(complaints, Contains(HasSubstr(complaint)));
    EXPECT_EQ(playtest::countFairWins(hastyMiss, options), 0);

    // The loose crate hangs straight above the gorilla and falls on it with no throw made, while
    // the slab keeps moving.
    resources.write("level-3.svg",
                    layoutOf({gorilla({300, 200}),
                              {"crate", "dynamic", {300, 50}},
                              {"movingslab", "static", {100, 50}, {10, 10}, "velocity='40'"}}));
    EXPECT_THAT(playtest::checkRest(3, options),
                testing::IsSupersetOf({HasSubstr("wins itself"), HasSubstr("patrolling")}));
}

} // namespace
} // namespace test
