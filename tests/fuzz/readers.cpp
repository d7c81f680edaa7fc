/*
 * Turns arbitrary bytes into use of the real game: each reader function parses its input, then
 * plays, saves or draws what came out. feedReader picks the function by name and runs it on one
 * long-lived Bench, then returns to the template scene and empties the logs so that the next input
 * starts from the same place. Input that a parser rejects is an ordinary outcome; an exception is
 * a failure.
 */
#include "readers.hpp"

#include "engine/services/page_view.hpp"
#include "play/scores.hpp"
#include "screens/news_list.hpp"
#include "screens/promote.hpp"
#include "support/test_game.hpp"

namespace test {
namespace {

/// One game serves every input, since starting one costs more than reading a file.
struct Bench {
    Bench() {
        // Broken pictures, fonts and layouts are normal input here, so their complaints must not
        // count against the game.
        game.expectsUnusableFiles = true;
        game.open("template");
    }

    void show(std::string_view scene) {
        game.engine.scenes.changeScene(scene, engine::Effect::none);
        game.settle();
    }

    engine::Group& view() const { return *game.engine.scenes.sceneView(); }

    static zumbar::GameOptions small(zumbar::GameOptions options) {
        options.engine.windowSize = {60, 40};
        return options;
    }

    // Declared before the game because the game's options come from it, and destroyed after the
    // game for the same reason.
    ScratchResources resources;
    TestGame game{small(resources.options())};
};

/// The first byte picks the level whose rules it is played by: "A" is level 1.
void playLayout(Bench& bench, const std::string& bytes) {
    if (bytes.empty())
        return;
    // The cast keeps the remainder from going negative. "B" gives level 2, while "@", one below
    // "A", wraps to 255 and gives 255 % 30 + 1 = 16.
    const int level = static_cast<unsigned char>(bytes.front() - 'A') % zumbar::kLevelCount + 1;
    bench.resources.write(zumbar::layoutFileName(level), bytes.substr(1));
    bench.game.app.gameState.chooseLevel(level);
    // The same layout is played twice, once in the level's own scene and once in the sandbox.
    for (const std::string& scene : {zumbar::levelSceneName(level), std::string(zumbar::scene::kSandbox)}) {
        bench.show(scene);
        bench.game.drag({240, 160}, {300, 160});
        bench.game.wait(2s);
    }
}

void loadSave(Bench& bench, const std::string& bytes) {
    const auto record = zumbar::SaveRecord::parse(bytes);
    if (!record)
        return;
    bench.game.app.gameState.gameScores = *record;
    // Only a record that was accepted has to survive the round trip; the counter and the score of
    // level 1 stand for the rest.
    const auto again = zumbar::SaveRecord::parse(record->toJson());
    if (!again || again->levelsCleared() != record->levelsCleared() ||
        again->levelScore(1) != record->levelScore(1))
        throw std::logic_error("the record does not survive being saved");
    zumbar::Scores(bench.game.app).getTotalScores();
}

void drawFont(Bench& bench, const std::string& bytes) {
    bench.resources.write("shadowFont.fnt", bytes);
    engine::Engine& engine = bench.game.engine;
    bench.view().add<engine::BitmapText>(loadBitmapFont(engine.files, engine.pictures, "shadowFont.fnt"),
                                         "AV 01");
    bench.game.draw();
}

void showNews(Bench& bench, const std::string& bytes) {
    for (const std::string_view platform : {zumbar::platform::kIos, zumbar::platform::kAndroid})
        for (const zumbar::NewsEntry& entry : zumbar::readNewsList(bytes, platform))
            zumbar::autoWrappedText(bench.game.engine.systemFont, bench.view(), entry.promotiontext);
    bench.game.draw();
}

void showPage(Bench& bench, const std::string& bytes) {
    bench.view().add<engine::PageView>(bench.game.engine.systemFont, bench.game.engine.stage.area(),
                                       engine::readWebPage(bytes), [](const std::string&) {});
    bench.game.drag({100, 200}, {100, 20});
    bench.game.draw();
}

} // namespace

void feedReader(std::string_view reader, const std::string& bytes) {
    static const std::map<std::string_view, void (*)(Bench&, const std::string&)> kReaders{
        {"layout", playLayout},
        {"save", loadSave},
        {"font", drawFont},
        {"news", showNews},
        {"page", showPage}};
    // Built on the first call and kept until the program ends, so files written by one input stay
    // in its resources until a later input overwrites them.
    static Bench bench;
    kReaders.at(reader)(bench, bytes);
    // Leaving the scene drops the views that the reader added to it.
    bench.show(zumbar::scene::kTemplate);
    bench.game.lines.clear();
    bench.game.sounds.clear();
}

} // namespace test

#ifdef ZUMBAR_FUZZER
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    // Looked up once, so a fuzzing run stays with one reader throughout.
    static const char* const kReader = std::getenv("ZUMBAR_READER");
    test::feedReader(kReader != nullptr ? kReader : "layout", {data, size});
    return 0;
}
#endif
