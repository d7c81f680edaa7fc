/*
 * Reads a whole string as one finite number, ignoring blanks around it.
 */
#include "engine/numbers.hpp"

#include <charconv>
#include <cmath>

namespace engine {

std::optional<double> parseNumber(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    // from_chars accepts no leading plus, so " +2.5 " is read as "2.5".
    if (text.starts_with('+'))
        text.remove_prefix(1);

    double value = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // Refuses "12px" for its unread tail, and "inf" and "nan", which from_chars accepts.
    if (error != std::errc{} || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace engine
