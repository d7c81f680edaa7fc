/*
 * Checks what wakes the gorilla, what a win saves and shows, where the pop-up leads, and how
 * sweets are counted. The shared step throws the coconut at him and stops in the frame of the hit,
 * so later waits count from there. The score is saved at the hit itself, while the pop-up opens
 * about two seconds later and then counts its figures up. Sweets taken after the hit still change
 * both.
 */
#include "frame/flickett.hpp"
#include "support/fixture_level.hpp"

namespace test {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

constexpr Vec2 kGorilla{300, 200};
constexpr Vec2 kNextLevel{360, 160};
constexpr Vec2 kChooseLevel{360, 220};
constexpr Vec2 kMenu{20, 20};
constexpr Vec2 kRestart{70, 20};

/// Stars that lie on the winning throw.
Pieces gorillaBehindStars(int stars) {
    Pieces pieces{gorilla(kGorilla), {"zzz", "", {310, 180}}};
    // The stars stand 22 apart in a row, at x 140, 162, 184 and 206, so one throw collects them
    // all.
    for (int star = 0; star < stars; ++star)
        pieces.push_back(
            sweet("star" + std::to_string(star), {140 + 22 * static_cast<float>(star), 168}, 100));
    return pieces;
}

void win(FixtureLevel& game) {
    // A flight of 0.8 s arrives within the second allowed below.
    game.throwAt(kGorilla, 800ms);
    ASSERT_TRUE(game.waitUntil([&] { return game.state.isGorillaHit; }, 1s));
}

TEST(Winning, SavesTimeSweetsAndABonusForExactlyThreeStars) {
    // Three stars earn the 500, while two or four earn nothing extra.
    for (const auto& [stars, bonus] : {std::pair(2, 0), std::pair(3, 500), std::pair(4, 0)}) {
        SCOPED_TRACE(stars);
        FixtureLevel game(1, gorillaBehindStars(stars));
        // Uses up part of the time score: a prompt win is worth 299 in a later test, this one 255.
        game.wait(43'700ms);
        win(game);
        // The hit counts 3000 and each star 100. With three stars that is 3300, and 255 for time
        // and the bonus of 500 make 4055.
        const int sweets = 3000 + 100 * stars;
        EXPECT_EQ(game.played("sweets.wav"), stars);
        EXPECT_EQ(game.saved().levelScore(1), 255 + sweets + bonus);
        EXPECT_EQ(game.saved().levelsCleared(), 2);
        EXPECT_FALSE(game.coconut());
        EXPECT_TRUE(game.shows("gorillaAwaking") && !game.shows("gorillaSleeping") && !game.shows("zzz"));

        // One frame short of the pop-up, which must open on the next step.
        game.wait(1980ms);
        EXPECT_THAT(game.texts(), IsSupersetOf<std::string>({"BOOM", std::to_string(sweets)}));
        EXPECT_EQ(game.popUp(), "");
        game.step();
        EXPECT_EQ(game.popUp(), "ingamemenu");
        game.wait(1800ms);
        // Two of the figures still stand at zero here; the final numbers are checked after the
        // longer wait.
        EXPECT_THAT(game.texts(), Contains("0000").Times(2));
        for (const auto& text : game.all<engine::BitmapText>())
            if (text->text == "BOOM") {
                EXPECT_EQ(text->alpha, 0) << "the shout has faded";
            }
        game.wait(4s);
        EXPECT_THAT(game.texts(), IsSupersetOf<std::string>({"255", bonus > 0 ? "500" : "000",
                                                             std::to_string(255 + sweets + bonus)}));
    }
}

TEST(Winning, ASoftTouchSavesNothingButEndsTheSleepMarksAndTheBirds) {
    FixtureLevel game(4, {gorilla(kGorilla),
                          {"zzz", "", {310, 180}},
                          {"sun2", "", {100, 50}},
                          {"coconut", "dynamic", {400, 316}}});
    EXPECT_TRUE(game.shows("zzz"));
    const auto birds = [&] { return game.all<zumbar::flickett::Clip>().size(); };
    // The birds must be seen first, or their absence over the same 11 s later on would prove
    // nothing.
    ASSERT_TRUE(game.waitUntil([&] { return birds() > 0; }, 11s));

    // Placed just above the gorilla, the coconut falls hardly any distance. The touch is enough to
    // end the sleep marks but not to count as a hit.
    game.object("coconut")->setPosition({300, 173.5F});
    game.wait(1s);
    EXPECT_FALSE(game.shows("zzz"));
    EXPECT_FALSE(game.waitUntil([&] { return birds() > 0; }, 11s));
    EXPECT_FALSE(game.state.isGorillaHit);
    EXPECT_EQ(game.saved().levelScore(4), 0);
    EXPECT_EQ(game.saved().levelsCleared(), 1);
}

TEST(Winning, ASweetTakenAfterTheHitIsSavedAndCounted) {
    FixtureLevel game(1,
                      {gorilla(kGorilla), {"crate", "static", {400, 100}}, sweet("coin", {400, 200}, 400)});
    win(game);
    // Kept for comparison, because the sweet is collected only after this score has been saved.
    const int atTheHit = game.saved().levelScore(1);
    game.object("crate")->body.setType(engine::BodyType::Dynamic);
    game.wait(8s);
    EXPECT_EQ(game.saved().levelScore(1), atTheHit + 400);
    // 299 for time and 3000 + 400 for the hit and the sweet make 3699.
    EXPECT_THAT(game.texts(), IsSupersetOf<std::string>({"299", "3400", "3699"}));
}

TEST(Winning, AWorseReplayReplacesTheScoreAndLocksNothing) {
    FixtureLevel game(1, gorillaBehindStars(0));
    // A better earlier score and further progress are set up first: the new 3000 must replace the
    // 9000, while the 7 must not fall back to 2.
    game.state.gameScores.setLevelScore(1, 9000);
    game.state.gameScores.setLevelsCleared(7);
    game.wait(400s);
    win(game);
    EXPECT_EQ(game.saved().levelScore(1), 3000) << "the time score stops at nothing";
    EXPECT_EQ(game.saved().levelsCleared(), 7);
}

TEST(Winning, OnlyTheThrownCoconutWakesHimWhereTheLevelSaysSo) {
    // The loose crate falls on the gorilla from above in both levels; only the level number
    // differs.
    const Pieces pieces{gorilla(kGorilla), {"crate", "dynamic", {315, 60}}};
    FixtureLevel usual(22, pieces);
    usual.wait(2s);
    EXPECT_TRUE(usual.state.isGorillaHit);

    FixtureLevel choosy(23, pieces);
    choosy.wait(2s);
    EXPECT_FALSE(choosy.state.isGorillaHit);
    // The crate's strike has not spoilt the level: a thrown coconut still wins it.
    win(choosy);
}

TEST(Winning, ThePopUpLeadsOnAndOnlyOnceItIsReady) {
    const struct {
        int level;
        Vec2 button;
        const char* scene;
    } cases[] = {{1, kNextLevel, "start-2"},
                 {30, kNextLevel, "start-1"},
                 {1, {240, 285}, "start-1"},
                 {1, kChooseLevel, "selectlevel"}};
    for (const auto& [level, button, scene] : cases) {
        FixtureLevel game(level, gorillaBehindStars(0));
        win(game);
        for (const Vec2 hudButton : {kRestart, kMenu}) {
            game.tap(hudButton);
            game.wait(1s);
            EXPECT_EQ(game.scene(), zumbar::levelSceneName(level)) << "the HUD no longer leads away";
        }
        // With the two seconds above, this ends just short of four: two until the pop-up opens and
        // two more until its buttons respond. The first tap must therefore do nothing.
        game.wait(1900ms);
        game.tap(button);
        EXPECT_EQ(game.popUp(), "ingamemenu");
        EXPECT_TRUE(game.app.gWS.pAssetLoader.mainChunk().spriteSheet);
        game.wait(100ms);
        game.tap(button);
        game.settle();
        EXPECT_EQ(game.scene(), scene);
        // The sprite sheet stays loaded on the way to another level and is released only on the
        // way to the level selection.
        EXPECT_EQ(game.app.gWS.pAssetLoader.mainChunk().spriteSheet == nullptr, button == kChooseLevel);
    }
}

TEST(Sweets, AreKnownByPrefixExceptInTheFirstLevel) {
    // Values of 1, 10, 100 and 1000 make the sum show which sweets were taken: 1111 means each of
    // them exactly once.
    const Pieces pieces{{"crate", "dynamic", {200, 20}},
                        sweet("coin2", {200, 100}, 1),
                        sweet("banana", {200, 130}, 10),
                        sweet("starfish", {200, 160}, 100),
                        sweet("diamond", {200, 190}, 1000)};
    FixtureLevel first(1, pieces);
    first.wait(3s);
    EXPECT_EQ(first.state.scoreOfSweets, 0) << "the crate lands on the coin, which is no sweet here";

    FixtureLevel later(2, pieces);
    later.wait(3s);
    EXPECT_EQ(later.state.scoreOfSweets, 1111);
    // The starfish counts as a star, because its name begins with that word.
    EXPECT_EQ(later.state.scores.totalStarConsumed, 1);
    EXPECT_THAT(later.texts(), Contains("1111"));
    EXPECT_FALSE(later.object("banana") || later.shows("bananaOnBonus") || later.shows("starBurst"));
}

TEST(Sweets, BobAboutTheirPlace) {
    FixtureLevel game(2, {sweet("coin", {200, 100}, 10)});
    const auto sprites = game.all<engine::Sprite>();
    const auto coin =
        *std::ranges::find(sprites, "coinOnBonus", [](const auto& sprite) { return sprite->name; });
    // y grows downwards, so the highest point is the smallest value; both start from the place
    // where the sweet was put.
    float highest = 100;
    float lowest = 100;
    for (Duration time = 0ms; time < 6s; time += engine::kFrameTime, game.step()) {
        EXPECT_EQ(coin->x(), 200);
        highest = std::min(highest, coin->y());
        lowest = std::max(lowest, coin->y());
    }
    // The whole swing from top to bottom must be more than 5 units and at most 10.
    EXPECT_THAT(lowest - highest, testing::AllOf(testing::Gt(5), testing::Le(10)));
}

} // namespace
} // namespace test
