#pragma once

#include "engine/geometry.hpp"

#include <optional>

namespace engine {

inline constexpr std::size_t kMaxCorners = 8;

/// The convex corners of an outline that the solver can take, or nothing. Box2D aborts the process on
/// an outline without real area, so every shape passes through here first.
std::optional<Polygon> usableOutline(Polygon points);
bool isUsableRadius(float radius);

} // namespace engine
