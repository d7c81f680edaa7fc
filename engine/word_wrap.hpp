#pragma once

#include "engine/system_text.hpp"

#include <string_view>
#include <vector>

namespace engine {

/// Fills lines with words, each with the blanks and hyphens that follow it. The first line starts at
/// `indent`, and is empty if not even one word fits there. A word wider than the width overflows it.
std::vector<std::string> breakLine(SystemFont& font, std::string_view line, const TextStyle& style,
                                   float width, float indent = 0);

/// Breaks each line of a text, without its leading blanks and hyphens. Empty lines are dropped.
std::vector<std::string> wrapText(SystemFont& font, std::string_view text, const TextStyle& style,
                                  float width);

} // namespace engine
