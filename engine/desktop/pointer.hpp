#pragma once

#include "engine/stage.hpp"

namespace engine {

/// Turns what a mouse does into whole touches within the content area.
class Pointer {
public:
    explicit Pointer(Stage& stage) : stage_(stage) {}

    /// `place` is in fractions of the window's size, and may lie outside the window.
    void update(Vec2 place, bool isDown);
    bool isDown() const { return isDown_; }
    /// For when the release may never be heard of.
    void cancel();

private:
    Stage& stage_;
    Vec2 position_;
    bool isDown_ = false;
};

} // namespace engine
