#pragma once

#include "play/hud.hpp"
#include "play/sprite_maker.hpp"

#include <array>

namespace zumbar {

enum class SweetKind : std::uint8_t { diamond, star, banana, coin };

/// Swells an object, then lets it settle.
struct PopUpEffect {
    Duration firstTime;
    Duration secondTime;
    float firstScale;
    float secondScale;
    bool remove = false;
    float alpha = 1;
};

/// A level's decoration and feedback: everything that moves but is neither hero, gorilla nor body.
class Effects {
public:
    /// Whatever is not placed by the caller is drawn in `front`.
    Effects(App& app, Hud& hud, Handle<Group> front);

    Handle<engine::Sprite> startZZZAnimation(const engine::DisplayObject& zzzImage);
    void stopZZZAnimation() { zzz_->remove(); }
    void startFireAnimations(Group& group, const std::array<Vec2, 2>& points);

    void playSplashAnimation(const engine::DisplayObject& object);
    void playBallHitAnimation(const engine::DisplayObject& coconut);
    /// Also scores the burst.
    void playWoodBurstAnimation(const engine::DisplayObject& wood);
    void playCoconutBurstAnimation(const engine::DisplayObject& coconut);

    /// Hides the image and returns the sprite that stands in for it.
    Handle<engine::Sprite> startSweetAnimation(SweetKind kind, engine::DisplayObject& image);
    void playStarBurstAnimation(Vec2 position);
    void playSweetsSound() { app_.engine.audio.play(sweetsSound_); }

    void popUpEffect(const Handle<engine::DisplayObject>& object, const PopUpEffect& effect);

    /// Sends one more bird across the sky, behind the others in the group.
    void startBirdsAnimation(Group& birdsGroup);
    void stopBirdsAnimation();

private:
    void playInFront(const Handle<engine::Sprite>& sprite, Vec2 position);

    App& app_;
    Hud& hud_;
    Handle<Group> front_;
    SpriteMaker sprites_;
    engine::Scope scope_;
    engine::Sound splashSound_;
    engine::Sound woodSound_;
    engine::Sound sweetsSound_;
    Handle<engine::Sprite> zzz_;
    Handle<engine::Sprite> splash_;
    Handle<engine::Sprite> ballHit_;
    Handle<engine::Sprite> woodBurst_;
    std::vector<Handle<engine::DisplayObject>> birds_;
};

} // namespace zumbar
