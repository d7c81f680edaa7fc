/*
 * Brings a game up on its engine and later jumps it to a named scene. Scenes are defined before
 * the constructor changes to the loading scene, and the game network starts last. A later jump
 * goes through the same loading scene, with its target left in the game state.
 */
#include "game/game.hpp"

#include "game/scenes.hpp"

#include <algorithm>
#include <ctime>

namespace zumbar {
namespace {

constexpr int kLaunchesPerRatingPrompt = 5;

engine::EngineOptions withContentSize(engine::EngineOptions options) {
    options.contentSize = kContentSize;
    return options;
}

void startGameNetwork(engine::Engine& engine, const Settings& settings) {
    if (!engine.gameNetwork) {
        engine.alerts.show({std::string(engine::GameNetwork::kName), "Library not found!", {"OK"}});
    } else if (settings.productKey.empty() || settings.productSecret.empty()) {
        // Holds references, so the engine and the settings must outlive the alert; the constructor
        // passes the game's own members.
        const auto learnMore = [&](std::size_t button) {
            if (button == 0)
                engine.browser.open(settings.developerPage);
        };
        engine.alerts.show({"OpenFeint Init Failed",
                            "To use OpenFeint in your game, you need to get a product key and product "
                            "secret. This can be done on the OpenFeint website.",
                            {"Learn More", "Ok"},
                            learnMore});
    } else {
        engine.gameNetwork->init({"openfeint", settings.productKey, settings.productSecret,
                                  std::string(kDisplayName), settings.applicationId});
    }
}

} // namespace

// Only the engine and settings parts of the options are moved from, so the seed is still readable
// in the body.
Game::Game(GameOptions options)
    : engine(withContentSize(std::move(options.engine))), app(engine, std::move(options.settings)) {
    defineScenes(app, promote);
    if (engine.device.platformName == platform::kIos)
        promote.offerRating(kLaunchesPerRatingPrompt, app.settings.ratingLink);
    engine.analytics.init(app.settings.analyticsKey);
    engine.random.seed(options.seed.value_or(static_cast<std::uint32_t>(std::time(nullptr))));
    engine.scenes.changeScene(scene::kLoading, engine::Effect::none);
    startGameNetwork(engine, app.settings);
}

bool Game::open(std::string_view sceneName) {
    // Checked before the record is loaded or saved, so an unknown name changes nothing.
    if (!engine.scenes.knows(sceneName))
        return false;
    // Saving right after loading replaces a record without progress before a level is chosen.
    app.util.loadScores();
    app.util.saveScores();

    // A scene that is no level finds the first level chosen.
    GameState& state = app.gameState;
    state.chooseLevel(std::max(1, levelOfScene(sceneName)));
    state.leveltoload = sceneName == scene::kLoading ? "" : sceneName;

    engine.audio.stop(engine::kMusicChannel);
    app.fadeTo(scene::kLoading);
    return true;
}

} // namespace zumbar
