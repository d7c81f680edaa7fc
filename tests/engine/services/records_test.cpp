/*
 * Checks what the game network and the analytics keep in their files: which entries stay when
 * there are too many, what survives a restart and what becomes of damaged content. Scores go in
 * through the network's general request call, as submit shows.
 */
#include "support/test_game.hpp"

namespace test {
namespace {

using engine::GameNetwork;
using engine::HighScore;
using testing::ElementsAre;

void submit(TestGame& game, int score) {
    game.engine.gameNetwork->request("setHighScore", {"7", score, std::to_string(score) + " points"});
}

TEST(GameNetwork, KeepsTheBestScoresOnceEachAndShowsThemAfterARestart) {
    const playtest::TemporaryDirectory documents;
    zumbar::GameOptions first = playtest::defaultOptions();
    zumbar::GameOptions second = playtest::defaultOptions();
    first.engine.documents = second.engine.documents = documents.path();
    {
        TestGame game(std::move(first));
        submit(game, 900);
        // These lower scores come after 900 and must not push it out, though more are sent than
        // are kept. Sending 900 again must not list it twice.
        for (int score = 1; score <= 30; ++score)
            submit(game, score);
        submit(game, 900);
    }
    TestGame game(std::move(second));
    game.open("template");
    GameNetwork& network = *game.engine.gameNetwork;
    EXPECT_EQ(network.highScores().size(), GameNetwork::kMostScores);

    network.showLeaderboards();
    // A second call while the board is open adds nothing to it.
    network.showLeaderboards();
    EXPECT_THAT(game.texts(), ElementsAre("Leaderboard", "Snarvy Zumbar", "1", "900 points", "2", "30 points",
                                          "3", "29 points", "4", "28 points", "5", "27 points", "Close"));
    game.tapText("Close");
    EXPECT_FALSE(network.isShowingLeaderboards());
    EXPECT_TRUE(game.texts().empty());
}

TEST(GameNetwork, StartsAfreshFromADamagedFile) {
    TestGame game;
    // From unreadable text to a list whose entries have a wrong type or lack fields: nothing of it
    // may turn up beside the new score.
    for (const char* damaged : {"", "[{", "5", R"({"score": 1})", R"([3, {"score": "x"}, {"score": 1}])"}) {
        game.engine.files.writeDocument(GameNetwork::kFile, damaged);
        submit(game, 12);
        EXPECT_THAT(game.engine.gameNetwork->highScores(), ElementsAre(HighScore{"7", 12, "12 points"}))
            << damaged;
    }
}

TEST(Analytics, DropsTheOldestEventsWholeWhenItsFileIsFull) {
    TestGame game;
    const std::string filler(1000, 'x');
    game.engine.analytics.logEvent("Oldest");
    game.engine.analytics.logEvent("Next");
    EXPECT_THAT(game.events(), ElementsAre("Oldest", "Next"));

    for (int i = 0; i < 20; ++i)
        game.engine.analytics.logEvent(filler);
    // Of the 22 events logged the last 16 remain, so "Oldest", "Next" and the first four fillers
    // are gone. Each one left is complete, so none was cut to make room.
    EXPECT_THAT(game.events(), testing::AllOf(testing::SizeIs(16), testing::Each(filler)));
    EXPECT_LE(game.engine.files.readDocument(engine::Analytics::kFile)->size(),
              engine::Analytics::kSizeLimit);
}

} // namespace
} // namespace test
