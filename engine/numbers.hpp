#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The finite decimal number that the whole text spells, blanks around it aside.
std::optional<double> parseNumber(std::string_view text);

} // namespace engine
