#pragma once

#include "levels/level_scene.hpp"

namespace zumbar {

inline constexpr Key kRoundStone = named("roundstone");

/// Sets up every mechanic that the level's profile asks for. To add one, give the profile a field,
/// write its file here, and call it from mechanics.cpp.
void addMechanics(LevelScene& level);

// One for each family; each does nothing in a level that does not have it.
void addPivotSlabs(LevelScene& level);
void addLooseThings(LevelScene& level);
void addReleaseSlabs(LevelScene& level);
void addSwingSlab(LevelScene& level);
void addBurstableWood(LevelScene& level);
void addMovingSlabs(LevelScene& level);
void addSlabButtons(LevelScene& level);
void addSponges(LevelScene& level);
void addSpaceTubes(LevelScene& level);
void addSpinningBodies(LevelScene& level);
void addSpikes(LevelScene& level);

/// From now on a hard strike on the object bursts the coconut.
void burstCoconutOnStrike(LevelScene& level, LevelObject& spikes);

} // namespace zumbar
