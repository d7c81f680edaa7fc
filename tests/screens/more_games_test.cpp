/*
 * Presses the main menu's button for more games against a local web server, and checks what the
 * pop-up shows, which events are counted and which addresses leave the game. The fixture serves a
 * page with four links; its tests open that page, follow links by their text, then look at the
 * screen or at the addresses the game opened. The offline case builds its own game on an address
 * that refuses connections.
 */
#include "support/front_end.hpp"

#include "engine/button.hpp"
#include "support/loopback_server.hpp"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::size_t kMenuButtons = 7;

struct MoreGames : testing::Test {
    MoreGames() {
        server.serve("/server/more", R"(<p><a href="/second">Next</a></p>
                                        <p><a href="market://details?id=pip">Pip</a></p>
                                        <p><a href="/buy">Pop</a></p>
                                        <p><a href="file:///etc/passwd">Trap</a></p>)");
        server.serve("/second", "<p>Second</p>");
        server.redirect("/buy", "https://store.test/pop");
    }

    void openPage() {
        game.tap(kMoreGamesButton);
        game.finishRequests();
    }
    void follow(std::string_view link) {
        game.tapText(link);
        game.finishRequests();
    }
    std::size_t buttons() const { return game.all<engine::Button>().size(); }

    // Must stay above the game: members are built in this order, and the game's options need the
    // server's address.
    LoopbackServer server;
    FrontEnd game{optionsOn("Linux", server.address())};
};

TEST_F(MoreGames, ShowsTheServersPageAndItsLinksUntilBackIsPressed) {
    openPage();
    // The platform name "Linux" is reported as "amazon"; the key and the bundle id are those that
    // optionsOn sets.
    EXPECT_THAT(
        server.requests(),
        Contains("/server/more?format=json&app_key=0123456789ab&app_bundle_id=test.zumbar&platform=amazon"));
    EXPECT_THAT(game.events(), ElementsAre("More Games Clicked"));
    follow("Next");
    EXPECT_THAT(game.texts(), ElementsAre("Second"));
    // An open page adds one button to the menu's own.
    EXPECT_EQ(buttons(), kMenuButtons + 1);

    game.tap(kBackButton);
    EXPECT_THAT(game.texts(), IsEmpty());
    EXPECT_EQ(buttons(), kMenuButtons);
}

TEST_F(MoreGames, OnlyAStoreAddressLeavesTheGameWhetherLinkedOrRedirectedTo) {
    for (const char* link : {"Pip", "Pop"}) {
        openPage();
        follow(link);
        EXPECT_FALSE(game.engine.webPopUp.isOpen());
        EXPECT_EQ(buttons(), kMenuButtons);
    }
    openPage();
    follow("Trap");
    EXPECT_THAT(game.texts(), ElementsAre("This page could not be loaded."));
    // The list has grown over the whole test, so an opened file address would stand here as a
    // third entry.
    EXPECT_THAT(game.opened, ElementsAre("market://details?id=pip", "https://store.test/pop"));
}

TEST(MoreGamesOffline, ShowsAnAlertInsteadAndStillCountsTheClick) {
    FrontEnd game(optionsOn("Linux", LoopbackServer::refusingAddress()));
    game.tap(kMoreGamesButton);
    EXPECT_TRUE(game.engine.alerts.current());
    EXPECT_FALSE(game.engine.webPopUp.isOpen());
    EXPECT_THAT(game.events(), ElementsAre("More Games Clicked"));
}

} // namespace
} // namespace test
