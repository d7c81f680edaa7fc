#pragma once

#include "levels/level_scene.hpp"

namespace zumbar {

/// Gives the objects that most levels have their parts: gorilla, sleep marks, sun, sweets, hint and water.
void addRoles(LevelScene& level);
/// For a day level. They go just in front of the sun's disc, and without one there are none.
void addCloudsAndBirds(LevelScene& level);

} // namespace zumbar
