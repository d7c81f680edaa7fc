/*
 * Hands queued touches to listeners in batches. A touch that begins is offered from the root, and
 * whoever takes it holds the focus and hears the rest, each stamped with the start position.
 */
#include "engine/stage.hpp"

namespace engine {

void Stage::deliverTouches(Duration now) {
    inputTime_ = now;
    // The queue is emptied first, so a touch queued by a listener waits for the next delivery.
    for (Touch touch : std::exchange(queued_, {})) {
        if (touch.phase == TouchPhase::began)
            start_ = touch.position;
        touch.start = start_;
        touch.time = now;

        if (touch.phase == TouchPhase::began)
            begin(touch);
        else if (const Handle<DisplayObject> focus = touch.isOver() ? std::exchange(focus_, {}) : focus_)
            focus->hear(touch);
    }
}

void Stage::cancelTouch(Duration now) {
    if (const Handle<DisplayObject> focus = std::exchange(focus_, {}))
        focus->hear({TouchPhase::cancelled, start_, start_, now});
}

void Stage::begin(const Touch& touch) {
    // The listener that takes the touch may itself drop the focus, by changing the scene.
    focus_ = root_;
    const Handle<DisplayObject> taker = static_cast<DisplayObject&>(*root_).offer(touch);
    // An empty focus here means that it was dropped during the offer, so the taker hears no more
    // of this touch.
    if (focus_)
        focus_ = taker;
}

} // namespace engine
