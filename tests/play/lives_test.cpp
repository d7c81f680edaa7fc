#include "support/fixture_level.hpp"

namespace test {
namespace {

using testing::Contains;

constexpr int kSpikesAndWater = 3;

TEST(Lives, EachWayOfLosingTheCoconutCostsExactlyOne) {
    const Piece spikes{"irregularSpikes", "spikes", {180, 250}, {40, 14}};
    const Piece moreSpikes{"irregularSpikes2", "spikes", {220, 250}, {40, 14}};
    const struct {
        const char* way;
        Pieces pieces;
        Vec2 target;
        Duration flight;
        const char* sound;
    } cases[] = {
        {"left edge", {}, {-20, 100}, 600ms},
        {"right edge", {}, {500, 100}, 1400ms},
        {"top", {}, {60, -400}, 1200ms},
        {"over the edge and into the sea", {seaSurface()}, {-30, 300}, 700ms},
        {"sea", {seaSurface()}, {200, 300}, 600ms, "splash.mp3"},
        {"spikes", {spikes}, {180, 243}, 600ms, "spikesHit.mp3"},
        {"between two beds of spikes", {spikes, moreSpikes}, {200, 239}, 1500ms, "spikesHit.mp3"},
        {"lying still",
         {{"wall", "static", {200, 300}, {10, 200}}, {"kerb", "static", {90, 300}, {10, 40}}},
         {150, 315},
         900ms},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.way);
        FixtureLevel game(kSpikesAndWater, each.pieces);
        game.throwAt(each.target, each.flight);
        game.wait(20s);
        EXPECT_EQ(game.lives(), 4);
        EXPECT_EQ(game.holder(), "zumbor1");
        if (each.sound) {
            EXPECT_EQ(game.played(each.sound), 1);
        }
    }
}

TEST(Lives, ACoconutThatLeavesIsBackASecondLater) {
    FixtureLevel game(1, Pieces{});
    game.loseOverTheEdge();
    game.wait(980ms);
    EXPECT_THAT(game.texts(), Contains("Conconut Lost"));
    EXPECT_EQ(game.holder(), "");
    game.step();
    EXPECT_THAT(game.texts(), testing::Not(Contains("Conconut Lost")));
    EXPECT_EQ(game.holder(), "zumbor1");
}

TEST(Lives, TheLostBallTimerRunsTenSecondsButSparesACoconutAlreadyPaidFor) {
    for (const bool rollsOff : {false, true}) {
        FixtureLevel game(
            1, {{"wall", "static", {200, 300}, {10, 200}}, {"kerb", "static", {90, 300}, {10, 40}}});
        game.aimAndRelease({150, 315}, 900ms);
        game.wait(9500ms);
        if (rollsOff)
            game.coconut()->setPosition({500, 100});
        game.wait(480ms);
        EXPECT_EQ(game.lives(), rollsOff ? 4 : 5);
        game.step();
        EXPECT_EQ(game.lives(), 4);
        game.wait(5s);
        EXPECT_EQ(game.lives(), 4);
    }
}

TEST(Lives, ALooseBodyThatLeavesOrStrikesSpikesCostsOneToo) {
    FixtureLevel leaves(1, {{"crate", "dynamic", {200, 40}}});
    leaves.object("crate")->body.setLinearVelocity({-300, -100});
    leaves.wait(10s);
    EXPECT_EQ(leaves.lives(), 4);

    FixtureLevel strikes(1, {{"crate", "dynamic", {200, 40}, {12, 6}},
                             {"irregularLeft", "spikes", {180, 100}, {40, 14}},
                             {"irregularRight", "spikes", {220, 100}, {40, 14}}});
    ASSERT_TRUE(strikes.waitUntil([&] { return strikes.lives() < 5; }));
    EXPECT_EQ(strikes.lives(), 4);
}

TEST(Lives, ACoconutSpentOnWoodIsPaidForEvenIfALooseBodyLeavesMeanwhile) {
    FixtureLevel game(4, {{"burstablewood", "static", {200, 200}}, {"crate", "dynamic", {400, 310}}});
    game.throwAt({200, 200});
    game.wait(1s);
    ASSERT_FALSE(game.coconut());
    game.object("crate")->setPosition({500, 100});
    game.wait(1s);
    EXPECT_EQ(game.lives(), 4);
    game.wait(10s);
    EXPECT_EQ(game.lives(), 3);
}

TEST(Lives, TheSeaSplashesOnceForALooseBodyAndRemovesOnlyTheFirst) {
    FixtureLevel game(kSpikesAndWater,
                      {seaSurface(), {"first", "dynamic", {200, 200}}, {"second", "dynamic", {300, 40}}});
    game.wait(5s);
    EXPECT_EQ(game.played("splash.mp3"), 2);
    EXPECT_FALSE(game.object("first"));
    ASSERT_TRUE(game.object("second"));
    EXPECT_FALSE(game.object("second")->isVisible);
    EXPECT_EQ(game.lives(), 5);
}

TEST(Lives, TheFifthLossFailsTheLevelAndAReplayStartsAnew) {
    FixtureLevel game(1, Pieces{});
    for (int loss = 1; loss < 5; ++loss) {
        game.loseOverTheEdge();
        game.wait(2s);
    }
    EXPECT_FALSE(game.state.levelFailed);
    game.loseOverTheEdge();
    game.tap({70, 20}); // The restart button no longer works.
    game.wait(950ms);
    EXPECT_EQ(game.popUp(), "");
    game.step();
    EXPECT_EQ(game.popUp(), "gamelosemenu");
    EXPECT_FALSE(game.coconut());
    EXPECT_EQ(game.played("level_failed.mp3"), 1);
    EXPECT_EQ(game.saved().levelsCleared(), 1);

    constexpr Vec2 kReplay{240, 260};
    game.wait(1800ms);
    game.tap(kReplay);
    EXPECT_EQ(game.popUp(), "gamelosemenu") << "the buttons wake after two seconds";
    game.wait(200ms);
    game.tap(kReplay);
    game.settle();
    EXPECT_EQ(game.scene(), "start-1");
    EXPECT_EQ(game.lives(), 5);
    EXPECT_FALSE(game.state.levelFailed);
}

TEST(Lives, AWakeInTheSecondAfterTheLastLossStillWins) {
    FixtureLevel game(1, {gorilla({300, 250}), {"crate", "static", {300, 200}}});
    for (int loss = 1; loss <= 5; ++loss) {
        game.wait(2s);
        game.loseOverTheEdge();
    }
    game.object("crate")->body.setType(engine::BodyType::Dynamic);
    ASSERT_TRUE(game.waitUntil([&] { return !game.popUp().empty(); }));
    EXPECT_EQ(game.popUp(), "ingamemenu");
}

} // namespace
} // namespace test
