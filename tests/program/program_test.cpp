/*
 * Runs the built game as a separate process on a virtual X screen and judges it from outside: by
 * the pixels of its window, its exit status, its printed text and the save file under a temporary
 * home. Each test builds its command line with command(). Where a window is expected,
 * drawsAPicture() has to come before the other calls on the screen, because it finds the window
 * that captures and mouse actions refer to.
 */
#include "support/solutions.hpp"
#include "virtual_screen.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <set>
#include <thread>

namespace test {
namespace {
namespace fs = std::filesystem;

using namespace std::chrono_literals;
using Words = std::vector<std::string>;

class Program : public testing::Test {
protected:
    // With env -i the game sees just the variables listed here and nothing of the tester's own
    // session. env then replaces itself with the game, so signals and the exit status pass
    // directly between the game and the test.
    Words command(const std::string& display, const Words& arguments = {},
                  const fs::path& program = ZUMBAR_PROGRAM) const {
        // Graphics drivers leak, which is no fault of the game's.
        Words words{"env",
                    "-i",
                    "ASAN_OPTIONS=detect_leaks=0",
                    "SDL_AUDIODRIVER=dummy",
                    "HOME=" + home.path().string(),
                    "DISPLAY=" + display,
                    program};
        words.insert(words.end(), arguments.begin(), arguments.end());
        return words;
    }

    // More than 500 different pixel values tell a drawn scene from a blank window. The capture is
    // repeated because a window can be shown before its first picture is drawn, and a failed
    // capture has no pixels and simply counts as not yet.
    bool drawsAPicture() {
        return screen.findWindow("Dorvel Kambu") && eventually([this] {
                   const std::vector<std::uint32_t> pixels = screen.capture().pixels;
                   return std::set(pixels.begin(), pixels.end()).size() > 500;
               });
    }

    /// From one pixel of the window to another.
    void dragMouse(const std::vector<float>& ends) const {
        const auto at = [&ends](std::size_t i) { return std::to_string(std::lround(ends.at(i))); };
        // The button stays down between the two xdotool runs, which makes the second move a drag.
        // Equal ends make a plain click.
        screen.act({"mousemove", "--window", "WINDOW", at(0), at(1), "mousedown", "1"});
        screen.act({"mousemove", "--window", "WINDOW", at(2), at(3), "mouseup", "1"});
    }

