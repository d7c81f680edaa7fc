/*
 * Checks how the score record travels between scores.json and the game state, and what survives
 * when the file is missing, damaged or cannot be written. The fixture puts raw text in the file,
 * runs the same load and save as the level select, and reads the result back as text or JSON.
 * Loading comes before saving because a save writes whatever the state holds at that moment.
 */
#include "engine/json.hpp"
#include "support/test_game.hpp"

#include <fstream>

namespace test {
namespace {
namespace fs = std::filesystem;
using engine::Json;

class SaveFile : public testing::Test {
protected:
    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the game reads it.
    void write(std::string_view text) const { std::ofstream(file, std::ios::binary) << text; }
    std::optional<std::string> read(const char* suffix = "") const {
        return engine::readFile(file.string() + suffix);
    }
    Json saved() const { return engine::parseJson(read().value_or("")); }

    /// What the level select does each time it opens.
    void loadAndSave() {
        game.app.util.loadScores();
        game.app.util.saveScores();
    }

    // Both the counter and the scores are strings here, and the counter starts at 1, so a fresh
    // record has 31 keys.
    static Json freshRecord() {
        Json record{{"levels_cleared", "1"}};
        for (int level = 1; level <= 30; ++level)
            record["level" + std::to_string(level)] = "0";
        return record;
    }

    // Must stay the first member, since the two below are initialised from it in order of
    // declaration.
    TestGame game;
    zumbar::GameState& state = game.app.gameState;
    const fs::path file = game.engine.files.documentPath("scores.json");
};

TEST_F(SaveFile, TheFirstRunMakesTheDirectoryAndAFreshRecord) {
    // fs::remove throws for a directory that still has entries, so this also shows that nothing
    // was stored before the first load.
    fs::remove(file.parent_path());
    loadAndSave();
    EXPECT_EQ(game.printed("FILE DATA IS NILL"), 1);
    EXPECT_EQ(saved(), freshRecord());
    // A single entry means that no temporary or set-aside file is left beside scores.json.
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

TEST_F(SaveFile, ProgressOnlyRisesAndUnknownKeysAreKept) {
    write(R"({"levels_cleared": "5", "level2": "4200", "owner": {"pets": [1, "two"]}})");
    game.app.util.loadScores();
    game.app.util.updateLevelsCleared(4);
    // Finishing level 4 would give 5, which is no rise, so nothing is written and the file keeps
    // its three keys. A save would have filled in all the levels.
    EXPECT_EQ(saved().size(), 3U);

    state.gameScores.setLevelScore(5, 777);
    game.app.util.updateLevelsCleared(5);
    Json expected = freshRecord();
    expected.update(
        {{"levels_cleared", 6}, {"level2", "4200"}, {"level5", "777"}, {"owner", {{"pets", {1, "two"}}}}});
    EXPECT_EQ(saved(), expected);
    // Finishing level 5 puts 6 in the record, but this field follows only when the scores are next
    // loaded.
    EXPECT_EQ(state.levels_cleared, 5);

    game.app.util.updateLevelsCleared(30);
    game.app.util.loadScores();
    EXPECT_EQ(state.levels_cleared, 31);
}

TEST_F(SaveFile, EveryUnusableFileIsKeptBesideTheFreshOne) {
    const std::vector<std::string> texts{R"({"levels_cleared": 9, "level1": "12)",
                                         "",
                                         "[1, 2]",
                                         "null",
                                         "\xff\xfe",
                                         R"({"level1": "500"})",
                                         R"({"levels_cleared": 9, "deep": )" + std::string(100'000, '[') +
                                             std::string(100'000, ']') + '}'};
    for (const std::string& text : texts) {
        // Clears what the previous round left in memory, since progress held there would otherwise
        // count beside the file.
        state.gameScores = {};
        write(text);
        loadAndSave();
        EXPECT_EQ(saved(), freshRecord());
    }
    EXPECT_EQ(read(".bad"), texts[0]);
    // The first bad file becomes scores.json.bad and later ones get a number, so the seven texts
    // end at .bad.6 and none overwrites another.
    for (std::size_t i = 1; i < texts.size(); ++i)
        EXPECT_EQ(read((".bad." + std::to_string(i)).c_str()), texts[i]);
}

TEST_F(SaveFile, WronglyTypedValuesAreReadWithinBounds) {
    struct Case {
        const char* value;
        int levelsCleared;
        int score;
    };
    // The counter is held between 1 and 31, so 0 gives 1 and 99 gives 31. A score may be negative
    // but stops at 50,000,000. Fractions are cut off, and whatever is not a number gives the
    // defaults 1 and 0.
    for (const auto& [value, levelsCleared, score] : {Case{"7", 7, 7},
                                                      {R"("7")", 7, 7},
                                                      {"7.9", 7, 7},
                                                      {"0", 1, 0},
                                                      {"-4", 1, -4},
                                                      {"99", 31, 99},
                                                      {"1e300", 31, 50'000'000},
                                                      {R"("seven")", 1, 0},
                                                      {R"("nan")", 1, 0},
                                                      {"true", 1, 0},
                                                      {"null", 1, 0},
                                                      {"[7]", 1, 0}}) {
        write(std::string(R"({"levels_cleared": )") + value + R"(, "level3": )" + value + '}');
        loadAndSave();
        EXPECT_EQ(state.levels_cleared, levelsCleared) << value;
        EXPECT_EQ(state.gameScores.levelScore(3), score) << value;
    }
}

TEST_F(SaveFile, AFailedWriteIsPrintedAndCostsNeitherTheOldFileNorThisRunsProgress) {
    loadAndSave();
    // Saving goes through this temporary name first, and /dev/full answers every write with "no
    // space left". The real file is therefore untouched when the save fails.
    fs::create_symlink("/dev/full", file.string() + ".tmp");
    game.app.util.updateLevelsCleared(1);
    EXPECT_EQ(game.printed("No space left"), 1);
    EXPECT_EQ(saved(), freshRecord());

    // The file still says 1 at this point, so the 2 must come from memory. This second save gets
    // through and stores it.
    loadAndSave();
    EXPECT_EQ(state.levels_cleared, 2);
    EXPECT_EQ(saved()["levels_cleared"], 2);
}

TEST_F(SaveFile, TheGameGoesOnWhereNoDirectoryCanBeMade) {
    fs::remove(file.parent_path());
    // A plain file now holds the directory's name, so the directory cannot be created.
    std::ofstream(file.parent_path()) << "in the way";
    loadAndSave();
    EXPECT_EQ(game.printed("Cannot write"), 1);
    game.app.util.updateLevelsCleared(1);
    loadAndSave();
    EXPECT_EQ(state.levels_cleared, 2);
}

// Only the exact form "level-N.svg" yields a number; a missing dash, ending or digit yields 0.
TEST(LevelNames, GiveTheirNumber) {
    for (const auto& [name, level] : {std::pair{"level-7.svg", 7},
                                      {"level-30.svg", 30},
                                      {"level7.svg", 0},
                                      {"level-7", 0},
                                      {"level-.svg", 0}})
        EXPECT_EQ(zumbar::getLevel(name), level) << name;
}

} // namespace
} // namespace test
