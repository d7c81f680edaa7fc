#pragma once

#include "play/effects.hpp"

namespace zumbar {

/// A bobbing bonus that goes to the first body that touches it.
class GameSweet {
public:
    GameSweet(App& app, Effects& effects, Hud& hud, Handle<engine::DisplayObject> image, SweetKind kind,
              int score);

private:
    void bob(float distance);
    void take();

    App& app_;
    Effects& effects_;
    Hud& hud_;
    engine::Scope scope_;
    Handle<engine::DisplayObject> image_;
    SweetKind kind_;
    int score_;
    Handle<engine::Sprite> animationObj_;
    bool isConsumed_ = false;
};

} // namespace zumbar
