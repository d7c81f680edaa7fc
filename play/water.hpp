#pragma once

#include "frame/app.hpp"

namespace zumbar {

/// Sways a level's three waves. Any other number of waves stands still.
class Water {
public:
    explicit Water(App& app) : gameState_(app.gameState), scope_(app.engine.scheduler) {}

    void init(std::vector<Handle<engine::DisplayObject>> waves);
    void clean() { scope_.cancelAll(); }

private:
    void sway();

    GameState& gameState_;
    engine::Scope scope_;
    std::vector<Handle<engine::DisplayObject>> waves_;
    float direction_ = 1;
};

} // namespace zumbar
