#pragma once

#include "engine/engine.hpp"

namespace zumbar {

/// Changes scene by way of a "Loading..." screen. No screen of the game needs one at present.
struct Preloader {
    void changeScene(engine::SceneManager& scenes, std::string_view name, engine::Effect effect);

    std::string plNextLoadScene;
    engine::Effect plEffect = engine::Effect::none;
};

/// The "Loading..." screen.
class SceneLoad : public engine::Scene {
public:
    SceneLoad(engine::Engine& engine, const Preloader& preloader, engine::Group& view);

private:
    engine::Scope scope_;
};

} // namespace zumbar
