#pragma once

#include <string>
#include <string_view>

namespace test {

/// Hands the bytes to one of the game's readers ("layout", "save", "font", "news" or "page") and then
/// uses whatever it made of them. Throws std::out_of_range for any other name.
void feedReader(std::string_view reader, const std::string& bytes);

} // namespace test
