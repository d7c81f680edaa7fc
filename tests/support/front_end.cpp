/*
 * Starts a game, waits for the main menu and offers the steps and searches that the screen tests
 * share. Progress is set by writing the save file, not by playing.
 */
#include "support/front_end.hpp"

namespace test {

zumbar::GameOptions optionsOn(std::string platformName, const std::string& server) {
    zumbar::GameOptions options = playtest::defaultOptions();
    options.engine.device.platformName = std::move(platformName);
    options.settings.promotionServer = options.settings.probeAddress = server;
    options.settings.promotionKey = "0123456789ab";
    options.settings.bundleId = "test.zumbar";
    options.settings.storePagePrefix = "https://store.test/";
    return options;
}

FrontEnd::FrontEnd(zumbar::GameOptions options) : TestGame(std::move(options)) {
    waitUntil([this] { return scene() == zumbar::scene::kMainMenu; });
    settle();
}

void FrontEnd::enterLevelSelect(int levelsCleared) {
    zumbar::SaveRecord record = zumbar::SaveRecord::fresh();
    record.setLevelsCleared(levelsCleared);
    // Written before "play" is pressed, so that the level select opens with this progress.
    engine.files.writeDocument("scores.json", record.toJson());
    tapAndSettle(kPlayButton);
    wait(200ms);
}

void FrontEnd::tapAndSettle(Vec2 position) {
    tap(position);
    settle();
}

Handle<engine::Group> FrontEnd::row() const {
    // The row is known only by having more children than there are levels; its gift and end tiles
    // make up the surplus.
    for (const auto& group : all<engine::Group>())
        if (group->children().size() > zumbar::kLevelCount)
            return group;
    throw std::logic_error("No row of tiles is shown");
}

std::vector<Handle<engine::Image>> FrontEnd::picturesSized(engine::Size size) const {
    auto pictures = all<engine::Image>();
    std::erase_if(pictures, [size](const auto& picture) { return picture->size() != size; });
    return pictures;
}

} // namespace test
