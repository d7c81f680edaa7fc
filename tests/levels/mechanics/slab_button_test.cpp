/*
 * Presses buttons with a thrown coconut and follows the slabs they set moving, with times counted
 * from the frame in which the button vanishes. A large table fixes where each slab stands at a
 * given moment, and the tests after it look at pushes, loads, sound and the change from one move
 * to the next. The gate tests cover a slab that opens, waits and closes, which loses the level
 * unless the gorilla was woken first. They also check that the sequence ends with its level and
 * opens no second pop-up.
 */
#include "frame/flickett.hpp"
#include "support/fixture_level.hpp"

namespace test {
namespace {

constexpr Vec2 kButton{150, 190};
// The channel on which the rumble of a moving slab is looked for.
constexpr int kRumbleChannel = 2;

Piece slab(const std::string& name, Vec2 centre, const std::string& type = "static") {
    return {name, type, centre, {40, 10}};
}

/// Runs to the frame of the press. The coconut falls to the floor afterwards.
void press(FixtureLevel& game, const std::string& name = "button1") {
    game.throwAt(kButton, 400ms);
    // The button's disappearance marks the press. A failed ASSERT leaves only this helper, so the
    // calling test would run on.
    ASSERT_TRUE(game.waitUntil([&] { return !game.object(name); }, 1s));
}

Pieces withButton(Pieces pieces, const std::string& name = "button1") {
    pieces.push_back({name, "static", kButton, {22, 40}});
    return pieces;
}

TEST(SlabButton, EveryLevelsStepsTakeTheirSlabsWhereAndWhenTheyShould) {
    constexpr Vec2 kStart{300, 120};
    const struct {
        int level;
        const char *button, *slab;
        // Time from the press to the end of a move; place is the centre the slab must then have.
        // Level 9's slab has two rows: open at y 30 after 5050 ms, and back at 120 after 11
        // seconds.
        Duration arrival;
        Vec2 place;
        bool failsOnArrival; ///< Had the gorilla not been woken by then.
    } cases[] = {
        {6, "button1", "slidingslab1", 4500ms, {300, 172}, false},
        {9, "button1", "bidirectionalMovingSlab", 5050ms, {300, 30}, false},
        {9, "button1", "bidirectionalMovingSlab", 11'000ms, {300, 120}, true},
        {11, "button1", "slab1", 3500ms, {400, 120}, false},
        {14, "button1", "slab", 3500ms, {300, 270}, false},
        {15, "button1", "downwardMovingSlab", 8050ms, {300, 270}, false},
        {16, "button1", "slabMovingRight", 1010ms, {35, 120}, false},
        {16, "button2", "slabMovingDown", 3510ms, {300, 400}, false},
        {19, "button1", "upwardMovingSlab", 8050ms, {300, 20}, false},
        {21, "button1", "slabMovingRight", 2510ms, {200, 120}, false},
        {21, "button1", "slab1MovingUp", 18'050ms, {300, 205}, false},
        {21, "button1", "slab1MovingDown", 24'050ms, {300, 205}, false},
        {21, "button1", "slab2MovingUp", 27'050ms, {300, 205}, false},
        {21, "button1", "slab2MovingDown", 34'050ms, {300, 60}, true},
        {22, "button1", "bidirectionalHorizontalSlab1", 17'050ms, {323, 120}, false},
        {22, "button1", "bidirectionalHorizontalSlab2", 17'050ms, {397, 120}, false},
        {24, "button1", "downwardMovingSlab", 5050ms, {300, 270}, false},
        {25, "button1", "bidirectionalVerticalSlab", 9050ms, {300, -45}, false},
        {25, "button1", "bidirectionalVerticalSlab", 21'000ms, {300, 44}, true},
        {26, "button1", "slabMovingRight", 4500ms, {245, 120}, false},
        {26, "button2", "slabMovingLeft", 6500ms, {100, 120}, false},
        {29, "button1", "upwardMovingSlab", 3500ms, {300, -60}, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.level << ' ' << each.slab);
        FixtureLevel game(each.level, withButton({slab(each.slab, kStart)}, each.button));
        press(game, each.button);
        // The arrival is bracketed: 400 ms early the slab must not be in place yet, and then it
        // must be, to within 0.001. For level 6 that means looking at 4100 and 4500 ms.
        game.wait(each.arrival - 400ms);
        EXPECT_THAT(game.object(each.slab)->position(), testing::Not(IsNear(each.place, 0.001F)));
        EXPECT_FALSE(game.state.levelFailed);
        game.wait(400ms);
        EXPECT_THAT(game.object(each.slab)->position(), IsNear(each.place, 0.001F));
        EXPECT_EQ(game.state.levelFailed, each.failsOnArrival);
        EXPECT_EQ(game.all<zumbar::flickett::Clip>().front()->currentFrame(), 5);
    }
}

TEST(SlabButton, APushRunsUntilItsStopRuleHolds) {
    FixtureLevel far(6, withButton({slab("slidingslab2", {250, 120}, "kinematic")}, "button2"));
    press(far, "button2");
    far.wait(5s);
    EXPECT_NEAR(far.object("slidingslab2")->x(), 320, 1) << "the first check at or past 317";

    FixtureLevel brief(23, withButton({slab("slabMovingRight", {250, 120})}));
    press(brief);
    brief.wait(5s);
    EXPECT_NEAR(brief.object("slabMovingRight")->x(), 250 + 22.5F, 8.4) << "to within a frame's travel";
}

TEST(SlabButton, AWeightThatOnlyRestsDoesNotPressItAndAMissingSlabIsNoHarm) {
    // The button's top is 20 above its centre, so a coconut placed 27.5 above the centre has 7.5
    // left for its own radius and rests on it.
    FixtureLevel game(19, withButton({{"coconut", "dynamic", kButton - Vec2{0, 27.5F}}}));
    game.wait(3s);
    ASSERT_TRUE(game.object("button1"));
    press(game);
    game.wait(9s);
    // No slab was placed, so the press has nothing to move and the sound must not start.
    EXPECT_EQ(game.played("slabMovingSound.mp3"), 0);
}

TEST(SlabButton, WhatLiesOnASlabGoesDownWithIt) {
    FixtureLevel game(14, withButton({slab("slab", {300, 100}), {"coconut", "dynamic", {300, 88}}}));
    game.wait(5s);
    press(game);
    game.wait(4500ms);
    // Level 14 lowers its slab by 150 units, so the coconut on it goes from 88 to 238.
    EXPECT_NEAR(game.object("coconut")->y(), 238, 1);
}

TEST(SlabButton, TheReturnOfTheDoorsTakesOverWithoutAJump) {
    FixtureLevel game(22, withButton({slab("bidirectionalHorizontalSlab1", {323, 120})}));
    press(game);
    const auto door = game.object("bidirectionalHorizontalSlab1");
    float leftmost = door->x();
    // Ends 50 ms before the door is home at 17,050 ms, so the rumble must still be heard after the
    // loop.
    for (Duration time = 0ms; time < 17s; time += engine::kFrameTime) {
        const float before = door->x();
        game.step();
        // Limits the travel in each frame, so a jump where the return takes over from the outward
        // move would fail here.
        ASSERT_NEAR(door->x(), before, 0.4);
        leftmost = std::min(leftmost, door->x());
    }
    // The door turns after about 84.7 units, near x 238.3, a little short of 93.
    EXPECT_NEAR(leftmost, 323 - 0.911 * 93, 0.2);
    EXPECT_TRUE(game.engine.audio.isChannelPlaying(kRumbleChannel));
    game.wait(50ms);
    EXPECT_FALSE(game.engine.audio.isChannelPlaying(kRumbleChannel));
}

// The crate is held above the gorilla. Making it Dynamic drops it on him, which wakes him without
// a throw.
Pieces gate() {
    return withButton(
        {slab("bidirectionalMovingSlab", {400, 120}), gorilla({300, 250}), {"crate", "static", {300, 200}}});
}

TEST(Gate, RumblesOpenWaitsClosesAndLosesTheLevel) {
    FixtureLevel game(9, gate());
    press(game);
    Duration sincePress{};
    // Times count from the press. At 2550 ms the slab is halfway from 120 to 30, at 5500 it stands
    // open in silence, at 8500 it is halfway back, and at 11,000 it has closed.
    for (const auto& [time, y, rumbles] :
         {std::tuple(2550ms, 75.0F, true), {5500ms, 30, false}, {8500ms, 75, true}, {11'000ms, 120, false}}) {
        EXPECT_FALSE(game.state.levelFailed);
        // exchange hands back the previous time, so only the difference is waited: 2550, 2950,
        // 3000 and 2500 ms.
        game.wait(time - std::exchange(sincePress, time));
        EXPECT_NEAR(game.object("bidirectionalMovingSlab")->y(), y, 0.01);
        EXPECT_EQ(game.engine.audio.isChannelPlaying(kRumbleChannel), rumbles);
    }
    EXPECT_TRUE(game.state.levelFailed);
    // The losing menu comes about a second after the loss: not yet at 980 ms, but one frame later.
    game.wait(980ms);
    EXPECT_EQ(game.popUp(), "");
    game.step();
    EXPECT_EQ(game.popUp(), "gamelosemenu");
}

TEST(Gate, ClosesHarmlesslyBehindAWin) {
    FixtureLevel game(9, gate());
    press(game);
    game.wait(10s);
    // The crate drops a second before the gate closes, so the gorilla is awake in time and the
    // closing no longer counts as a loss.
    game.object("crate")->body.setType(engine::BodyType::Dynamic);
    game.wait(5s);
    EXPECT_EQ(game.popUp(), "ingamemenu");
    EXPECT_FALSE(game.state.levelFailed);
}

TEST(Gate, EndsWithTheLevel) {
    // Moments at which the gate is just starting, opening, standing open and closing again.
    for (const Duration moment : {0ms, 3000ms, 5500ms, 10'000ms}) {
        FixtureLevel game(9, gate());
        press(game);
        game.wait(moment);
        game.tap({70, 20});
        game.settle();
        EXPECT_FALSE(game.engine.audio.isChannelPlaying(kRumbleChannel));
        // Longer than the whole sequence, so a step left over from the abandoned run would move
        // the slab off 120, lose the level or open a pop-up.
        game.wait(15s);
        EXPECT_EQ(game.popUp(), "");
        EXPECT_FALSE(game.state.levelFailed);
        EXPECT_EQ(game.object("bidirectionalMovingSlab")->y(), 120);
    }
}

TEST(Gate, AGorillaStruckOnceItHasClosedNeitherWakesNorKnocks) {
    FixtureLevel game(9, withButton({slab("bidirectionalMovingSlab", {400, 120}), gorilla({300, 250})}));
    press(game);
    game.wait(10'400ms);
    ASSERT_EQ(game.holder(), "zumbor1") << "back after it was lost";
    // Drops the sounds made so far, so that the counts below belong to the second throw alone.
    game.sounds.clear();
    float nearest = 1000;
    // Runs after each step and keeps the smallest distance to the gorilla at (300, 250). There may
    // be no coconut at that moment, hence the check.
    game.afterStep = [&] {
        if (game.coconut())
            nearest = std::min(nearest, std::hypot(game.coconut()->x() - 300, game.coconut()->y() - 250));
    };
    game.aimAndRelease({300, 225});
    // 10.4 seconds and 700 ms pass the closing at 11 seconds, so the level is already lost when
    // the coconut flies.
    game.wait(700ms);
    ASSERT_TRUE(game.state.levelFailed) << "it closes before the throw leaves the hand";
    game.wait(800ms);
    // Unless the throw really reaches him, the missing sounds checked below would prove nothing.
    EXPECT_LT(nearest, 30) << "the throw strikes him";
    EXPECT_FALSE(game.state.isGorillaHit);
    EXPECT_EQ(game.played("gorillaHitSound.mp3"), 0);
    EXPECT_EQ(game.played("ballHitWithForceSound.mp3"), 0);
}

TEST(Gate, DoesNotOpenASecondPopUpAfterTheLivesRanOut) {
    FixtureLevel game(21, withButton({slab("slab2MovingDown", {400, 120})}));
    press(game);
    // Uses up the lives long before this slab would lose the level itself, at 34,050 ms. The 40
    // seconds that follow run past that moment, and the failure sound must still have played only
    // once.
    while (game.lives() > 0)
        game.level()->loseCoconut();
    game.wait(40s);
    EXPECT_EQ(game.popUp(), "gamelosemenu");
    EXPECT_EQ(game.played("level_failed.mp3"), 1);
}

} // namespace
} // namespace test
