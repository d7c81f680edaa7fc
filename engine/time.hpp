#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// Game time. A tick divides both a millisecond and a frame, so neither is ever rounded.
using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 3000>>;

inline constexpr int kFramesPerSecond = 60;
inline constexpr Duration kFrameTime = Duration(std::chrono::seconds(1)) / kFramesPerSecond;

constexpr float inMilliseconds(Duration time) {
    return std::chrono::duration<float, std::milli>(time).count();
}

} // namespace engine
