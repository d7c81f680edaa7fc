#pragma once

#include "frame/flickett.hpp"
#include "levels/playfield.hpp"

namespace zumbar {

/// Shows the current layout with its collision shapes drawn, inside solid walls, with nothing to win or
/// lose. Only its name opens it.
class SandboxScene : public Playfield {
public:
    SandboxScene(App& application, const Handle<Group>& view);

    BallMotion& ballmotion() override { return ballmotion_; }

private:
    void addGorilla(const ObjectHandle& image);
    void blink(const ObjectHandle& zzz);
    void splashAt(Vec2 position);

    BallMotion ballmotion_;
};

} // namespace zumbar
