#pragma once

#include "levels/level_object.hpp"
#include "levels/level_profile.hpp"
#include "play/ball_motion.hpp"
#include "play/clouds.hpp"
#include "play/water.hpp"

namespace zumbar {

/// What the level scene and the sandbox share: a layout standing in a physics world, and a coconut
/// that its heroes throw and catch.
class Playfield : public engine::Scene {
public:
    /// In layout order, those that have been removed included.
    const std::vector<ObjectHandle>& objects() const { return objects_; }
    /// The objects that the key picks, and the last of them.
    std::vector<ObjectHandle> all(const Key& key) const;
    ObjectHandle find(const Key& key) const;

    /// Sends the coconut, if it still exists, back to its holder.
    void resetBall();
    /// Takes the coconut out of the level for good.
    void killBall() const { coconut->remove(); }

    virtual BallMotion& ballmotion() = 0;

    App& app;
    const LevelProfile& profile;

private:
    // Read before anything is built, since it may turn out to be no use.
    const Layout layout_;

public:
    /// For every timer and tween of the roles and mechanics.
    engine::Scope scope;
    engine::Physics physics;
    /// The layout's objects, and what is drawn over all of them.
    const Handle<Group> group;
    const Handle<Group> front;
    Handle<engine::Image> coconut;
    Clouds clouds;
    Water water;

protected:
    /// Reads the current level's layout. Throws SceneUnavailable if it cannot be played.
    Playfield(App& application, const Handle<Group>& view, const LevelProfile& levelProfile);

    Handle<engine::DisplayObject> addWall(const engine::Rect& area);
    /// Places every image with its body. Without `asLaidOut` they keep their files' sizes and stay nameless.
    void placeObjects(bool asLaidOut);
    /// Hands the coconut to its first holder, and the touches to the throw controller.
    void startPlay(const engine::Sound& catchSound);

    bool isDay() const { return find(named("background"))->layout.text("clouds") == "yes"; }
    void swayWaves();

private:
    HeroPosition addHeroPosition(const ObjectHandle& hero, const engine::Sound& catchSound);

    std::vector<ObjectHandle> objects_;
};

} // namespace zumbar
