#pragma once

#include "engine/display_object.hpp"

namespace engine {

/// The root of the display list, and the way touches reach it.
class Stage {
    const Handle<Group> root_{std::make_shared<Group>()};

public:
    explicit Stage(Size contentSize) : size_(contentSize) {}
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage() { root_->remove(); }

    /// The content area. It always fills the whole window.
    Rect area() const { return {0, 0, size_.width, size_.height}; }

    /// Queues a touch for the next frame. One finger plays at a time.
    void touch(TouchPhase phase, Vec2 position) { queued_.push_back({phase, position}); }
    void deliverTouches(Duration now);
    /// When touches were last looked for. In the frames since, a finger only seems to stand still.
    Duration inputTime() const { return inputTime_; }
    /// The rest of the touch under way goes unheard.
    void dropFocus() { focus_ = {}; }
    /// Likewise, but whoever has the touch hears that it was cancelled.
    void cancelTouch(Duration now);

    void draw(Renderer& renderer) const { root_->draw(renderer, {}); }

    /// Back to front: the scenes; what belongs to no scene; what a device would show over the game.
    const Handle<Group> sceneLayer = root_->add<Group>();
    const Handle<Group> overlayLayer = root_->add<Group>();
    const Handle<Group> systemLayer = root_->add<Group>();

private:
    void begin(const Touch& touch);

    Size size_;
    std::vector<Touch> queued_;
    Handle<DisplayObject> focus_;
    Vec2 start_;
    Duration inputTime_{};
};

} // namespace engine
