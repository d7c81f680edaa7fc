/*
 * Checks what the game does with its settings and with outside services: the game network sign-in,
 * the leaderboard, the network probe and the logger. Each test changes one setting or option
 * before the game is built, because start-up already acts on them. A loopback server, or an
 * address that refuses connections, stands in for the network, and alerts and printed lines show
 * the outcome.
 */
#include "frame/httplogger.hpp"
#include "play/scores.hpp"
#include "support/loopback_server.hpp"
#include "support/test_game.hpp"

namespace test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using zumbar::Settings;

// The pointer to member lets one helper replace any of the text settings while the others keep
// their defaults.
zumbar::GameOptions optionsWith(std::string Settings::*setting, std::string value) {
    zumbar::GameOptions options = playtest::defaultOptions();
    options.settings.*setting = std::move(value);
    return options;
}

TEST(StartUp, SignsInWithoutAnAlertAndLetsNoKeyOut) {
    TestGame game;
    game.settle();
    const Settings& settings = game.app.settings;
    EXPECT_FALSE(game.engine.alerts.current());
    // FieldsAre compares the members in the order of their declaration, so reordering the
    // account's fields breaks this.
    EXPECT_THAT(game.engine.gameNetwork->account().value(),
                FieldsAre("openfeint", settings.productKey, settings.productSecret, "Snarvy Zumbar",
                          settings.applicationId));
    // An empty key would make this check meaningless, so the defaults have to be filled in.
    for (const std::string& key : {settings.analyticsKey, settings.productKey, settings.productSecret})
        EXPECT_EQ(game.printed(key), 0);
}

TEST(StartUp, GoesOnBeneathAnAlertWhenAKeyIsMissing) {
    for (const auto& [missing, button] :
         {std::pair(&Settings::productKey, "Learn More"), std::pair(&Settings::productSecret, "Ok")}) {
        TestGame game(optionsWith(missing, ""));
        game.settle();
        EXPECT_EQ(game.scene(), "index");
        ASSERT_TRUE(game.engine.alerts.current());
        EXPECT_EQ(game.engine.alerts.current()->title, "OpenFeint Init Failed");
        EXPECT_FALSE(game.engine.gameNetwork->account());

        game.tapText(button);
        // The first button opens the developer page once, the second opens nothing, so the
        // expected list has one entry or none.
        EXPECT_EQ(game.opened,
                  std::vector(missing == &Settings::productKey ? 1 : 0, game.app.settings.developerPage));
    }
}

TEST(StartUp, GoesOnWithoutAGameNetwork) {
    zumbar::GameOptions options = playtest::defaultOptions();
    options.engine.hasGameNetwork = false;
    TestGame game(std::move(options));
    // The alert is up as soon as the game is built, before any step.
    ASSERT_TRUE(game.engine.alerts.current());
    EXPECT_THAT(*game.engine.alerts.current(),
                FieldsAre("gameNetwork", "Library not found!", ElementsAre("OK"), testing::_));

    game.open("template");
    // Without a network the score must still be stored locally, and 300 is what the template scene
    // yields.
    zumbar::Scores(game.app).updateScores();
    EXPECT_EQ(game.app.gameState.gameScores.levelScore(1), 300);
}

TEST(Leaderboard, GetsTheTotalOfAllLevelsAtEverySave) {
    TestGame game(optionsWith(&Settings::leaderboardId, "4711"));
    game.open("template");
    game.app.gameState.gameScores.setLevelScore(9, 5000);
    zumbar::Scores(game.app).updateScores();
    // The total covers every level: 5000 set for level 9 plus the 300 just recorded for level 1.
    EXPECT_THAT(game.engine.gameNetwork->highScores(), ElementsAre(FieldsAre("4711", 5300, "5300")));
}

TEST(CheckNetwork, AlertsOnlyWhenNothingAnswers) {
    // Declared before the game that probes it, so it is still listening when the check runs.
    const LoopbackServer server;
    TestGame online(optionsWith(&Settings::probeAddress, server.address()));
    EXPECT_TRUE(online.app.util.checkNetwork());
    EXPECT_FALSE(online.engine.alerts.current());

    TestGame offline(optionsWith(&Settings::probeAddress, LoopbackServer::refusingAddress()));
    EXPECT_FALSE(offline.app.util.checkNetwork());
    ASSERT_TRUE(offline.engine.alerts.current());
    EXPECT_THAT(offline.engine.alerts.current()->buttons, ElementsAre("Exit"));
}

TEST(HttpLogger, PostsTheMessageAndPrintsWhatComesOfIt) {
    LoopbackServer server;
    // Echoes the body, so the printed response shows exactly what was posted.
    server.handle("/vantx/logger", [](const auto& request, auto& response) { response.body = request.body; });
    for (const auto& [address, line] : {std::pair(server.address(), "RESPONSE: msg=a b&c"),
                                        std::pair(LoopbackServer::refusingAddress(), "Network error!")}) {
        TestGame game(optionsWith(&Settings::loggerServer, address));
        zumbar::HttpLogger(game.app).log("a b&c");
        // The answer arrives later than the call to log, so the lines are complete only after
        // this.
        game.finishRequests();
        EXPECT_THAT(game.lines, ElementsAre(line));
    }
}

} // namespace
} // namespace test