    // Both outlive a test's game, which is local to the test body and so has ended before the
    // fixture is torn down.
    playtest::TemporaryDirectory home;
    VirtualScreen screen;
};

TEST_F(Program, DrawsAndEndsCleanlyOnSigterm) {
    Process game(command(screen.name()));
    ASSERT_TRUE(drawsAPicture()) << game.errors();
    EXPECT_THAT(screen.capture().size, testing::FieldsAre(960, 640));
    game.terminate();
    // wait() returns nothing if the signal itself ended the game, so a 0 means that the game
    // caught SIGTERM and left by itself.
    EXPECT_EQ(game.wait(), 0) << game.errors();
}

TEST_F(Program, FollowsTheMouseAfterAResizeAndEndsCleanlyOnClose) {
    Process game(command(screen.name(), {"--window", "600x400"}));
    ASSERT_TRUE(drawsAPicture()) << game.errors();
    EXPECT_THAT(screen.capture().size, testing::FieldsAre(600, 400));
    screen.act({"windowsize", "WINDOW", "480", "320"});

    // The main menu's play button leads to the level select, which writes the save file.
    EXPECT_TRUE(eventually([this] {
        // The click is repeated until the file exists, as one sent before the game has taken in
        // its new size may miss the button.
        screen.act({"mousemove", "--window", "WINDOW", "405", "120", "click", "1"});
        return fs::exists(home.path() / ".local/share/zumbar/scores.json");
    }));
    screen.closeWindow();
    EXPECT_EQ(game.wait(), 0) << game.errors();
}

TEST_F(Program, IsWonWithTheMouseEvenWithoutASoundDevice) {
    Words words = command(screen.name(), {"--scene", "start-1", "--window", "480x320"});
    // The first string must match the word in command() exactly, or the dummy driver stays in use
    // unnoticed.
    std::ranges::replace(words, std::string("SDL_AUDIODRIVER=dummy"), std::string("SDL_AUDIODRIVER=none"));
    Process game(words);
    ASSERT_TRUE(drawsAPicture()) << game.errors();
    const auto isCleared = [this] {
        const auto text = engine::readFile(home.path() / ".local/share/zumbar/scores.json");
        // The stored count is one ahead of the levels won, so 2 means that level 1 is won. A
        // missing save file makes value() throw and fails the test.
        return zumbar::SaveRecord::parse(text.value()).value().levelsCleared() == 2;
    };

    // A busy machine slows the game down, so each new attempt leaves it more time.
    for (int patience = 1; patience <= 4 && !isCleared(); ++patience) {
        if (patience > 1)
            dragMouse({70, 20, 70, 20}); // Restart.
        // On the second attempt the game gets 5 s to settle, and a wait step of 1000 lasts 2 *
        // 1000 * 1.2 ms = 2.4 s.
        std::this_thread::sleep_for(patience * 2500ms);
        for (const playtest::Command& step : solutionOf(1)) {
            if (step.verb == "wait")
                std::this_thread::sleep_for(patience * step.numbers.front() * 1.2ms);
            else if (step.verb == "drag")
                dragMouse(step.numbers);
        }
    }
    EXPECT_TRUE(isCleared());
    game.terminate();
    EXPECT_EQ(game.wait(), 0) << game.errors();
}

TEST_F(Program, FindsItsAssetsOnceInstalled) {
    const fs::path prefix = home.path() / "games";
    Process install({ZUMBAR_CMAKE, "--install", fs::path(ZUMBAR_PROGRAM).parent_path(), "--prefix", prefix});
    // The game is started from the prefix, so the installation has to be complete before going on.
    ASSERT_EQ(install.wait(), 0) << install.errors();
    const Process game(command(screen.name(), {}, prefix / "bin/zumbar"));
    EXPECT_TRUE(drawsAPicture()) << game.errors();
}

TEST_F(Program, SaysInOneLineWhyItCannotStart) {
    constexpr int kBadUsage = 2;
    // Status 2 goes with arguments that the game rejects, and 1 with surroundings that it cannot
    // work in: no resource directory or no display.
    const std::tuple<Words, std::string, int> cases[]{
        {command(screen.name(), {"--fullscreen"}), "--fullscreen", kBadUsage},
        {command(screen.name(), {"--window", "960"}), "--window", kBadUsage},
        {command(screen.name(), {"--window", "0x0"}), "--window", kBadUsage},
        {command(screen.name(), {"--scene", "attic"}), "attic", kBadUsage},
        {command(screen.name(), {"--scene", "sceneLoad"}), "sceneLoad", kBadUsage},
        {command(screen.name(), {"--scene", "gamelosemenu"}), "gamelosemenu", kBadUsage},
        {command(screen.name(), {"--resources", "nowhere"}), "resource directory", 1},
        {command(""), "display", 1},
        {command(":9876"), "display", 1},
    };
    for (const auto& [words, reason, status] : cases) {
        Process game(words);
        EXPECT_EQ(game.wait(), status) << reason;
        // MatchesRegex has to match the whole text, and the parts around the reason admit no line
        // break, so a second line of errors fails the test.
        EXPECT_THAT(game.errors(), testing::MatchesRegex("zumbar: [^\n]*" + reason + "[^\n]*\n"));
    }
}

TEST_F(Program, TellsItsVersionAndOptionsWithoutADisplay) {
    for (const auto& [option, text] :
         {std::pair("--version", "Dorvel Kambu 1.0"), std::pair("--help", "--scene")}) {
        // An empty DISPLAY ends a normal start with status 1, so a 0 shows that these options are
        // answered before a display is needed.
        Process game(command("", {option}));
        EXPECT_EQ(game.wait(), 0);
        EXPECT_THAT(game.output(), testing::HasSubstr(text));
    }
}

} // namespace
} // namespace test
