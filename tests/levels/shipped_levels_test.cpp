/*
 * Puts each shipped level through the same four checks: it builds and draws, its recorded solution
 * wins, enough fair variations win, and it stays at rest when left alone. Two further tests play a
 * solution only part of the way in levels that run against time, and check that coming too late
 * leaves the gorilla asleep.
 */
#include "frame/names.hpp"
#include "playtest/level_checks.hpp"
#include "support/solutions.hpp"
#include "support/test_game.hpp"

#include <algorithm>

namespace test {
namespace {

using testing::IsEmpty;

class ShippedLevel : public testing::TestWithParam<int> {};

TEST_P(ShippedLevel, BuildsAndDrawsWithoutComplaint) {
    TestGame game;
    game.openLevel(GetParam());
    ASSERT_NE(game.level(), nullptr);
    game.draw();
    // ElementsAre compares the whole list, so one more logged line in any level fails the test.
    EXPECT_THAT(game.lines, testing::ElementsAre("FILE DATA IS NILL"));
}

TEST_P(ShippedLevel, IsWonByItsSolution) {
    EXPECT_THAT(playtest::checkSolution(solutionOf(GetParam()), playtest::defaultOptions), IsEmpty());
}

TEST_P(ShippedLevel, IsFair) {
    EXPECT_GE(playtest::countFairWins(solutionOf(GetParam()), playtest::defaultOptions), playtest::kFairWins);
}

TEST_P(ShippedLevel, Rests) {
    EXPECT_THAT(playtest::checkRest(GetParam(), playtest::defaultOptions), IsEmpty());
}

// Range leaves out its end value, hence the + 1 to reach the last level.
INSTANTIATE_TEST_SUITE_P(All, ShippedLevel, testing::Range(1, zumbar::kLevelCount + 1),
                         testing::PrintToStringParamName());

TEST(TimedLevel, IsLostWhenItsSlabArrivesWithTheGorillaAsleep) {
    for (const int level : {9, 21, 25}) {
        SCOPED_TRACE(level);
        TestGame game;
        game.openLevel(level);
        playSolution(game, level, [&] { return !game.level()->find(zumbar::named("button1")); });
        game.wait(40s);
        EXPECT_EQ(game.popUp(), "gamelosemenu");
        // With five coconuts left, the loss can only come from the slab's arrival and not from
        // running out.
        EXPECT_EQ(game.level()->hud.getRemainingBalls(), 5);
    }
}

TEST(TimedLevel, ThrowsAfterTheRoofHasShutLeaveTheGorillaAsleep) {
    // Level 22's own last throw, made too late, and throws that once fell through a crack between the doors.
    const playtest::Script solution = solutionOf(22);
    const auto isThrow = [](const playtest::Command& command) { return command.verb == "drag"; };
    // base() of a reverse iterator points one past the element found, so stepping back by one
    // gives the last drag itself. The solution must contain a drag for this to hold.
    const auto lastThrow = std::find_if(solution.rbegin(), solution.rend(), isThrow).base() - 1;
    const Vec2 aim{lastThrow->numbers[2], lastThrow->numbers[3]};
    for (const Vec2 release : {aim, Vec2{302, 122}, {309, 132}, {137, 89}, {316, 297}, {318, 305}}) {
        SCOPED_TRACE(testing::Message() << release.x << ' ' << release.y);
        TestGame game;
        game.openLevel(22);
        // The first command is skipped because the level has already been opened above.
        for (auto command = solution.begin() + 1; command != lastThrow; ++command)
            play(game, *command);
        game.wait(15s); // The press was some 7 s ago, and the doors are back at rest 17 s after it.
        // Without a throwable coconut the drag would be ignored and the final check would pass
        // without testing anything.
        ASSERT_TRUE(game.level()->ballmotion().isThrowable());
        game.drag(zumbar::kScreenCentre, release);
        game.wait(12s);
        EXPECT_FALSE(game.app.gameState.isGorillaHit);
    }
}

} // namespace
} // namespace test
