#pragma once

#include "bakery.hpp"

#include <filesystem>
#include <map>

namespace baker {

/// The files assets/level-N.svg that --only lets through, by level number.
std::map<int, std::filesystem::path> wantedLayouts(const Bakery& bakery);

} // namespace baker
