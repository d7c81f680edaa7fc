#pragma once

#include "engine/renderer.hpp"
#include "game/game.hpp"
#include "levels/level_scene.hpp"
#include "playtest/temporary_directory.hpp"

namespace playtest {

using engine::Duration;
using engine::Vec2;

/// The shipped resources, a 960 by 640 window, seed 1, no server to talk to, and no documents directory yet.
zumbar::GameOptions defaultOptions();
/// The same with nothing printed, for a game that is played many times over.
zumbar::GameOptions silenced(zumbar::GameOptions options);

/// Plays the real game from start-up without a window or a sound device, as fast as it can.
class Driver {
public:
    /// Without a documents directory the game gets a fresh temporary one.
    explicit Driver(zumbar::GameOptions options = defaultOptions());

    void step();
    /// Rounded up to whole frames.
    void wait(Duration time);
    /// False if the condition still does not hold after that much game time.
    bool waitUntil(const std::function<bool()>& condition, Duration limit = std::chrono::seconds(30));
    /// Runs until a scene that stays is shown and takes touches.
    void settle();

    /// Opens the scene as the level select would open a level, and settles. False if there is no such scene.
    bool open(std::string_view scene);
    bool openLevel(int level) { return open(zumbar::levelSceneName(level)); }

    /// Each takes a frame.
    void press(Vec2 position) { touch(engine::TouchPhase::began, position); }
    void move(Vec2 position) { touch(engine::TouchPhase::moved, position); }
    void release(Vec2 position) { touch(engine::TouchPhase::ended, position); }
    void tap(Vec2 position);
    void drag(Vec2 from, Vec2 to);

    /// Draws what the player would see.
    engine::Renderer& draw();

    /// Null unless a level is the current scene.
    zumbar::LevelScene* level() const;
    const std::string& scene() const { return engine.scenes.sceneName(); }
    const std::string& popUp() const { return engine.scenes.popUpName(); }

private:
    zumbar::GameOptions withDocuments(zumbar::GameOptions options);
    void touch(engine::TouchPhase phase, Vec2 position);

    std::optional<TemporaryDirectory> documents_;
    std::optional<engine::Renderer> renderer_;

public:
    /// Called after every frame, if set.
    std::function<void()> afterStep;
    zumbar::Game game;
    engine::Engine& engine = game.engine;
    zumbar::App& app = game.app;
};

/// Makes the options of each of many games.
using OptionsMaker = std::function<zumbar::GameOptions()>;
/// Makes a new game and plays it up to the same moment every time.
using Replay = std::function<std::unique_ptr<Driver>()>;

} // namespace playtest
