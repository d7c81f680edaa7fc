#pragma once

#include "engine/bitmap_text.hpp"
#include "engine/engine.hpp"
#include "frame/asset_loader.hpp"
#include "frame/game_state.hpp"
#include "frame/names.hpp"
#include "frame/preloader.hpp"
#include "frame/settings.hpp"
#include "frame/util.hpp"

namespace zumbar {

// The engine's everyday words, which nearly every line of the game uses.
using engine::Duration;
using engine::Group;
using engine::Handle;
using engine::Size;
using engine::Vec2;
using namespace std::chrono_literals;

/// Everything that lasts for a whole run. It is handed down, so one process can hold many games.
struct App {
    App(engine::Engine& platform, Settings buildValues);

    /// A line of the game's own lettering, with its centre at `position`.
    Handle<engine::BitmapText> newText(Group& parent, std::string text, Vec2 position, float scale) const;

    void fadeTo(std::string_view sceneName) const {
        engine.scenes.changeScene(sceneName, engine::Effect::fade);
    }

    engine::Engine& engine;
    const Settings settings;
    GameState gameState;
    Util util;
    GlobalRecord gWS;
    Preloader preloader;
    engine::BitmapFontPtr shadowFont;
};

} // namespace zumbar
