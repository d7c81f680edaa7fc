#pragma once

#include "engine/geometry.hpp"

namespace zumbar {

/// The throw velocity, in units a second, that a finger gives where it first comes down: a feeble toss.
engine::Vec2 aimOnPress(engine::Vec2 coconut, engine::Vec2 finger);
/// And once it has moved: towards the finger, and the harder the farther away it is.
engine::Vec2 aimOnDrag(engine::Vec2 coconut, engine::Vec2 finger);

/// Step `n` of a flight in steps of a fifteenth of a second, with y counted upward.
engine::Vec2 getTrajectoryPoint(engine::Vec2 start, engine::Vec2 velocity, engine::Vec2 gravity, float n);
/// The predicted flight, from the coconut itself to the first point off the screen.
engine::Polygon calculatePoints(engine::Vec2 coconut, engine::Vec2 aim, engine::Vec2 gravity);

} // namespace zumbar
