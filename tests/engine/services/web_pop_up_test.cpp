/*
 * Shows small web pages from a local server in the pop-up and reads the result back as the texts
 * on the screen. The fixture's show opens an address and notes every address the pop-up asks
 * about; showPage also serves the page and waits until it is loaded. Links are followed by tapping
 * their text, so layout, touch and loading are tested together.
 */
#include "support/loopback_server.hpp"
#include "support/test_game.hpp"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr engine::Rect kArea{100, 10, 370, 300};

std::string repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}

class WebPopUp : public testing::Test {
protected:
    WebPopUp() { game.open("template"); }

    void show(const std::string& address) {
        // The pop-up asks this before each load, redirects included. Refusing "market:" addresses
        // leads to a closed pop-up, as the test of the addresses shows.
        popUp.show(kArea, address, [this](const std::string& next) {
            heard.push_back(next);
            return !next.starts_with("market:");
        });
    }

    void showPage(const std::string& html) {
        server.serve("/games/list", html);
        show(server.address("/games/list"));
        game.finishRequests();
    }

    LoopbackServer server;
    TestGame game;
    engine::WebPopUp& popUp = game.engine.webPopUp;
    std::vector<std::string> heard;
};

TEST_F(WebPopUp, ShowsThePagesTextWithinItsArea) {
    // Title and script leave no text, the line break inside "Fish & chips" becomes a single blank,
    // bold text stays on its line and a picture is replaced by its alt text.
    showPage("<title>no</title><h1>Games</h1><script>no()</script><p>Fish\n &amp; <b>chips</b><br>"
             "<a href=x><img alt=Cover></a>");
    EXPECT_THAT(game.texts(), ElementsAre("Games", "Fish & chips", "Cover"));

    showPage(repeated("some words <a href=x>and a link</a> ", 12));
    for (const auto& line : game.all<engine::SystemText>())
        EXPECT_LT(line->bounds().right(), kArea.right()) << line->text();
}

TEST_F(WebPopUp, HandsOverEveryAddressBeforeItIsLoaded) {
    server.redirect("/games/next", "/second");
    server.serve("/second", "<a href='/buy'>Buy</a>");
    server.redirect("/buy", "market://details?id=a.b");
    // "next" is relative to the page's own directory and becomes "/games/next", while "/buy" on
    // the second page starts from the root.
    showPage("<a href='next'>Next</a>");
    game.tapText("Next");
    game.finishRequests();
    game.tapText("Buy");
    game.finishRequests();

    EXPECT_THAT(heard,
                ElementsAre(server.address("/games/list"), server.address("/games/next"),
                            server.address("/second"), server.address("/buy"), "market://details?id=a.b"));
    EXPECT_FALSE(popUp.isOpen());
    EXPECT_TRUE(game.texts().empty());
}

TEST_F(WebPopUp, ScrollsToTheEndAndNoFurtherWithoutFollowingLinks) {
    showPage("<a href=x>Top</a>" + repeated("<p>Line", 40) + "<p>End");
    EXPECT_THAT(game.texts(), Not(Contains("End")));
    const Vec2 link = game.all<engine::SystemText>().front()->position();
    // The page is already at its top, so pulling it down must not move it. The drag starts on the
    // link, and heard still holds just the first address because a drag is not a tap.
    game.drag(link, link + Vec2{0, 200});
    EXPECT_EQ(heard.size(), 1);
    EXPECT_THAT(game.texts(), Contains("Top"));

    // Ten drags of 250 ask for 2500 in all, more than the page has. "End" would have left the area
    // too if scrolling went on past the last line.
    for (int i = 0; i < 10; ++i)
        game.drag({300, 280}, {300, 30});
    EXPECT_THAT(game.texts(), testing::AllOf(Contains("End"), Not(Contains("Top"))));
}

TEST_F(WebPopUp, SaysSoWhenAPageCannotBeLoaded) {
    server.redirect("/loop", "/loop");
    server.redirect("/local", "file:///etc/passwd");
    for (const std::string& address :
         {std::string(), LoopbackServer::refusingAddress(), server.address("/missing"),
          server.address("/loop"), server.address("/local")}) {
        show(address);
        game.finishRequests();
        EXPECT_THAT(game.texts(), ElementsAre("This page could not be loaded.")) << address;
    }
}

TEST_F(WebPopUp, SurvivesHostilePages) {
    // Nesting this deep would exhaust the stack of a reader that calls itself for each tag, and
    // the long word offers no place to break. The \xff and \xc3 bytes are not valid UTF-8 here,
    // and the last page leaves its tags open.
    for (const std::string& html :
         {std::string(), repeated("<div><b>", 100'000), repeated("w", 900'000), repeated("\xff\xc3 ", 20'000),
          std::string(100, '\0'), std::string("<table><SVG><title><![CDATA[a]]>x")}) {
        showPage(html);
        game.draw();
        // Whatever the page turned into, loading must have come to an end.
        EXPECT_THAT(game.texts(), Not(Contains("Loading...")));
    }
}

TEST_F(WebPopUp, ClosesWithItsSceneAndIgnoresALateAnswer) {
    server.redirect("/late", "/further");
    server.hold();
    show(server.address("/late"));
    game.open("template");
    EXPECT_FALSE(popUp.isOpen());

    server.release();
    game.finishRequests();
    // The redirect arrived after the pop-up had closed, so its target was not put to the handler.
    EXPECT_EQ(heard.size(), 1);
    EXPECT_TRUE(game.texts().empty());
}

} // namespace
} // namespace test
