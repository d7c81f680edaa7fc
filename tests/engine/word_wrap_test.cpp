/*
 * Checks where text is broken into lines at a given width.
 */
#include "engine/word_wrap.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WordWrap, BreaksAfterBlanksAndHyphens) {
    const Console console;
    SystemFont font(console);
    const TextStyle style;
    // The first line of the second case fills this width exactly, trailing blank included. A word
    // that is too wide stays whole, here after an empty line.
    const float width = font.measure("nnn nnn ", style).width;

    const std::pair<const char*, std::vector<std::string>> cases[]{
        {"", {}},
        {"nnn nnn nnn", {"nnn nnn ", "nnn"}},
        {"nnnn-nnnn", {"nnnn-", "nnnn"}},
        {"\nn\r\n\n - nn - n\n", {"n", "nn - n"}},
        {"nnnnnnnnnn n", {"", "nnnnnnnnnn ", "n"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(wrapText(font, text, style, width), lines) << text;
}

} // namespace
} // namespace engine
