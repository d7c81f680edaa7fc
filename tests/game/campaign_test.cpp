#include "support/solutions.hpp"
#include "support/test_game.hpp"

namespace test {
namespace {

constexpr Vec2 kPlayButton{405, 120};
constexpr Vec2 kMiddleTile{236, 150};
constexpr Vec2 kNextLevelButton{360, 160};

void tapAndSettle(TestGame& game, Vec2 position) {
    game.tap(position);
    game.settle();
}

int countPictures(const TestGame& game, engine::Size size) {
    return static_cast<int>(
        std::ranges::count(game.all<engine::Image>(), size, [](const auto& image) { return image->size(); }));
}

TEST(Campaign, IsPlayedThroughByTouchesAloneAndRemembered) {
    const playtest::TemporaryDirectory documents;
    const auto options = [&documents] {
        zumbar::GameOptions made = playtest::defaultOptions();
        made.engine.documents = documents.path();
        return made;
    };

    std::map<int, int> shownScores;
    {
        TestGame game(options());
        game.settle();
        tapAndSettle(game, kPlayButton);
        game.wait(500ms);
        tapAndSettle(game, kMiddleTile);
        for (int level = 1; level <= zumbar::kLevelCount; ++level) {
            ASSERT_EQ(game.scene(), zumbar::levelSceneName(level));
            playSolution(game, level);
            ASSERT_EQ(game.popUp(), "ingamemenu") << level;
            game.wait(8s);
            shownScores[level] = std::stoi(game.all<engine::BitmapText>().back()->text);
            tapAndSettle(game, kNextLevelButton);
        }
        EXPECT_EQ(game.scene(), "start-1");
    }

    const auto saved = zumbar::SaveRecord::parse(engine::readFile(documents.path() / "scores.json").value());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->levelsCleared(), 31);
    int total = 0;
    for (const auto& [level, score] : shownScores) {
        EXPECT_GT(score, 3500) << level;
        EXPECT_EQ(saved->levelScore(level), score) << level;
        total += score;
    }

    TestGame again(options());
    again.settle();
    tapAndSettle(again, kPlayButton);
    EXPECT_THAT(again.texts(), testing::Contains("Total Scores :  " + std::to_string(total)));
    EXPECT_EQ(countPictures(again, {42, 50}), 30) << "cleared marks";
    EXPECT_EQ(countPictures(again, {41, 48}), 0) << "locks";
}

} // namespace
} // namespace test
