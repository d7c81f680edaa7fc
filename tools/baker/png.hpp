#pragma once

#include "canvas.hpp"

#include <string>

namespace baker {

/// The bytes of a lossless PNG file, packed tighter than cairo's own writer does.
std::string encodePng(const Canvas& canvas);

} // namespace baker
