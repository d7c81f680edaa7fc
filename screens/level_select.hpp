#pragma once

#include "play/buttons.hpp"
#include "play/clouds.hpp"
#include "screens/levelthumbs.hpp"
#include "screens/scroll_nav.hpp"

namespace zumbar {

/// The row of level tiles with their marks, and the total score.
class LevelSelect : public engine::Scene {
public:
    LevelSelect(App& app, const Handle<Group>& view);

private:
    void addScenery(Group& view);
    void addTile(Group& view, const Thumbnail& record);
    void showStartPosition();
    void showContent(const std::string& layoutFile);
    void startLevel(int level);

    App& app_;
    engine::Scope scope_;
    Buttons buttons_;
    Clouds clouds_;
    std::optional<ScrollNav> scrollNav_;
    engine::Task musicTimer_;
};

} // namespace zumbar
