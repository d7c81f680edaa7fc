/*
 * Follows a throw from the aim to the catch, first through the two aiming functions alone and then
 * in a running level. The coconut leaves the hand about 0.7 s after the release, and the thrower
 * becomes solid again roughly a third of a second later. Many of the tests bring a catch, a burst
 * or a new throw in between those moments, because a timer left over from one throw must not
 * disturb the next. The sprites shown tell which stage the hero is in.
 */
#include "play/aim.hpp"
#include "support/fixture_level.hpp"

namespace test {
namespace {

constexpr Vec2 kSecondHero{200, 200};

// Aiming dots are told from other images by being narrower than the coconut.
std::vector<Vec2> dotsOf(const FixtureLevel& game) {
    std::vector<Vec2> dots;
    for (const auto& image : game.all<engine::Image>())
        if (image->size().width < zumbar::kCoconutSize.width)
            dots.push_back(image->position());
    return dots;
}

TEST(Aim, FollowsTheFinger) {
    const struct {
        // A function pointer lets one table and one loop cover both ways of aiming.
        Vec2 (*aim)(Vec2, Vec2);
        Vec2 coconut, finger, velocity;
    } cases[] = {
        {zumbar::aimOnDrag, {80, 200}, {480, 180}, {360.36F, -130}},
        {zumbar::aimOnDrag, {80, 200}, {40, 210}, {-180.36F, 65}},
        {zumbar::aimOnDrag,
         {80, 200},
         {80, 200},
         {4.86F, 0}}, // Straight above or below counts as one unit right.
        {zumbar::aimOnDrag, {0, 200}, {0, 200}, {360.36F, 0}}, // No room is no reason to divide by zero.
        {zumbar::aimOnPress, {80, 200}, {280, 0}, {37.575F, -90}},
        {zumbar::aimOnPress, {80, 200}, {40, 320}, {-7.575F, 0}},
    };
    for (const auto& each : cases)
        EXPECT_THAT(each.aim(each.coconut, each.finger), IsNear(each.velocity, 0.01F));
}

TEST(Throw, RunsFromReleaseToCatch) {
    FixtureLevel game(1, {hero(2, kSecondHero, "position='left'")});
    const auto thrower = game.object("zumbor1");
    EXPECT_EQ(game.coconut()->position(), kFirstHand);
    EXPECT_TRUE(game.shows("zumbarStanding"));
    // While he holds the coconut, a standing sprite takes the hero's place; his own object is
    // hidden and has no body.
    EXPECT_FALSE(thrower->isVisible || thrower->body.exists() || game.coconut()->isVisible);

    game.aimAndRelease(kSecondHero, 900ms);
    EXPECT_EQ(game.holder(), "");
    EXPECT_TRUE(game.shows("zumbar"));
    // One frame short of the coconut leaving: the throw sprite and the dots are still there, and
    // the next step swaps them for the coconut and the thrower.
    game.wait(680ms);
    EXPECT_FALSE(game.coconut()->isVisible || thrower->isVisible);
    EXPECT_TRUE(game.shows("zumbar"));
    EXPECT_FALSE(dotsOf(game).empty());
    game.step();
    EXPECT_TRUE(game.coconut()->isVisible);
    EXPECT_TRUE(thrower->isVisible) << "the throw sprite's last frame holds a coconut of its own";
    EXPECT_FALSE(game.shows("zumbar"));
    EXPECT_TRUE(dotsOf(game).empty());
    EXPECT_EQ(game.played("ballThrowSound.mp3"), 1);

    game.drag({300, 100}, {400, 100}); // Ignored in flight.
    // The thrower has no body for this long, so the coconut can get away from him without being
    // caught at once.
    game.wait(330ms);
    EXPECT_FALSE(thrower->body.exists());
    game.step();
    EXPECT_TRUE(thrower->isVisible && thrower->body.exists());
    EXPECT_FALSE(game.shows("zumbar"));

    game.waitForCatch();
    EXPECT_EQ(game.holder(), "zumbor2");
    // The caught coconut sits 12 above the hero's centre, at 200 - 12 = 188.
    EXPECT_EQ(game.coconut()->position(), (Vec2{200, 188}));
    EXPECT_LT(game.all<engine::Sprite>().back()->scale.x, 0) << "he faces left";
    EXPECT_EQ(game.played("collectBallSound.mp3"), 1);
    // The dots for the next throw return about half a second after the catch: absent at 480 ms,
    // present 30 ms later.
    game.wait(480ms);
    EXPECT_TRUE(dotsOf(game).empty());
    game.wait(30ms);
    EXPECT_FALSE(dotsOf(game).empty());

    game.wait(15s);
    EXPECT_EQ(game.lives(), 5) << "the catch stops the lost-ball timer";
    EXPECT_EQ(game.played("ballThrowSound.mp3"), 1);
}

TEST(Throw, FliesAlongItsDots) {
    for (const Vec2 finger : {Vec2{300, 160}, Vec2{150, 140}, Vec2{480, 175}, Vec2{40, 150}}) {
        FixtureLevel game(1, Pieces{});
        game.drag({240, 160}, finger);
        // Collected before any waiting, since the dots vanish when the coconut leaves the hand.
        const std::vector<Vec2> dots = dotsOf(game);
        ASSERT_GE(dots.size(), 3U);

        const auto sprites = game.all<engine::Sprite>();
        const auto thrower =
            *std::ranges::find(sprites, "zumbar", [](const auto& sprite) { return sprite->name; });

        // Used simply as a list of points, one for each frame of the flight.
        engine::Polygon flight;
        // Skips the wind-up, so that the first recorded point lies at the start of the flight.
        game.wait(700ms);
        for (int frame = 0; frame < 200; ++frame, game.step())
            flight.push_back(game.coconut()->position());
        EXPECT_EQ(thrower->scale.x > 0, flight[10].x > flight[0].x) << "he faces the way he throws";
        // Dots within 10 units of the lower limit, or beyond it, are left out of the comparison.
        for (const Vec2 dot : dots)
            if (dot.y < zumbar::kH - 10) {
                // The flight is sampled once a frame and a dot may fall between two samples, hence
                // the tolerance of 9.
                EXPECT_THAT(flight, testing::Contains(IsNear(dot, 9))) << dot.x << ',' << dot.y;
            }
    }
}

TEST(Throw, ComesBackToTheThrowerWhoIsSolidAgain) {
    FixtureLevel game(1, Pieces{});
    // Aimed at his own hand with a long flight, the coconut goes up and comes down again after he
    // has become solid, so he catches it himself.
    game.throwAt(kFirstHand, 1200ms);
    game.waitForCatch();
    EXPECT_EQ(game.holder(), "zumbor1");
    EXPECT_EQ(game.lives(), 5);
}

TEST(Throw, CanFollowACatchAtOnce) {
    FixtureLevel game(1, {hero(2, {110, 200}), hero(3, {300, 200})});
    // The catch after 200 ms comes before the thrower would be solid again, so the first throw's
    // timer is still pending when the second throw begins.
    game.throwAt({110, 200}, 200ms);
    ASSERT_TRUE(game.waitUntil([&] { return game.holder() == "zumbor2"; }));
    EXPECT_TRUE(game.object("zumbor1")->isVisible) << "the thrower must not vanish with the throw sprite";

    game.drag({240, 160}, {330, 182});
    game.wait(600ms);
    EXPECT_TRUE(game.shows("zumbar")) << "the first throw's timer must not hide the second thrower";
    game.waitForCatch();
    EXPECT_EQ(game.holder(), "zumbor3");
}

TEST(Throw, StartsAfreshAfterAnEarlyBurst) {
    FixtureLevel game(1, {{"irregularSpikes", "spikes", {90, 200}, {10, 60}}, hero(2, kSecondHero)});
    // The spikes stand right in front of the hand, so the coconut bursts while the timer that
    // makes the thrower solid is still running.
    game.throwAt({90, 190}, 150ms);
    game.waitForCatch();
    ASSERT_EQ(game.lives(), 4);
    EXPECT_TRUE(game.shows("zumbarStanding") && !game.object("zumbor1")->isVisible);

    // Had the first throw's timer made him solid, he would catch this one as it leaves.
    game.throwAt(kSecondHero, 1200ms);
    game.waitForCatch();
    EXPECT_EQ(game.holder(), "zumbor2");
}

TEST(Throw, ALooseBodyHandsTheCoconutToTheHeroItTouches) {
    FixtureLevel game(1, {hero(2, kSecondHero), {"crate", "dynamic", {200, 40}}});
    // The crate drops on the second hero, who gets the coconut without a throw; the crate
    // disappears and the first hero becomes an ordinary, solid one.
    game.wait(2s);
    EXPECT_EQ(game.holder(), "zumbor2");
    EXPECT_FALSE(game.object("crate")->isVisible);
    EXPECT_TRUE(game.object("zumbor1")->isVisible && game.object("zumbor1")->body.exists());
}

TEST(Throw, ACatchBeforeTheThrowLeavesTheHandCallsItOff) {
    FixtureLevel game(1, {hero(2, kSecondHero), {"crate", "static", {200, 150}}});
    game.aimAndRelease({400, 100});
    game.object("crate")->body.setType(engine::BodyType::Dynamic);
    // The limit of 650 ms keeps the catch inside the wind-up, before the coconut would leave the
    // hand.
    ASSERT_TRUE(game.waitUntil([&] { return game.holder() == "zumbor2"; }, 650ms));
    game.wait(2s);
    EXPECT_EQ(game.holder(), "zumbor2");
    EXPECT_EQ(game.coconut()->position(), (Vec2{200, 188}));
    // No throw sound in the two seconds since means that the pending throw was dropped and not
    // merely delayed.
    EXPECT_EQ(game.played("ballThrowSound.mp3"), 0);
}

TEST(Throw, SoundsOnImpactByWhatItStrikes) {
    const struct {
        Piece target;
        int knocks, boings;
    } cases[] = {
        {{"wall", "static"}, 1, 0},
        {{"slab", "static"}, 0, 0},
        {{"irregularPad", "spounge1"}, 0, 1},
        {{"roundspounge", "static"}, 1, 1},
        // These answer with a sound of their own.
        {{"irregularSpikes", "spikes"}, 0, 0},
        {{"irregularStone", "roundspikes"}, 0, 0},
        {{"button1", "static"}, 0, 0},
    };
    // Taken by value because the loop completes each target with the same place and size before
    // using it.
    for (auto [target, knocks, boings] : cases) {
        target.centre = {150, 190};
        target.size = {20, 100};
        FixtureLevel game(5, {target});
        game.throwAt(target.centre, 400ms);
        // Just longer than the 400 ms flight, so the impact has happened and its animation can
        // still be seen.
        game.wait(450ms);
        EXPECT_EQ(game.played("ballHitWithForceSound.mp3"), knocks) << target.name;
        EXPECT_EQ(game.shows("ballHitAnimation"), knocks > 0) << target.name;
        EXPECT_EQ(game.played("bouncePad.mp3"), boings) << target.name;
    }
}

} // namespace
} // namespace test
