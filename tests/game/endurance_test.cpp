/*
 * Puts the game under long or hostile conditions: random touches, being killed in the middle of a
 * save, missing or cut-off files, and a documents directory that cannot exist. Apart from the kill
 * test, which forks real processes and sleeps in real time, these run on the game's simulated
 * clock. Each test then asks for a plain sign that the game still works, such as a won level or a
 * whole record.
 */
#include "playtest/monkey.hpp"
#include "support/solutions.hpp"
#include "support/test_game.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace test {
namespace {

TEST(Endurance, RandomTouchesBreakNoScreenAndNoLevel) {
    TestGame game;
    EXPECT_NO_THROW(playtest::runMonkey(game, 15min, 20s));
    EXPECT_GT(game.played("ballThrowSound.mp3"), 100) << "it should really have played";
}

TEST(Endurance, AGameKilledWhileItSavesLeavesTheOldRecordOrTheNew) {
    TestGame game;
    zumbar::SaveRecord& record = game.app.gameState.gameScores;
    const auto saveWithEveryLevelAt = [&](int score) {
        for (int level = 1; level <= zumbar::kLevelCount; ++level)
            record.setLevelScore(level, score);
        game.app.util.saveScores();
        return record.toJson();
    };
    game.app.util.saveScores();
    // The two records differ in length by six digits per level, so a partly overwritten file would
    // match neither of them.
    const std::string shorter = saveWithEveryLevelAt(7);
    const std::string longer = saveWithEveryLevelAt(7'777'777);

    for (int round = 0; round < 100; ++round) {
        std::array<int, 2> started{};
        ASSERT_EQ(pipe(started.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        close(started[1]);
        // Only the child loops, and it never leaves the loop; the parent sees a child id other
        // than 0 and goes straight on. Starting from the round number alternates which record is
        // written first.
        for (int save = round; child == 0; ++save)
            saveWithEveryLevelAt(save % 2 == 0 ? 7 : 7'777'777);

        // The pipe ends when the child has closed its end too, and so is running.
        char unused = 0;
        EXPECT_EQ(read(started[0], &unused, 1), 0);
        close(started[0]);
        // A random delay of up to 8 ms makes the kill land at a different point of the save each
        // round.
        std::this_thread::sleep_for(std::chrono::microseconds(game.engine.random.between(0, 8000)));
        kill(child, SIGKILL);
        // The child must be gone before the file is read, or it might still be writing. Waiting
        // also keeps finished children from piling up over the rounds.
        waitpid(child, nullptr, 0);
        ASSERT_THAT(game.engine.files.readDocument("scores.json").value_or(""),
                    testing::AnyOf(shorter, longer));
    }
}

TEST(Endurance, ALevelIsStillWonWithAFileMissingOrBroken) {
    const std::string pictures = "gameplay/assets/images/";
    for (const std::string& stem : {pictures + "backgrounds/zumbar-right", pictures + "ingamemenu/menu_bg",
                                    std::string("shadowFont")}) {
        for (const bool isTruncated : {false, true}) {
            SCOPED_TRACE(stem);
            const ScratchResources resources;
            for (const std::string& file : {stem + ".png", stem + "-x15.png", stem + "-x2.png"}) {
                // The whole file is read before it is erased, since the cut-off copy is made from
                // its first 100 bytes.
                const std::string whole =
                    engine::readFile(resources.options().engine.resources / file).value();
                resources.erase(file);
                if (isTruncated)
                    resources.write(file, whole.substr(0, 100));
            }
            resources.erase("ballThrowSound.mp3");

            TestGame game(resources.options());
            game.expectsUnusableFiles = true;
            game.openLevel(1);
            playSolution(game, 1);
            game.draw();
            EXPECT_EQ(game.popUp(), "ingamemenu");
            // Three density files are bad, yet the picture may be reported only once.
            EXPECT_EQ(game.printed(stem), 1);
            EXPECT_EQ(game.printed("ballThrowSound.mp3"), 1);
        }
    }
}

TEST(Endurance, WithoutADocumentsDirectoryThisRunsProgressStillCounts) {
    zumbar::GameOptions options = playtest::defaultOptions();
    options.engine.documents = "/proc/version/documents"; // Not even root can write there.
    TestGame game(std::move(options));
    game.openLevel(1);
    playSolution(game, 1);
    game.open("selectlevel");
    // Nothing could be saved, so the 2 can only come from memory when the level select opens.
    EXPECT_EQ(game.app.gameState.levels_cleared, 2);
    EXPECT_GT(game.printed("Cannot write"), 0);
}

} // namespace
} // namespace test
