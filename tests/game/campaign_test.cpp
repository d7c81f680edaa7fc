/*
 * Plays all levels in one run by touch, from the play button through each pop-up's next button,
 * and notes the score that each pop-up shows. A second game on the same documents directory must
 * then show the same total and the cleared marks. The two games share nothing but that directory,
 * so what the second one knows has come from the save file.
 */
#include "support/front_end.hpp"
#include "support/solutions.hpp"

namespace test {
namespace {

constexpr Vec2 kMiddleTile{236, 150};
constexpr Vec2 kNextLevelButton{360, 160};

TEST(Campaign, IsPlayedThroughByTouchesAloneAndRemembered) {
    const playtest::TemporaryDirectory documents;
    const auto options = [&documents] {
        zumbar::GameOptions made = playtest::defaultOptions();
        made.engine.documents = documents.path();
        return made;
    };

    std::map<int, int> shownScores;
    {
        FrontEnd game(options());
        game.tapAndSettle(kPlayButton);
        game.wait(500ms);
        game.tapAndSettle(kMiddleTile);
        for (int level = 1; level <= zumbar::kLevelCount; ++level) {
            ASSERT_EQ(game.scene(), zumbar::levelSceneName(level));
            playSolution(game, level);
            ASSERT_EQ(game.popUp(), "ingamemenu") << level;
            // The pop-up counts its score up, so the text is read only once the count has
            // finished.
            game.wait(8s);
            shownScores[level] = std::stoi(game.all<engine::BitmapText>().back()->text);
            game.tapAndSettle(kNextLevelButton);
        }
        EXPECT_EQ(game.scene(), "start-1");
    }

    // Read after the first game has been destroyed, so only what it really wrote counts.
    const auto saved = zumbar::SaveRecord::parse(engine::readFile(documents.path() / "scores.json").value());
    ASSERT_TRUE(saved);
    // The counter starts at 1, so thirty wins make 31.
    EXPECT_EQ(saved->levelsCleared(), 31);
    int total = 0;
    for (const auto& [level, score] : shownScores) {
        EXPECT_GT(score, 3500) << level;
        EXPECT_EQ(saved->levelScore(level), score) << level;
        total += score;
    }

    FrontEnd again(options());
    again.tapAndSettle(kPlayButton);
    EXPECT_THAT(again.texts(), testing::Contains("Total Scores :  " + std::to_string(total)));
    EXPECT_EQ(again.picturesSized({42, 50}).size(), 30U) << "cleared marks";
    EXPECT_EQ(again.picturesSized({41, 48}).size(), 0U) << "locks";
}

} // namespace
} // namespace test
