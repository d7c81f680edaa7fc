#pragma once

#include "engine/handle.hpp"
#include "engine/scheduler.hpp"

#include <functional>
#include <optional>

namespace engine {

class DisplayObject;

enum class Easing : std::uint8_t { linear, inOutQuad, outQuad };

/// The values that a tween leads to. Of two tweens of one property the newer sets it; the older runs
/// out unseen and still completes. A tween whose target is removed ends without completing.
struct Tween {
    Duration time = std::chrono::milliseconds(500);
    Easing easing = Easing::linear;
    std::optional<float> x;
    std::optional<float> y;
    std::optional<float> scale; ///< Both directions, unless one is given below.
    std::optional<float> xScale;
    std::optional<float> yScale;
    std::optional<float> rotation;
    std::optional<float> alpha;
    std::function<void()> onComplete;
};

std::shared_ptr<Job> makeTweenJob(Handle<DisplayObject> target, Tween tween, Duration start);

} // namespace engine
