/*
 * Drives the news banner of the front end against a loopback server that hands out a list of
 * entries and their picture. A test publishes a list, launches the game or revisits the menu, and
 * then looks at the overlay layer, the stored documents, the printed text and the opened
 * addresses. launch() makes a new front end, while revisitMenu() keeps the old one with its stored
 * list and earlier banners.
 */
#include "support/front_end.hpp"

#include "engine/json.hpp"
#include "support/loopback_server.hpp"

#include <set>

namespace test {
namespace {

using engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kOnBanner{240, 300};
constexpr Vec2 kCloseButton{465, 300};

struct Banner : testing::Test {
    Banner() { server.serve("/picture", picture, "image/png"); }

    // A sound entry with the links of both stores, so that the same list serves every platform.
    Json entry(const std::string& text) const {
        return {{"itunesurl", "https://store.test/pip"},
                {"androidmarketurl", "market://pip"},
                {"imageurl", server.address("/picture")},
                {"promotiontext", text}};
    }
    // Alters one field of a sound entry, so that a different outcome can be put down to that
    // field.
    Json entryWith(const char* key, const Json& value) const {
        Json changed = entry("News");
        changed[key] = value;
        return changed;
    }
    void publish(const std::string& list) { server.serve("/admin/moregames", list, "application/json"); }
    void publishOne(const Json& only) { publish(Json::array({only}).dump()); }

    /// A fresh installation at its main menu, with any banner in place.
    void launch(const char* platformName = "iPhone OS") {
        game.emplace(optionsOn(platformName, server.address()));
        awaitNews();
    }
    void revisitMenu() {
        game->open("index");
        awaitNews();
    }
    // The requests must finish first, because the slide begins only when the banner has arrived.
    // It starts at a y of 170 and has reached 0 after these 1500 ms, where taps are aimed.
    void awaitNews() {
        game->finishRequests();
        game->wait(1500ms);
    }
    const std::vector<Handle<engine::DisplayObject>>& banners() const {
        return game->engine.stage.overlayLayer->children();
    }
    std::optional<std::string> document(std::string_view name) const {
        return game->engine.files.readDocument(name);
    }

