/*
 * Launches the game repeatedly on one documents directory and checks when it asks for a rating and
 * what count it leaves in crossRate.txt. Each launch replaces the game object, so only the
 * directory carries state from one launch to the next.
 */
#include "support/front_end.hpp"

namespace test {
namespace {

/// One installation, launched again and again.
struct Rating : testing::Test {
    TestGame& launch(const char* platformName = "iPhone OS") {
        zumbar::GameOptions options = optionsOn(platformName);
        options.engine.documents = documents.path();
        game.emplace(std::move(options)).wait(1s);
        return *game;
    }
    bool launchAsks() { return launch().engine.alerts.current() != nullptr; }
    std::optional<std::string> count() const { return game->engine.files.readDocument("crossRate.txt"); }

    // Declared before the game, so that the directory is destroyed after the game that uses it.
    playtest::TemporaryDirectory documents;
    std::optional<TestGame> game;
};

TEST_F(Rating, EveryFifthLaunchAsksAndOnlyRateOpensTheStore) {
    for (int launches = 1; launches <= 11; ++launches) {
        ASSERT_EQ(launchAsks(), launches % 5 == 0) << launches;
        if (launches % 5 == 0)
            game->tapText(launches == 5 ? "Not Now" : "Rate");
        EXPECT_EQ(count(), std::to_string(launches));
        // Each launch starts with an empty list of opened addresses, so the link counts once at
        // launch 10 and not again at 11.
        EXPECT_EQ(std::ranges::count(game->opened, game->app.settings.ratingLink), launches == 10);
    }
}

TEST_F(Rating, CountsOnFromWhatTheFileHolds) {
    struct Case {
        const char* before;
        bool asks;
        const char* after;
    };
    // A prompt that is left unanswered saves nothing.
    for (const Case& file : {Case{"4", true, "4"}, Case{"-1", false, "-1"}, Case{"many", false, "1"},
                             Case{"7\n", false, "8"}, Case{"1e300", false, "1000000001"}}) {
        // This launch only provides a game to write the file with; the next one reads it. "4"
        // makes a fifth launch and asks, while "1e300" is cut to 1000000000 before one is added.
        launch().engine.files.writeDocument("crossRate.txt", file.before);
        EXPECT_EQ(launchAsks(), file.asks) << file.before;
        EXPECT_EQ(count(), file.after);
    }
}

TEST_F(Rating, OtherPlatformsDoNotCount) {
    launch("Mac OS X");
    EXPECT_EQ(count(), std::nullopt);
}

} // namespace
} // namespace test
