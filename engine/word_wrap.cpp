/*
 * Breaks text into lines that fit a width. wrapText() splits at line breaks and strips each line's
 * leading separators, then breakLine() fills lines word by word, measuring with the font. Both use
 * up their view from the front through take(), for which npos means the rest.
 */
#include "engine/word_wrap.hpp"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kSeparators = " \t\v\f-";
constexpr std::string_view kLineBreaks = "\r\n";

/// Cuts the text at `length`, or at its end, and hands back the front part.
std::string_view take(std::string_view& text, std::size_t length) {
    const std::string_view front = text.substr(0, length);
    text.remove_prefix(front.size());
    return front;
}

} // namespace

std::vector<std::string> breakLine(SystemFont& font, std::string_view line, const TextStyle& style,
                                   float width, float indent) {
    std::vector<std::string> lines(1);
    while (!line.empty()) {
        // A word ends where the next one starts: "well-known fact" gives "well-", "known " and
        // "fact".
        const std::string word(
            take(line, line.find_first_not_of(kSeparators, line.find_first_of(kSeparators))));
        // The line is measured whole with the new word, whose trailing blanks count towards the
        // width.
        if (indent + font.measure(lines.back() + word, style).width <= width) {
            lines.back() += word;
        } else {
            // The word goes in even if it is too wide, so the loop moves on.
            lines.push_back(word);
            indent = 0;
        }
    }
    return lines;
}

std::vector<std::string> wrapText(SystemFont& font, std::string_view text, const TextStyle& style,
                                  float width) {
    std::vector<std::string> lines;
    while (true) {
        take(text, text.find_first_not_of(kLineBreaks));
        if (text.empty())
            return lines;
        std::string_view line = take(text, text.find_first_of(kLineBreaks));
        take(line, line.find_first_not_of(kSeparators));
        std::ranges::move(breakLine(font, line, style, width), std::back_inserter(lines));
    }
}

} // namespace engine