    /// Any picture will do; this one is 98 by 43.
    const std::string picture = engine::readFile(playtest::defaultOptions().engine.resources /
                                                 "commons/assets/images/backgrounds/start_game.png")
                                    .value();
    LoopbackServer server;
    // Declared after the server, so the front end is gone before the server that it talks to.
    std::optional<FrontEnd> game;
};

TEST_F(Banner, ComesForANewListAndNotForTheSameOneAgain) {
    // The blank in front and the newline at the end show that the answer is stored byte for byte,
    // not parsed and written out again.
    const std::string list = " [" + entry("First").dump() + "]\n";
    publish(list);
    launch();
    EXPECT_THAT(server.requests(), ElementsAre("/admin/moregames?pubPlatform=amazon", "/picture"));
    EXPECT_THAT(game->texts(), ElementsAre("First"));
    EXPECT_EQ(document("crossSale.txt"), list);
    EXPECT_EQ(document("banner.jpg"), picture);

    // The list equals the stored one, so this visit adds no banner: the texts at the end hold
    // "First" just once.
    revisitMenu();
    EXPECT_THAT(game->events(), ElementsAre("News Served"));

    publishOne(entry("Second"));
    revisitMenu();
    EXPECT_THAT(game->texts(), ElementsAre("First", "Second"));
}

TEST_F(Banner, LeadsToThePlatformsOwnStore) {
    publishOne(entry("News"));
    const std::pair<const char*, std::vector<std::string>> cases[]{
        {"iPhone OS", {"https://store.test/pip"}},
        {"Mac OS X", {"https://store.test/pip"}},
        {"Android", {"market://pip"}},
        {"Linux", {}},
    };
    for (const auto& [platform, opened] : cases) {
        launch(platform);
        game->tap(kOnBanner);
        EXPECT_EQ(game->opened, opened) << platform;
        // A banner is expected only where there is a store to open, so the number of addresses, 1
        // or 0, is also the number of banners. Even without a banner, as on Linux, the list is
        // stored.
        EXPECT_EQ(banners().size(), opened.size()) << platform;
        EXPECT_TRUE(document("crossSale.txt")) << platform;
    }
}

TEST_F(Banner, CutsItsLinkAndOpensOnlyWebAndStoreAddresses) {
    // The first link ends at its first blank, while the second keeps its blank and ends at the
    // line break. The last two still show a banner, but a tap on it opens nothing.
    const std::pair<const char*, std::vector<std::string>> cases[]{
        {"https://store.test/a b c", {"https://store.test/a"}},
        {"https://store.test/a b\r\nc", {"https://store.test/a b"}},
        {"file:///etc/passwd", {}},
        {"--help;reboot", {}},
    };
    for (const auto& [link, opened] : cases) {
        publishOne(entryWith("itunesurl", link));
        launch();
        ASSERT_EQ(banners().size(), 1) << link;
        game->tap(kOnBanner);
        EXPECT_EQ(game->opened, opened) << link;
    }
}

TEST_F(Banner, ChoosesAmongAllSoundEntriesAndSkipsTheRest) {
    // Only "One" and "Two" are sound. The rest are not objects, have a field that is empty or of
    // the wrong type, or carry a text of 5000 characters.
    const Json list{7,
                    nullptr,
                    "text",
                    Json::array({1}),
                    entry("One"),
                    entryWith("itunesurl", ""),
                    entryWith("itunesurl", 5),
                    entryWith("imageurl", Json::object()),
                    entryWith("promotiontext", true),
                    entry(std::string(5000, 'x')),
                    entry("Two")};
    launch();
    for (std::size_t visit = 0; visit < 12; ++visit) {
        // One more blank on each visit makes the answer differ from the stored one without
        // changing its entries, so every visit brings a banner.
        publish(list.dump() + std::string(visit, ' '));
        revisitMenu();
    }
    const std::vector<std::string> texts = game->texts();
    EXPECT_EQ(texts.size(), 12);
    // If both entries are equally likely on each visit, one of them stays away in all 12 with a
    // chance of 2 in 4096.
    EXPECT_THAT(std::set(texts.begin(), texts.end()), ElementsAre("One", "Two"));
}

TEST_F(Banner, AnAnswerThatIsNoListIsRememberedAndShowsNothing) {
    const Json wrapped{{"entry", entry("News")}};
    // In turn: text that is neither JSON nor valid UTF-8, a list without entries, an object around
    // an entry, and lists nested 100,000 deep, which could exhaust the stack of a parser that
    // recurses without a limit.
    for (const std::string& answer : {std::string("<html>\xff"), std::string("[]"), wrapped.dump(),
                                      std::string(100'000, '[') + std::string(100'000, ']')}) {
        publish(answer);
        launch();
        EXPECT_THAT(banners(), IsEmpty());
        EXPECT_TRUE(document("crossSale.txt") == answer);
    }
}

TEST_F(Banner, NoServerARefusalAndAnEndlessAnswerAllCountAsOffline) {
    // The 4 MiB of blanks leave the list valid, so its length is the only reason to give up on it.
    // They matter for the last address alone, as the first two never deliver an answer.
    publish(Json::array({entry("News")}).dump() + std::string(4 << 20, ' '));
    for (const std::string& address : {std::string(), LoopbackServer::refusingAddress(), server.address()}) {
        game.emplace(optionsOn("Android", address));
        awaitNews();
        EXPECT_EQ(game->printed("Offline..."), 1) << address;
        EXPECT_FALSE(document("crossSale.txt")) << address;
    }
}

TEST_F(Banner, APictureThatIsMissingBrokenHugeOrNotOnTheWebIsADownloadError) {
    const std::string onDisk =
        "file://" + (playtest::defaultOptions().engine.resources / "icon.png").string();
    // The first 60 bytes take in the PNG signature and header but not the whole picture.
    server.serve("/broken", picture.substr(0, 60));
    // A PNG keeps its width and height as four-byte numbers from offset 16 on. Both become 0x7fff,
    // or 32767, so a small file claims over a billion pixels. The length of 8 is given because the
    // string contains zero bytes.
    server.serve("/huge", std::string(picture).replace(16, 8, std::string("\0\0\x7f\xff\0\0\x7f\xff", 8)));
    server.redirect("/to-disk", onDisk);
    // The file address is tried both behind a redirect and directly, as a check of the first
    // address alone would let the redirect through.
    for (const std::string& address : {server.address("/missing"), server.address("/broken"),
                                       server.address("/huge"), server.address("/to-disk"), onDisk}) {
        publishOne(entryWith("imageurl", address));
        launch();
        EXPECT_EQ(game->printed("Network error - download failed"), 1) << address;
        EXPECT_THAT(banners(), IsEmpty()) << address;
        EXPECT_THAT(game->events(), IsEmpty()) << address;
    }
}

TEST_F(Banner, ALateAnswerSlidesInOverWhateverScreenIsShown) {
    publishOne(entry("Late\n\nnews"));
    // Holding the answer back until another screen is open makes the banner arrive away from the
    // menu.
    server.hold();
    game.emplace(optionsOn("Android", server.address()));
    game->open("template");
    server.release();
    game->finishRequests();

    ASSERT_EQ(banners().size(), 1);
    EXPECT_EQ(banners()[0]->y(), 170);
    game->wait(1500ms);
    EXPECT_EQ(banners()[0]->y(), 0);

    const auto lines = game->all<engine::SystemText>();
    ASSERT_THAT(game->texts(), ElementsAre("Late", "news"));
    EXPECT_FLOAT_EQ(lines[1]->y() - lines[0]->y(), 16.5F);
    // The top of the first line and the bottom of the second are equal and opposite, so the two
    // lines together are centred on zero. The empty line between them in the text takes up no
    // room.
    EXPECT_NEAR(lines[0]->bounds().y, -lines[1]->bounds().bottom(), 0.01);
}

TEST_F(Banner, OnceOneIsClosedNoneLeadsToTheStore) {
    launch();
    for (const Json& text : {Json("First"), Json()}) {
        publishOne(entryWith("promotiontext", text));
        revisitMenu();
        ASSERT_EQ(banners().size(), 1);
        // The first banner is tapped only after its close button. The second, whose text is null,
        // is also tapped while fully open, and must still open nothing because one was closed
        // before it.
        if (text.is_null())
            game->tap(kOnBanner);
        game->tap(kCloseButton);
        game->tap(kOnBanner);
        game->wait(1500ms);
        EXPECT_THAT(banners(), IsEmpty());
    }
    EXPECT_THAT(game->opened, IsEmpty());
}

} // namespace
} // namespace test
