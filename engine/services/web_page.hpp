#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A stretch of a paragraph in one style.
struct TextRun {
    std::string text;
    std::string link; ///< As the page spells it; empty for plain text.
    bool isHeading = false;
};

using Paragraph = std::vector<TextRun>;

/// The text and links of an HTML page. A very long page is cut short.
std::vector<Paragraph> readWebPage(std::string_view html);

} // namespace engine
