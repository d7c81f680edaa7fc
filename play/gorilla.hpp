#pragma once

#include "play/effects.hpp"

namespace zumbar {

/// The goal of every level: asleep until something strikes him hard enough.
class Gorilla {
public:
    struct Callbacks {
        std::function<void()> onAwake;
        /// Just before the level-complete pop-up opens and reads the score.
        std::function<void()> beforePopUp;
    };

    Gorilla(App& app, Effects& effects, Hud& hud, Handle<Group> front);

    /// Puts the sleeping gorilla in the image's place. The image is hidden, but keeps its body.
    void init(engine::DisplayObject& image, Callbacks callbacks);
    /// Only the first strike that is hard enough counts.
    void gorillaHit(const engine::DisplayObject& image, const engine::PostCollision& strike);
    /// Silences every channel too, since the level is being left.
    void clean();

private:
    void shout(Vec2 position);

    App& app_;
    Effects& effects_;
    Hud& hud_;
    Handle<Group> front_;
    engine::Scope scope_;
    engine::Sound hitSound_;
    engine::Sound wakeSound_;
    Handle<engine::Sprite> sleeping_;
    Handle<engine::Sprite> awake_;
    Callbacks callbacks_;
};

} // namespace zumbar
