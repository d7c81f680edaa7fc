/*
 * Sends requests from a test game to servers on this machine and checks what comes back, what is
 * refused and when the answer is reported. The Http fixture pairs a scripted server with a game;
 * its helpers start a request, let the game run until it is finished and hand the result to the
 * test. A second server with a self-signed certificate stands for a host that must be refused. The
 * last test does without servers and checks which addresses reach the browser.
 */
#include "support/loopback_server.hpp"
#include "support/test_game.hpp"

#include <openssl/x509.h>

namespace test {
namespace {

using engine::HttpRequest;
using engine::HttpResponse;
using testing::ElementsAre;

std::string fixture(const std::string& name) {
    return engine::readFile(ZUMBAR_TESTS_DIR "/engine/services/" + name).value();
}

/// An https server whose certificate nobody has vouched for.
class SelfSignedServer {
public:
    // Gives the certificate its key, an hour of validity and a name, then signs it and starts the
    // server on a free port. The port is bound before the thread starts, so it is known as soon as
    // the constructor returns.
    SelfSignedServer() {
        X509_set_pubkey(certificate_.get(), key_.get());
        X509_gmtime_adj(X509_getm_notBefore(certificate_.get()), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificate_.get()), 3600);
        X509_NAME* const name = X509_get_subject_name(certificate_.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer and subject are the same, and the signature below is made with the certificate's
        // own key; that is what makes it self-signed. Signing comes last because the signature
        // covers the fields set before it.
        X509_set_issuer_name(certificate_.get(), name);
        X509_sign(certificate_.get(), key_.get(), EVP_sha256());
        port = server_.emplace(certificate_.get(), key_.get()).bind_to_any_port("127.0.0.1");
        thread_ = std::jthread([this] { server_->listen_after_bind(); });
        // Once this loop ends the server is listening, so neither a request nor the destructor's
        // stop can come too early.
        while (!server_->is_running())
            std::this_thread::yield();
    }
    ~SelfSignedServer() { server_->stop(); }

    int port = 0;

private:
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> certificate_{X509_new(), X509_free};
    std::optional<httplib::SSLServer> server_;
    // Declared last so that it is destroyed, and thereby joined, before the server it runs. The
    // destructor's stop has ended the listening by then.
    std::jthread thread_;
};

class Http : public testing::Test {
protected:
    // Collects the answers in a list to prove that the callback runs exactly once and not before
    // send has returned. If none came, at(0) throws instead of returning an empty answer.
    HttpResponse fetch(HttpRequest request) {
        std::vector<HttpResponse> responses;
        http.send(std::move(request), [&](const HttpResponse& response) { responses.push_back(response); });
        EXPECT_TRUE(responses.empty()) << "the callback must not come from within the call";
        game.finishRequests();
        EXPECT_EQ(responses.size(), 1);
        return responses.at(0);
    }

    // Returns null when no picture was delivered. PNG bytes are served as image/jpeg too, so a PNG
    // that gets through shows that the content type does not decide.
    engine::PicturePtr download(const std::string& bytes) {
        server.serve("/picture", bytes, "image/jpeg");
        engine::PicturePtr picture;
        http.downloadPicture(server.address("/picture"), "kept", [&](const auto& got) { picture = got; });
        game.finishRequests();
        return picture;
    }

