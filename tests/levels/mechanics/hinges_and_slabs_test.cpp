/*
 * Runs fixture levels with slabs that hang on hinges, drop when struck or spin when a box lands,
 * and with things that are loose only in certain levels. The helpers base and arm build the two
 * sides of a hinge, which are matched by their pivot1 values. The tests let the physics run for a
 * while and then read positions, angles and body types.
 */
#include "support/fixture_level.hpp"

namespace test {
namespace {

using engine::BodyType;

/// A base that cannot move: far too heavy for its arms, and standing on the floor.
Piece base(const std::string& value, float x, float width = 60) {
    // A height of 60 about y 290 puts the underside at 320, on the floor.
    return {"base", "", {x, 290}, {width, 60}, "pivot1='" + value + "'"};
}

/// A light arm whose hinge is at its left end, or at its right end for a negative length.
Piece arm(const std::string& name, const std::string& value, Vec2 hinge, float length,
          const std::string& type = "") {
    // A negative length moves the centre to the left of the hinge: -30 at x 283 gives a centre of
    // 268 and a right end at 283. The size needs the absolute value.
    return {name, type, hinge + Vec2{length / 2, 0}, {std::abs(length), 2}, "pivot1='" + value + "'"};
}

TEST(PivotSlab, SwingsAboutTheLevelsHingeAsFarAsItsLimits) {
    const struct {
        int level;
        Vec2 hinge;
        float length, least, most;
    } cases[] = {{2, {283, 220}, 30, 0, 90}, {2, {283, 220}, -30, -90, 0},  {4, {250, 78}, 30, 0, 90},
                 {4, {250, 78}, -30, 0, 0},  {11, {261, 228}, -30, -45, 0}, {14, {118, 70}, 30, 0, 0}};
    for (const auto& [level, hinge, length, least, most] : cases) {
        SCOPED_TRACE(testing::Message() << level << ' ' << length);
        FixtureLevel game(level, {base("pivotbodyA", hinge.x), arm("arm", "pivotbodyA", hinge, length)});
        game.wait(10s);
        const auto swung = game.object("arm");
        // Its weight turns a rightward arm clockwise to its greatest angle, and a leftward one the
        // other way to its least.
        EXPECT_NEAR(swung->rotation(), length > 0 ? most : least, 3);
        // Taking the turned half length from the centre gives back the hinged end, which must not
        // have drifted.
        EXPECT_THAT(swung->position() - engine::rotated({length / 2, 0}, swung->rotation()),
                    IsNear(hinge, 1));
    }
}

TEST(PivotSlab, ASharedBaseCarriesTheArmsThatComeAfterIt) {
    // One base valued pivotbody12 serves both pivotbody1 and pivotbody2. The early arm precedes
    // the base and the stray one names a hinge it lacks, so neither gets a body.
    FixtureLevel game(24,
                      {arm("early", "pivotbody1", {129, 60}, 30), base("pivotbody12", 220, 240),
                       arm("left", "pivotbody1", {129, 110}, 30), arm("right", "pivotbody2", {296, 110}, -30),
                       arm("stray", "pivotbody9", {400, 60}, 30)});
    game.wait(5s);
    // Hanging straight down puts the centre half a length below the hinge, at 110 + 15. The right
    // arm stays level instead, at 296 - 15.
    EXPECT_THAT(game.object("left")->position(), IsNear(Vec2{129, 125}, 1.5F));
    EXPECT_THAT(game.object("right")->position(), IsNear(Vec2{281, 110}, 1.5F));
    EXPECT_FALSE(game.object("early")->body.exists() || game.object("stray")->body.exists());
}

TEST(ReleaseSlab, BearsAWeightButFallsWithItWhenStruck) {
    // The pebble's underside, 166 + 4, meets the slab's top, 190 - 20, so it rests there from the
    // start.
    FixtureLevel game(2,
                      {{"slab", "dynamic", {150, 190}, {20, 40}}, {"pebble", "dynamic", {150, 166}, {8, 8}}});
    game.wait(3s);
    EXPECT_EQ(game.object("slab")->y(), 190);
    game.throwAt({150, 195}, 400ms);
    game.wait(450ms);
    EXPECT_EQ(game.played("lvl2_pivotSlabSound.mp3"), 1);
    game.wait(2s);
    EXPECT_GT(game.object("slab")->y(), 290);
    EXPECT_GT(game.object("pebble")->y(), 270);
}

TEST(ReleaseSlab, OnlyTheFirstOfThreeFreesTheRoundStone) {
    for (const std::string name : {"slab1", "slab2"}) {
        FixtureLevel game(24,
                          {{name, "static", {150, 190}, {20, 40}}, {"roundstone", "dynamic", {300, 100}}});
        game.throwAt({150, 190}, 400ms);
        game.wait(1s);
        EXPECT_EQ(game.object(name)->body.type(), BodyType::Dynamic);
        // Both slabs come loose when struck, but the stone may leave its height of 100 only after
        // slab1.
        EXPECT_EQ(game.object("roundstone")->y() > 101, name == "slab1");
    }
}

TEST(SwingSlab, IsKickedOnceByTheBoxAndHarderIfItLeansBack) {
    for (const auto& [rotation, kick] : {std::pair(0.0F, 200.0F), std::pair(-3.0F, 310.0F)}) {
        // The slab that is struck is not the last one, which gets the kick.
        FixtureLevel game(11, {{"irregularStruck", "slab", {200, 315}, {80, 10}},
                               {"other", "dynamic", {175, 290}, {8, 8}},
                               {"crate", "static", {215, 300}, {8, 8}, "secondName='box'"},
                               {"irregularSwing", "slab", {400, 315}, {40, 10}}});
        const auto swing = game.object("irregularSwing");
        // Meanwhile the other body falls on the struck slab. It is not the box, so the last slab
        // must not be kicked.
        game.wait(2s);
        EXPECT_NEAR(swing->rotation(), 0, 0.1);

        // Lifted well above the floor before it is tilted; the tilt decides which of the two kicks
        // it gets.
        swing->setPosition({400, 50});
        swing->setRotation(rotation);
        game.object("crate")->body.setType(BodyType::Dynamic);
        ASSERT_TRUE(game.waitUntil([&] { return std::abs(swing->body.angularVelocity()) > 10; }, 1s));
        EXPECT_NEAR(swing->body.angularVelocity(), kick, 0.01);
        // With the spin cleared, a second kick would show up as a new angular velocity.
        swing->body.setAngularVelocity(0);
        game.wait(200ms);
        EXPECT_EQ(swing->body.angularVelocity(), 0);
    }
}

TEST(LooseThings, FallOnlyInTheLevelsThatHaveThem) {
    const struct {
        int level;
        const char *name, *type;
        bool falls;
    } cases[] = {{14, "irregular", "lever", true},
                 {15, "irregular", "lever", false},
                 {20, "irregular", "slabOverLand", true},
                 {19, "irregular", "slabOverLand", false},
                 {4, "slab", "static", true},
                 {19, "roundstone", "static", true}};
    for (const auto& [level, name, type, falls] : cases) {
        FixtureLevel game(level, {{name, type, {300, 100}}});
        EXPECT_EQ(game.object(name)->y() > 101, falls) << level;
    }
}

TEST(LooseThings, TheLooseCoconutGoesAtTheWakeOnlyWhereTheLevelSaysSo) {
    for (const int level : {14, 15}) {
        // The falling coconut wakes the gorilla. Level 14 removes it at that moment and level 15
        // leaves it.
        FixtureLevel game(level, {gorilla({300, 250}), {"coconut", "dynamic", {300, 100}}});
        ASSERT_TRUE(game.waitUntil([&] { return game.state.isGorillaHit; }));
        EXPECT_EQ(bool(game.object("coconut")), level == 15);
    }
}

} // namespace
} // namespace test
