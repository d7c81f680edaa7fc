#include "playtest/level_checks.hpp"
#include "support/solutions.hpp"
#include "support/test_game.hpp"

namespace test {
namespace {

using testing::IsEmpty;

class ShippedLevel : public testing::TestWithParam<int> {};

TEST_P(ShippedLevel, BuildsAndDrawsWithoutComplaint) {
    TestGame game;
    game.openLevel(GetParam());
    ASSERT_NE(game.level(), nullptr);
    game.draw();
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
        EXPECT_EQ(game.level()->hud.getRemainingBalls(), 5);
    }
}

} // namespace
} // namespace test
