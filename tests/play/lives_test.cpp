/*
 * Checks what costs a coconut, what does not, and when the level is lost for good. Bodies are
 * thrown or placed so that they leave the screen, meet sea or spikes, or come to lie still, and
 * the remaining lives are read after waits chosen around the game's own timers. Two delays recur:
 * about a second between a loss and what follows it, and ten seconds for the lost-ball timer.
 * Where the exact moment matters, a test stops just short of it, checks, and then steps a single
 * frame.
 */
#include "support/fixture_level.hpp"

namespace test {
namespace {

using testing::Contains;

// The number of the level whose rules the sea and spike tests run under.
constexpr int kSpikesAndWater = 3;

/// The coconut icons along the top, left to right.
std::vector<Handle<engine::Image>> lifeIcons(const FixtureLevel& game) {
    // Picks out images of the coconut's size above y 30, so that one of the same size lower down
    // is not counted as a life. Sorting by x lets callers compare neighbours.
    std::vector<Handle<engine::Image>> icons;
    for (const auto& image : game.all<engine::Image>())
        if (image->size() == zumbar::kCoconutSize && image->y() < 30)
            icons.push_back(image);
    std::ranges::sort(icons, {}, [](const auto& icon) { return icon->x(); });
    return icons;
}

int livesShown(const FixtureLevel& game) {
    return static_cast<int>(lifeIcons(game).size());
}

TEST(Lives, EachWayOfLosingTheCoconutCostsExactlyOne) {
    const Piece spikes{"irregularSpikes", "spikes", {180, 250}, {40, 14}};
    // Centred at 180 and 220 and each 40 wide, the two beds meet at x 200. A coconut landing there
    // can touch both, and must still cost one life.
    const Piece moreSpikes{"irregularSpikes2", "spikes", {220, 250}, {40, 14}};
    const struct {
        const char* way;
        Pieces pieces;
        Vec2 target;
        Duration flight;
        // Rows that leave this out get a null pointer, and the sound checks are skipped for them.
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
        if (each.sound && std::string_view(each.sound) == "spikesHit.mp3") {
            ASSERT_TRUE(game.waitUntil([&] { return game.played(each.sound) > 0; }, 2s));
            // Noted in the frame of the impact, because the burst has to stay there whatever
            // becomes of the coconut afterwards.
            const Vec2 burst = game.coconut()->position();
            game.wait(300ms);
            EXPECT_TRUE(std::ranges::any_of(game.all<engine::Image>(), [&](const auto& image) {
                return image->scale.x > 1 && image->alpha < 1 && image->position() == burst;
            })) << "it bursts where it struck";
        }
        // Long enough for the lost-ball timer to run out after any earlier loss, so a second
        // charge for the same coconut would show.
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
    // This stops just short of the second; the next single frame must both clear the message and
    // refill the hand.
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
        // The coconut comes to lie between wall and kerb, where nothing but the timer can end the
        // throw. The waits below count from the release.
        game.aimAndRelease({150, 315}, 900ms);
        game.wait(9500ms);
        if (rollsOff)
            game.coconut()->setPosition({500, 100});
        // This brings the time to 9.98 s. A coconut left lying has cost nothing so far, while one
        // moved past the edge has been paid for and must not be charged again in the next frame.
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

    // The crate falls along x 200, where the two beds meet, so it may strike both but must cost
    // one life.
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
    // The wood has used the coconut up, so from here the crate is the only loose body that can
    // still leave.
    ASSERT_FALSE(game.coconut());
    game.object("crate")->setPosition({500, 100});
    game.wait(1s);
    // One life is gone at this point and the second follows within the next ten seconds, 5 to 4 to
    // 3: the crate's loss must not stand in for the coconut's.
    EXPECT_EQ(game.lives(), 4);
    game.wait(10s);
    EXPECT_EQ(game.lives(), 3);
}

TEST(Lives, TheSeaSplashesOnceForALooseBodyAndRemovesOnlyTheFirst) {
    FixtureLevel game(kSpikesAndWater,
                      {seaSurface(), {"first", "dynamic", {200, 200}}, {"second", "dynamic", {300, 40}}});
    // The body at y 200 reaches the sea well before the one dropped from y 40, so the first splash
    // belongs to it.
    ASSERT_TRUE(game.waitUntil([&] { return game.played("splash.mp3") == 1; }, 5s));
    const auto splashes = game.all<engine::Sprite>();
    const auto splash =
        std::ranges::find(splashes, "splash", [](const auto& sprite) { return sprite->name; });
    // Must come before the iterator is dereferenced below.
    ASSERT_NE(splash, splashes.end());
    EXPECT_THAT((*splash)->position(), IsNear(game.object("first")->position(), 15))
        << "where it met the sea";
    game.wait(5s);
    EXPECT_EQ(game.played("splash.mp3"), 2);
    // Both bodies fell in, yet they end differently: the first is gone from the level, the second
    // stays as an invisible object. Neither costs a life.
    EXPECT_FALSE(game.object("first"));
    ASSERT_TRUE(game.object("second"));
    EXPECT_FALSE(game.object("second")->isVisible);
    EXPECT_EQ(game.lives(), 5);
}

TEST(Lives, TheFifthLossFailsTheLevelAndAReplayStartsAnew) {
    FixtureLevel game(1, Pieces{});
    const auto icons = lifeIcons(game);
    ASSERT_EQ(icons.size(), 5U);
    for (std::size_t i = 1; i < icons.size(); ++i) {
        EXPECT_EQ(icons[i]->y(), icons[0]->y());
        // Each icon must begin at or after the right edge of the one before it.
        EXPECT_GE(icons[i]->bounds().x, icons[i - 1]->bounds().right()) << "side by side";
    }
    for (int loss = 1; loss < 5; ++loss) {
        game.loseOverTheEdge();
        EXPECT_EQ(livesShown(game), 5 - loss);
        // Gives the coconut time to return to the hand, without which the next throw could not be
        // made.
        game.wait(2s);
    }
    EXPECT_FALSE(game.state.levelFailed);
    game.loseOverTheEdge();
    EXPECT_EQ(livesShown(game), 0);
    game.tap({70, 20}); // The restart button no longer works.
    game.wait(950ms);
    EXPECT_EQ(game.popUp(), "");
    game.step();
    EXPECT_EQ(game.popUp(), "gamelosemenu");
    EXPECT_FALSE(game.coconut());
    EXPECT_EQ(game.played("level_failed.mp3"), 1);
    // Still 1: losing the first level unlocks nothing.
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
    EXPECT_EQ(livesShown(game), 5);
    EXPECT_FALSE(game.state.levelFailed);
}

// Drops a crate on the gorilla at a chosen time after the level's last chance has gone. After the
// fifth lost coconut a strike still wins until the pop-up opens; after the gate has closed it
// comes too late at once.
TEST(Lives, AStrikeWinsUntilTheLevelIsLostAndNeverAfter) {
    constexpr Vec2 kButton{150, 190};
    enum class Loss : std::uint8_t { fifthCoconut, gateClosed };
    const struct {
        Loss loss;
        Duration strikeAfter; ///< From the loss to the crate's drop, which takes about 0.2 s.
        bool wins;
    } cases[] = {
        {Loss::fifthCoconut, 500ms, true},
        {Loss::fifthCoconut, 1100ms, false}, // the level-failed pop-up is open
        {Loss::gateClosed, 300ms, false},    // its pop-up is still a second away
    };
    for (const auto& [loss, strikeAfter, wins] : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(loss) << ' ' << strikeAfter.count());
        // The crate hangs above the gorilla as a static body until the test makes it dynamic,
        // which fixes the moment of the strike.
        Pieces pieces{gorilla({300, 250}), {"crate", "static", {300, 200}}};
        const int number = loss == Loss::gateClosed ? 9 : 1;
        if (loss == Loss::gateClosed) {
            pieces.push_back({"bidirectionalMovingSlab", "static", {400, 120}, {40, 10}});
            pieces.push_back({"button1", "static", kButton, {22, 40}});
        }
        FixtureLevel game(number, pieces);
        if (loss == Loss::gateClosed) {
            game.throwAt(kButton, 400ms);
            ASSERT_TRUE(game.waitUntil([&] { return game.state.levelFailed; }, 12s));
        } else {
            for (int lost = 1; lost <= 5; ++lost) {
                // The wait stands before each loss and not after it, so the delay under test
                // counts from the fifth loss itself.
                game.wait(2s);
                game.loseOverTheEdge();
            }
        }
        game.wait(strikeAfter);
        game.object("crate")->body.setType(engine::BodyType::Dynamic);
        game.wait(3s);

        EXPECT_EQ(game.popUp(), wins ? "ingamemenu" : "gamelosemenu");
        EXPECT_EQ(game.state.isGorillaHit, wins);
        EXPECT_EQ(game.saved().levelScore(number) > 0, wins);
        // A win in level 1 raises the count to 2; a lost level leaves it at 1.
        EXPECT_EQ(game.saved().levelsCleared(), wins ? number + 1 : 1);
        EXPECT_EQ(game.engine.gameNetwork->highScores().empty(), !wins);
        EXPECT_EQ(game.played("gorillaHitSound.mp3"), wins ? 1 : 0);
        EXPECT_EQ(game.played("gorillaAwaking.mp3"), wins ? 1 : 0);
        // Exactly one ending may be heard, so the failure sound must be absent after a win and the
        // gorilla's sounds after a loss.
        EXPECT_EQ(game.played("level_failed.mp3"), wins ? 0 : 1);
    }
}

} // namespace
} // namespace test
