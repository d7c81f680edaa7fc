#pragma once

#include "frame/app.hpp"
#include "screens/promote.hpp"

namespace zumbar {

struct GameOptions {
    /// The content size is the game's own and need not be given.
    engine::EngineOptions engine;
    /// Without one, the clock seeds the random generator.
    std::optional<std::uint32_t> seed;
    Settings settings = buildSettings();
};

/// One whole game on its engine, from start-up on. The owner steps and draws the engine.
class Game {
public:
    explicit Game(GameOptions options);
    /// Scenes refer to the app, so they go before it does.
    ~Game() { engine.scenes.leaveAll(); }

    /// Opens any scene the way the level select opens a level: save record loaded, through the loading
    /// scene. False if there is no such scene.
    bool open(std::string_view sceneName);

    engine::Engine engine;
    App app;
    Promote promote{app};
};

} // namespace zumbar
