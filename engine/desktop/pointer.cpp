/*
 * Compares the button's new state with the last one to tell the stage that a touch began, moved,
 * ended or was cancelled.
 */
#include "engine/desktop/pointer.hpp"

#include <algorithm>
#include <utility>

namespace engine {

void Pointer::update(Vec2 place, bool isDown) {
    const Rect area = stage_.area();
    // A drag beyond the window stays at its edge: 1.2 across an area 480 wide gives 480.
    position_ = {std::clamp(place.x, 0.0F, 1.0F) * area.width, std::clamp(place.y, 0.0F, 1.0F) * area.height};
    if (std::exchange(isDown_, isDown))
        stage_.touch(isDown ? TouchPhase::moved : TouchPhase::ended, position_);
    else if (isDown)
        stage_.touch(TouchPhase::began, position_);
}

void Pointer::cancel() {
    // Does nothing unless a touch is under way, so it may be called twice.
    if (std::exchange(isDown_, false))
        stage_.touch(TouchPhase::cancelled, position_);
}

} // namespace engine
