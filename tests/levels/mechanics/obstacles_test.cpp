/*
 * Throws the coconut or drops a loose body at obstacles: wood that bursts, sponges that bounce,
 * bodies that spin and spikes that cost a life. Each test walks through a table of levels, because
 * the same piece can act by different rules from level to level. The throws share one target and
 * one flight time of 400 ms, and the waits after them are set to match.
 */
#include "support/fixture_level.hpp"

namespace test {
namespace {

// Where the obstacles meant for the thrown coconut stand, and where it is aimed.
constexpr Vec2 kAhead{150, 190};

TEST(BurstableWood, BurstsOnlyForTheThrownCoconutWhichItSpendsOrReturns) {
    for (const auto& [level, returns] : {std::pair(4, false), std::pair(8, true)}) {
        FixtureLevel game(level, {{"burstablewood1", "static", kAhead, {20, 60}},
                                  {"crate", "dynamic", {150, 100}, {10, 10}}});
        // Gives the crate time to land on the wood from above. The wood must outlast that, since
        // only the thrown coconut may burst it.
        game.wait(3s);
        ASSERT_TRUE(game.object("burstablewood1"));

        game.throwAt(kAhead, 400ms);
        game.wait(500ms);
        EXPECT_FALSE(game.object("burstablewood1"));
        EXPECT_EQ(game.played("woodenBurst.mp3"), 1);
        EXPECT_THAT(game.texts(), testing::Contains("+200"));
        EXPECT_EQ(game.state.scoreOfSweets, 200);
        // The burst itself costs no life, not even where the coconut is spent; that follows later
        // and is checked at the end.
        EXPECT_EQ(game.lives(), 5);
        EXPECT_EQ(bool(game.coconut()), returns);

        game.wait(20s);
        EXPECT_GT(game.object("crate")->y(), 300) << "it has lost its prop";
        EXPECT_EQ(game.lives(), returns ? 5 : 4) << "a spent coconut is never caught";
    }
}

TEST(Sponge, ThrowsTheCoconutBackFasterAndPulses) {
    for (const auto& [type, pulses] : {std::pair("spounge2", true), std::pair("spounge3", false)}) {
        FixtureLevel game(5, {{"irregularPad", type, kAhead, {20, 60}}});
        game.throwAt(kAhead, 400ms);
        // A negative x velocity means that the coconut has turned back from the pad.
        ASSERT_TRUE(game.waitUntil([&] { return game.coconut()->body.linearVelocity().x < 0; }, 1s));
        EXPECT_NEAR(game.coconut()->body.linearVelocity().x, -300, 1);
        // A pulse lasts half a second: the scale is 1.2 at 250 ms and 1 again at 500 ms.
        game.wait(250ms);
        EXPECT_FLOAT_EQ(game.object("irregularPad")->scale.y, pulses ? 1.2F : 1);
        game.wait(250ms);
        EXPECT_EQ(game.object("irregularPad")->scale.y, 1);
    }
}

TEST(Sponge, PulsesWhenABodyLandsOrWhereTheLevelSaysSoWhenItLeaves) {
    const struct {
        int level;
        const char* type;
        bool onLeaving;
    } cases[] = {{28, "spounge1", true}, {28, "spounge2", false}, {5, "spounge1", false}};
    for (const auto& [level, type, onLeaving] : cases) {
        SCOPED_TRACE(testing::Message() << level << ' ' << type);
        FixtureLevel game(level,
                          {{"irregularPad", type, {300, 200}}, {"crate", "static", {300, 184}, {10, 10}}});
        const auto pad = game.object("irregularPad");
        // Held above the pad until now, so that the landing happens while the scale is being
        // watched.
        game.object("crate")->body.setType(engine::BodyType::Dynamic);
        EXPECT_EQ(game.waitUntil([&] { return pad->scale.x > 1; }, 1s), !onLeaving) << "as it lands";
        // Outlasts the pulse of a landing, so the scale is back at 1 before the crate is sent
        // upwards.
        game.wait(600ms);
        game.object("crate")->body.setLinearVelocity({0, -100});
        EXPECT_EQ(game.waitUntil([&] { return pad->scale.x > 1; }, 100ms), onLeaving) << "as it leaves";
    }
}

TEST(Spinning, BodiesTurnOnTheSpotAtTheirLevelsRate) {
    const struct {
        int level;
        const char *name, *type;
        // Negative rates turn anticlockwise, and 0 means that the level leaves this type still.
        float degreesASecond;
    } cases[] = {{7, "roundspike1", "dynamic", 50},
                 {8, "rotatingwoodblock", "kinematic", 500},
                 {10, "irregular", "rotatingCshapeStone-CCW", -60},
                 {13, "irregular", "rotatingCshapeStone-CW", 60},
                 {13, "irregular", "rotatingCshapeStone-CCW", 0},
                 {16, "irregular", "rotatingFan", 0},
                 {27, "irregular", "rotatingFan", -50},
                 {30, "irregular", "rotatingCshapeStone-CW", 50},
                 {30, "spikes", "dynamic", 250}};
    for (const auto& [level, name, type, rate] : cases) {
        FixtureLevel game(level, {{name, type, {300, 100}}});
        const float before = game.object(name)->rotation();
        game.wait(2s);
        // The angle must not wrap at 360: 500 degrees a second has to read as 1000 more after two
        // seconds.
        EXPECT_NEAR(game.object(name)->rotation() - before, 2 * rate, 0.1) << level << ' ' << type;
        EXPECT_THAT(game.object(name)->position(), IsNear(Vec2{300, 100}, 0.01F));
    }
}

TEST(Spikes, CostALifeByTheLevelsKeyAndFilter) {
    const Piece byType{"irregularSpikes", "spikes"};
    // The same obstacle marked by its name instead of its type. Level 25 charges a life for this
    // one and not for the other.
    const Piece byName{"spikes", "static"};
    const struct {
        int level;
        Piece spikes;
        const char* striker; ///< A loose body, or else the thrown coconut.
        // Whether the coconut is removed before the strike, and whether a life must go. With the
        // coconut gone, a crate on the spikes still costs a life in level 4 but not in level 12.
        bool coconutIsGone, costs;
    } cases[] = {
        {2, byType, nullptr, false, false},       {7, {"roundspike", "dynamic"}, nullptr, false, true},
        {8, byType, nullptr, false, true},        {8, byType, "crate", false, false},
        {19, byType, "roundstone", false, false}, {19, byType, "roundstone2", false, true},
        {25, byType, nullptr, false, false},      {25, byName, nullptr, false, true},
        {4, byType, "crate", true, true},         {12, byType, "crate", true, false},
        {30, byName, "crate", false, true},       {30, byType, nullptr, false, false},
        {16, byType, "crate", false, false},      {16, byType, nullptr, false, true},
    };
    // Taken by value, because the piece gets its place and size here.
    for (auto [level, spikes, striker, coconutIsGone, costs] : cases) {
        spikes.centre = kAhead;
        spikes.size = {40, 40};
        Pieces pieces{spikes};
        if (striker)
            pieces.push_back({striker, "dynamic", {150, 60}});
        FixtureLevel game(level, pieces);
        if (coconutIsGone)
            game.level()->killBall();
        if (!striker)
            game.throwAt(kAhead, 400ms);
        // Leaves time for the 400 ms flight or for the striker's fall from y 60. Where no life may
        // go, the wait has to run out.
        EXPECT_EQ(game.waitUntil([&] { return game.lives() < 5; }, 700ms), costs)
            << level << ' ' << spikes.name;
    }
}

} // namespace
} // namespace test
