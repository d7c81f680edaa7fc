#pragma once

#include "frame/app.hpp"

namespace zumbar {

/// Builds the sprite sheet behind a progress bar, then opens the waiting level or else the main menu.
class LoadingScene : public engine::Scene {
public:
    LoadingScene(App& app, const Handle<Group>& view);

private:
    void updateBar();
    void myLoadChunk();
    void loadLevelWhenReady();
    float barX(int percent) const;

    App& app_;
    engine::Scope scope_;
    Handle<engine::Image> bar_;
    engine::Task showTimer_;
};

} // namespace zumbar
