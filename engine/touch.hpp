#pragma once

#include "engine/geometry.hpp"
#include "engine/time.hpp"

#include <functional>

namespace engine {

enum class TouchPhase : std::uint8_t { began, moved, ended, cancelled };

struct Touch {
    TouchPhase phase = TouchPhase::began;
    Vec2 position;
    Vec2 start;
    Duration time{};

    bool isOver() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

/// Returning true for "began" stops the touch there and takes the focus: the rest of that touch comes
/// to this listener alone, wherever the finger goes.
using TouchListener = std::function<bool(const Touch&)>;

} // namespace engine
