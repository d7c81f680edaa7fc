#pragma once

#include "canvas.hpp"

#include <string>

namespace baker {

enum class Colours : std::uint8_t {
    exact,
    /// The best 256: a third of the size, and no different to the eye where there is no wide gradient.
    palette
};

/// The bytes of a PNG file, packed tighter than cairo's own writer does.
std::string encodePng(const Canvas& canvas, Colours colours = Colours::exact);

} // namespace baker
