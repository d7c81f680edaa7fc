/*
 * Keeps the player's progress in step between memory and the save document: a load replaces the
 * record in memory, and a newly playable level is written back at once. A flag left by a failed
 * write keeps a later load from replacing newer progress. Two helpers for scenes stand beside
 * this.
 */
#include "frame/util.hpp"

namespace zumbar {
namespace {

constexpr std::string_view kSaveFile = "scores.json";

} // namespace

void Util::loadScores() {
    std::optional<SaveRecord> record = SaveRecord::parse(engine_.files.readDocument(kSaveFile).value_or(""));
    if (!record)
        engine_.console.print("FILE DATA IS NILL");
    else if (!isFileBehind_) // A file that could not be written must not undo this run's progress.
        gameState_.gameScores = std::move(*record);
    gameState_.levels_cleared = gameState_.gameScores.levelsCleared().value_or(1);
}

void Util::saveScores() {
    SaveRecord& record = gameState_.gameScores;
    if (!record.levelsCleared()) {
        record = SaveRecord::fresh();
        mustSetFileAside_ = true;
    }
    // The flag stays set until the old file is out of the way, and the `||` below then skips the
    // write, so that file is not overwritten.
    if (mustSetFileAside_)
        mustSetFileAside_ = !engine_.files.setDocumentAside(kSaveFile);
    isFileBehind_ = mustSetFileAside_ || !engine_.files.writeDocument(kSaveFile, record.toJson());
}

void Util::updateLevelsCleared(int level) {
    const int playable = gameState_.gameScores.levelsCleared().value_or(1);
    engine_.console.print(std::to_string(playable) + ' ' + std::to_string(level));
    // With 5 playable, finishing level 4 changes nothing, while finishing level 5 stores 6.
    if (playable > level)
        return;
    gameState_.gameScores.setLevelsCleared(level + 1);
    saveScores();
}

engine::Handle<engine::Image> Util::displayBackground(engine::Group& parent, const std::string& path) {
    return engine_.newImage(parent, path, kScreenCentre, kContentSize);
}

bool Util::checkNetwork() {
    if (engine::Http::probe(settings_.probeAddress))
        return true;
    engine_.alerts.show({"Alert", "An internet connection is required to use this feature.", {"Exit"}});
    return false;
}

} // namespace zumbar
