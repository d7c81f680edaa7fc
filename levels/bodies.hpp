#pragma once

#include "levels/level_object.hpp"
#include "levels/level_profile.hpp"

namespace zumbar {

/// The body that an object starts with, before any role or mechanic has looked at it.
std::optional<engine::BodyDef> bodyFor(const LevelObject& object, const Layout& layout,
                                       const LevelProfile& profile);

} // namespace zumbar
