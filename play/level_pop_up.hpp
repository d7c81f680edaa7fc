#pragma once

#include "play/buttons.hpp"

namespace zumbar {

/// What the level-complete and level-failed pop-ups share: a panel rises, buttons slide out from
/// behind it, and after two seconds they work.
class LevelPopUp : public engine::Scene {
protected:
    struct Look {
        std::string panelFile;
        Size panelSize;
        std::string sound;
        Size chooseLevelSize;
        PressEffect pressEffect;
    };

    /// Makes the panel, the replay button and the choose-level button.
    LevelPopUp(App& app, const Handle<Group>& view, const Look& look);

    static std::string picture(std::string_view file);
    /// A button that comes out at the panel's right side. `beforeLeaving` runs only if it really leaves.
    void addSideButton(std::string_view file, Size size, float y, std::string_view target,
                       const std::function<void()>& beforeLeaving = {});

    App& app_;
    engine::Scope scope_;

private:
    Handle<engine::Button> addButton(std::string_view file, Size size, float y, std::string_view target,
                                     const std::function<void()>& beforeLeaving);
    void leaveFor(std::string_view target);

    Buttons buttons_;
    PressEffect pressEffect_;
    Handle<Group> behindPanel_;
    Handle<engine::Image> panel_;
    engine::Sound click_;
    bool isActive_ = false;
};

/// Opened when the coconuts or the time have run out.
class LevelFailedPopUp : public LevelPopUp {
public:
    LevelFailedPopUp(App& app, const Handle<Group>& view)
        : LevelPopUp(app, view,
                     {"level_failed.png", {160, 180}, "level_failed.mp3", {90, 38}, PressEffect::none}) {}
};

} // namespace zumbar
