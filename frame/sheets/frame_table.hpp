#pragma once

#include "engine/files.hpp"
#include "engine/sprite.hpp"

#include <optional>

namespace zumbar {

/// Reads a frame table that the baker wrote beside its sheet; nothing if it is missing or misshapen.
std::optional<engine::SpriteSheetData> getSpriteSheetData(const engine::Files& files,
                                                          const std::string& path);

} // namespace zumbar
