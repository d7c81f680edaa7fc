#pragma once

#include "engine/audio.hpp"

#include <functional>

namespace engine {

using WallClock = std::function<std::chrono::steady_clock::time_point()>;

/// The machine's sound device; null if it has none.
std::unique_ptr<AudioOutput> openMixer(WallClock now = std::chrono::steady_clock::now);

} // namespace engine