    LoopbackServer server;
    // Declared after the server, so the game and its requests end while the server is still there.
    TestGame game;
    engine::Http& http = game.engine.http;
};

TEST_F(Http, GetsPostsAndFollowsRedirects) {
    server.handle("/echo", [](const auto& request, auto& response) {
        response.set_content(request.method + ' ' + request.body, "text/plain");
    });
    // The target is relative and has to be resolved against "/old", which gives "/echo".
    server.redirect("/old", "echo?b=2&a=1");

    EXPECT_EQ(fetch({server.address("/old")}).body, "GET ");
    EXPECT_THAT(server.requests(), ElementsAre("/old", "/echo?b=2&a=1"));
    // A body turns the request into a POST; without one it is a GET.
    EXPECT_EQ(fetch({server.address("/echo"), "a b&c"}).body, "POST a b&c");

    const HttpResponse missing = fetch({server.address("/missing")});
    // An answer with a failure status is still an answer; isError is kept for requests that got
    // none they could use.
    EXPECT_FALSE(missing.isError);
    EXPECT_EQ(missing.status, 404);
}

TEST_F(Http, FailsOnWhatItMustNotOrCannotFetch) {
    const std::string localFile = "file://" + game.engine.files.resourcePath("shadowFont.fnt").string();
    const std::string withoutScheme = server.address("/page").substr(std::string_view("http://").size());
    server.serve("/page", "fine");
    server.redirect("/to-file", localFile);
    server.redirect("/loop", "/loop");
    const SelfSignedServer stranger;

    for (const std::string& address :
         {std::string(), localFile, withoutScheme, LoopbackServer::refusingAddress(),
          server.address("/to-file"), server.address("/loop"),
          "https://127.0.0.1:" + std::to_string(stranger.port)})
        EXPECT_TRUE(fetch({address}).isError) << address;
    // The address without its scheme names this page, so a request for it would mean that a scheme
    // had been filled in.
    EXPECT_THAT(server.requests(), testing::Not(testing::Contains("/page")));
}

TEST_F(Http, GivesUpOnAnAnswerThatIsTooLongOrTooSlow) {
    server.serve("/page", std::string(100'000, 'x'));
    // The limit itself is still allowed: 100,000 bytes pass with a limit of 100,000 and fail with
    // 99,999.
    EXPECT_FALSE(fetch({.address = server.address("/page"), .sizeLimit = 100'000}).isError);
    EXPECT_TRUE(fetch({.address = server.address("/page"), .sizeLimit = 99'999}).isError);

    server.hold();
    EXPECT_TRUE(fetch({.address = server.address("/page"), .timeLimit = 50ms}).isError);
}

TEST_F(Http, ReportsWithinAFrameAndBeforeItsTimers) {
    std::vector<std::string> order;
    engine::Scope scope(game.engine.scheduler);
    // Asked for before the request, yet expected after the answer: the order comes from the parts
    // of a frame, not from who came first.
    scope.after(0ms, [&] { order.emplace_back("timer"); });
    http.get("", [&](const HttpResponse&) { order.emplace_back("answer"); });
    game.step();
    EXPECT_THAT(order, ElementsAre("answer", "timer"));
}

TEST_F(Http, AGameCanEndWhileARequestIsUnderWay) {
    server.hold();
    TestGame other;
    other.engine.http.get(server.address("/"), [](const HttpResponse&) { ADD_FAILURE(); });
    // Polls until the server has seen the request, so that the game is destroyed with an answer
    // truly outstanding. The server holds that answer back, and the callback must not run even
    // then.
    while (server.requests().empty())
        other.engine.http.poll();
}

TEST_F(Http, TheProbeTakesAnyAnswerButDoesNotWaitForEver) {
    server.serve("/page", "a page");
    EXPECT_TRUE(engine::Http::probe(server.address("/page")));
    EXPECT_TRUE(engine::Http::probe(server.address("/missing")));
    EXPECT_FALSE(engine::Http::probe(LoopbackServer::refusingAddress()));
    EXPECT_FALSE(engine::Http::probe(""));
    server.hold();
    // The same page was answered above, so only the probe's own time limit can end this call.
    EXPECT_FALSE(engine::Http::probe(server.address("/page")));
}

TEST_F(Http, DownloadsJpegAndPngPictures) {
    for (const char* name : {"32x8.jpg", "32x8.png"}) {
        const engine::PicturePtr picture = download(fixture(name));
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(picture->size(), (engine::Size{32, 8}));
        EXPECT_EQ(game.engine.files.readDocument("kept"), fixture(name));
    }
}

TEST_F(Http, RefusesPicturesThatAreBrokenHugeOrOfAnotherKind) {
    // Besides the empty, cut-off and foreign data there are two pictures with one side of 2049 and
    // the other of 1, so the limit is on each side and not on the area.
    for (const std::string& bytes : {std::string(), std::string("<html>"), std::string("P5 1 1 255 x"),
                                     fixture("32x8.jpg").substr(0, 40), fixture("32x8.png").substr(0, 40),
                                     fixture("2049x1.jpg"), fixture("1x2049.png")})
        EXPECT_FALSE(download(bytes)) << bytes.size() << " bytes";
    EXPECT_FALSE(game.engine.files.readDocument("kept"));
}

TEST(Browser, OpensOnlyWebAndStoreAddresses) {
    TestGame game;
    const std::vector<std::string> allowed{"http://a.test/", "HTTPS://a.test/?q=$(x) y",
                                           "market://details?id=a", "itms-apps://a.test/1"};
    for (const std::string& address : allowed)
        game.engine.browser.open(address);
    for (const char* address : {"", "file:///etc/passwd", "javascript:x()", "--help", "a.test",
                                "httpx://a.test", " http://a.test", "http://a.test/\nx"})
        game.engine.browser.open(address);
    // The allowed addresses arrive unchanged and in order, capitals, blank and "$(x)" included.
    // Among the others, a leading blank, a line break or a longer scheme such as "httpx" is enough
    // for a refusal.
    EXPECT_EQ(game.opened, allowed);
}

} // namespace
} // namespace test
