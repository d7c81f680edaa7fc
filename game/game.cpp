#include "game/game.hpp"

#include "game/scenes.hpp"

#include <ctime>

namespace zumbar {
namespace {

engine::EngineOptions withContentSize(engine::EngineOptions options) {
    options.contentSize = kContentSize;
    return options;
}

} // namespace

Game::Game(GameOptions options) : engine(withContentSize(std::move(options.engine))), app(engine) {
    defineScenes(app);
    engine.random.seed(options.seed.value_or(static_cast<std::uint32_t>(std::time(nullptr))));
    engine.scenes.changeScene(scene::kLoading, engine::Effect::none);
}

bool Game::open(std::string_view sceneName) {
    if (!engine.scenes.knows(sceneName))
        return false;
    app.util.loadScores();
    app.util.saveScores();

    // A scene that is no level finds the first level chosen.
    GameState& state = app.gameState;
    state.chooseLevel(1);
    for (int level = 1; level <= kLevelCount; ++level)
        if (sceneName == levelSceneName(level))
            state.chooseLevel(level);
    state.leveltoload = sceneName == scene::kLoading ? "" : sceneName;

    engine.audio.stop(engine::kMusicChannel);
    app.fadeTo(scene::kLoading);
    return true;
}

} // namespace zumbar
