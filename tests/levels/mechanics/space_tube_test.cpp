/*
 * Throws a coconut into a tube standing at a fixed spot and checks where, when and how it comes
 * out. The shared first half runs the game up to the frame in which a kinematic sensor shape
 * appears in the physics world, which is taken as the moment of entry. The waits that follow
 * therefore count from the entry, not from the throw.
 */
#include "support/fixture_level.hpp"

namespace test {
namespace {

constexpr Vec2 kTube{150, 180};

Piece roundTube(const std::string& name) {
    return {name, "kinematic", kTube};
}

Piece outlinedTube(const std::string& type) {
    return {"irregularTube", type, kTube, {24, 24}};
}

void runUntilEntry(FixtureLevel& game) {
    const auto isTaken = [](const engine::PlacedShape& shape) {
        return shape.isSensor && shape.type == engine::BodyType::Kinematic;
    };
    // Aiming 8 above the centre makes the coconut enter off-centre, so a tube that keeps the
    // offset can be told from one that does not.
    game.throwAt(kTube - Vec2{0, 8}, 400ms);
    ASSERT_TRUE(
        game.waitUntil([&] { return std::ranges::any_of(game.level()->physics.shapes(), isTaken); }, 1s));
}

TEST(SpaceTube, PutsTheFirstBodyOutAtItsExitUndeflected) {
    const struct {
        int level;
        Piece tube;
        Vec2 exit;
        bool keepsOffset, hides;
    } cases[] = {
        {7, roundTube("spacetube1"), {102, 44}, false, true},
        {7, roundTube("spacetube2"), {195, 273}, false, true},
        {12, outlinedTube("spacetube2"), {394, 260}, false, true},
        {15, outlinedTube("spacetube1"), {114, 137}, true, false},
        {17, roundTube("spacetube1"), {365, 202}, true, false},
        {25, roundTube("spacetube1"), {399, 42}, true, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.level);
        FixtureLevel game(each.level, {each.tube});
        runUntilEntry(game);
        // The height has to be read at entry, before the tube moves the coconut: one taken at y
        // 172 by a tube at 180 should leave 8 above the exit.
        const float offset = each.keepsOffset ? game.coconut()->y() - kTube.y : 0;
        EXPECT_EQ(game.coconut()->isVisible, !each.hides);

        game.wait(50ms);
        const Vec2 velocity = game.coconut()->body.linearVelocity();
        EXPECT_NEAR(velocity.x, 250, 0.5);
        // One frame of travel is taken back, about 4.2 units at a speed of 250, because the
        // coconut has already moved on when it is measured.
        EXPECT_THAT(game.coconut()->position() - velocity * (1.0F / 60),
                    IsNear(each.exit + Vec2{0, offset}, 1));
        EXPECT_TRUE(game.coconut()->isVisible);
    }
}

TEST(SpaceTube, AnExitOnlyTubeLetsBodiesThroughAndEveryTubeSpins) {
    for (const auto& [level, hides] : {std::pair(18, false), std::pair(25, true)}) {
        FixtureLevel game(level, {roundTube("spacetube2")});
        runUntilEntry(game);
        game.wait(200ms);
        EXPECT_NEAR(game.coconut()->x(), kTube.x + 36, 6);
        EXPECT_EQ(game.coconut()->isVisible, !hides);
        // The two levels turn their tubes in opposite directions, so the sign is flipped for level
        // 25 and both must pass one full turn.
        EXPECT_GT(game.object("spacetube2")->rotation() * (hides ? -1.0F : 1.0F), 360);
    }
}

TEST(SpaceTube, LeavesACoconutThatWasTakenMeanwhileInTheHand) {
    FixtureLevel game(7, {roundTube("spacetube1")});
    runUntilEntry(game);
    game.step();
    // The coconut goes back to the hand while the tube still has it to put out; the second that
    // follows gives the tube time to do so wrongly.
    game.level()->resetBall();
    game.wait(1s);
    EXPECT_EQ(game.coconut()->position(), kFirstHand);
    EXPECT_FALSE(game.coconut()->isVisible);
}

} // namespace
} // namespace test
