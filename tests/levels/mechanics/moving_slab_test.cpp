/*
 * Watches moving slabs for half a minute at a time and compares the rectangle that their centres
 * sweep with an expected one. A slab's motion depends on the level's rule, on its attributes and
 * in some levels on the other slabs, so each case names a level together with its pieces. The last
 * test gives numbers that cannot be used and expects a still slab and a printed line.
 */
#include "support/fixture_level.hpp"

namespace test {
namespace {

Piece slab(const std::string& name, Vec2 centre, const std::string& attributes,
           const std::string& type = "static") {
    return {name, type, centre, {10, 10}, attributes};
}

/// The least and the greatest of each coordinate that the object reaches in half a minute.
engine::Rect beatOf(FixtureLevel& game, std::size_t piece) {
    // The objects begin with the background and the hero, so piece 0 is object 2.
    constexpr std::size_t kBackgroundAndHero = 2;
    const auto object = game.level()->objects().at(kBackgroundAndHero + piece);
    engine::Polygon path;
    // Watching also advances the game, so a second call covers the following half minute, not the
    // same one.
    for (Duration time = 0ms; time < 30s; time += engine::kFrameTime, game.step())
        path.push_back(object->position());
    return boundsOf(path);
}

TEST(MovingSlab, PatrolsBetweenItsTurningPointsUnderEveryRule) {
    const std::string bounds = " upperBoundry='100' lowerBoundry='200'";
    const struct {
        int level;
        Pieces slabs;
        // One beat for each slab, in order: the least x and y, then the distance covered along
        // each axis. In level 16, -40 a second for 2000 ms makes 80 units, from 200 to 120. In
        // level 17 the second slab has half the first's speed, so 100 units of the first give it
        // 50, from 275 to 325.
        std::vector<engine::Rect> beats;
    } cases[] = {
        {3,
         {slab("movingslab", {200, 150}, "axis='y' velocity='41'" + bounds),
          slab("movingslab", {300, 150}, "axis='y' velocity='-41'" + bounds)},
         {{200, 100, 0, 100}, {300, 100, 0, 100}}},
        {12,
         {slab("movingslab", {200, 150}, "axis='y' velocity='41'" + bounds),
          slab("movingslab", {120, 50}, "axis='Y' velocity='23'" + bounds)},
         {{200, 100, 0, 100}, {100, 50, 100, 0}}},
        {12, {slab("movingslab", {200, 150}, "axis='y' velocity='41'" + bounds)}, {{200, 150, 0, 0}}},
        {16,
         {slab("bidirectionHorizontalMovingSlab", {200, 50}, "velocity='-40' duration='2000'"),
          slab("bidirectionHorizontalMovingSlab", {300, 90}, "velocity='40' duration='2000'")},
         {{120, 50, 80, 0}, {300, 90, 0, 0}}},
        // The second turns with the first, far short of its own limits.
        {17,
         {slab("irregularA", {150, 50}, "axis='x' velocity='41' leftLimit='100' rightLimit='200'",
               "horizontalMovingSlab"),
          slab("irregularB", {300, 90}, "axis='x' velocity='-20.5' leftLimit='0' rightLimit='480'",
               "horizontalMovingSlab")},
         {{100, 50, 100, 0}, {275, 90, 50, 0}}},
        // Limits are watched only from half a second after the start, so one that starts on its limit
        // heading out runs on until then, and then trembles where it stands.
        {17,
         {slab("irregularA", {100, 50}, "axis='x' velocity='-41' leftLimit='100' rightLimit='200'",
               "horizontalMovingSlab")},
         {{79, 50, 8.5F, 0}}},
    };
    for (const auto& [level, slabs, beats] : cases) {
        FixtureLevel game(level, slabs);
        for (std::size_t i = 0; i < beats.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "level " << level << ", slab " << i);
            const engine::Rect beat = beatOf(game, i);
            // Opposite corners check place and extent together, and the tolerance leaves room for
            // a turn made slightly late.
            EXPECT_THAT((Vec2{beat.x, beat.y}), IsNear(Vec2{beats[i].x, beats[i].y}, 1));
            EXPECT_THAT((Vec2{beat.right(), beat.bottom()}),
                        IsNear(Vec2{beats[i].right(), beats[i].bottom()}, 1));
        }
    }
}

TEST(MovingSlab, WithUnusableNumbersStaysStillAndSaysSo) {
    // The first slab has neither a readable velocity nor a lower limit. It must not hold up the
    // second, which still patrols its 100 units sideways.
    FixtureLevel pair(12,
                      {slab("movingslab", {200, 150}, "velocity='fast' upperBoundry='100'"),
                       slab("movingslab", {120, 50}, "velocity='23' upperBoundry='100' lowerBoundry='200'")});
    EXPECT_EQ(pair.printed("stays still"), 1);
    EXPECT_EQ(beatOf(pair, 0).width, 0);
    EXPECT_NEAR(beatOf(pair, 1).width, 100, 2);

    // A duration of zero is refused in the same way as an unreadable number.
    FixtureLevel timed(16,
                       {slab("bidirectionHorizontalMovingSlab", {200, 50}, "velocity='40' duration='0'")});
    EXPECT_EQ(timed.printed("stays still"), 1);
    EXPECT_EQ(beatOf(timed, 0).width, 0);
}

} // namespace
} // namespace test
