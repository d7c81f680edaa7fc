/*
 * Turns HTML source into paragraphs of plain and linked text. The source is cut to a bounded
 * number of tags and its SVG and MathML tags are renamed, then Gumbo builds a tree which Reader
 * walks depth first. Style travels down by value, so a child inherits its parents' link and
 * heading mark, while text gathers in one open paragraph that block elements close.
 */
#include "engine/services/web_page.hpp"

#include <gumbo.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <regex>
#include <span>
#include <utility>

namespace engine {
namespace {

/// Parsing costs far more than the page's length once tags nest deeply.
constexpr int kMostTags = 1500;
constexpr std::size_t kMostText = 20'000;
constexpr std::size_t kLongestLink = 2048;

constexpr std::array kUnseen{GUMBO_TAG_HEAD, GUMBO_TAG_TITLE, GUMBO_TAG_SCRIPT, GUMBO_TAG_STYLE};
constexpr std::array kHeadings{GUMBO_TAG_H1, GUMBO_TAG_H2, GUMBO_TAG_H3,
                               GUMBO_TAG_H4, GUMBO_TAG_H5, GUMBO_TAG_H6};
constexpr std::array kBlocks{GUMBO_TAG_P,       GUMBO_TAG_DIV,    GUMBO_TAG_BR,     GUMBO_TAG_HR,
                             GUMBO_TAG_LI,      GUMBO_TAG_DT,     GUMBO_TAG_DD,     GUMBO_TAG_TD,
                             GUMBO_TAG_TH,      GUMBO_TAG_PRE,    GUMBO_TAG_NAV,    GUMBO_TAG_SECTION,
                             GUMBO_TAG_ARTICLE, GUMBO_TAG_HEADER, GUMBO_TAG_FOOTER, GUMBO_TAG_BLOCKQUOTE};

bool isAmong(const auto& tags, GumboTag tag) {
    return std::ranges::count(tags, tag) > 0;
}

std::string_view attribute(const GumboElement& element, const char* name) {
    const GumboAttribute* const found = gumbo_get_attribute(&element.attributes, name);
    return found ? found->value : "";
}

class Reader {
public:
    void read(const GumboNode& node, const TextRun& style) {
        if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE)
            append(node.v.text.text, style);
        else if (node.type == GUMBO_NODE_ELEMENT && !isAmong(kUnseen, node.v.element.tag))
            read(node.v.element, style);
    }

    std::vector<Paragraph> finish() {
        endParagraph();
        return std::move(paragraphs_);
    }

private:
    // A block closes the paragraph before and after itself, so text on either side never joins its
    // own. Nested or empty blocks add nothing, as closing an empty paragraph has no effect.
    void read(const GumboElement& element, TextRun style) {
        const bool isHeading = isAmong(kHeadings, element.tag);
        const bool isBlock = isHeading || isAmong(kBlocks, element.tag);
        style.isHeading |= isHeading;
        // An anchor without href gets an empty link, which also ends one inherited from an outer
        // element.
        if (element.tag == GUMBO_TAG_A)
            style.link = attribute(element, "href").substr(0, kLongestLink);
        if (isBlock)
            endParagraph();
        if (element.tag == GUMBO_TAG_IMG) // Often all that a link holds.
            append(attribute(element, "alt"), style);
        for (const void* child : std::span(element.children.data, element.children.length))
            read(*static_cast<const GumboNode*>(child), style);
        if (isBlock)
            endParagraph();
    }

    // Blanks in a row become one space, even across elements, and none starts a paragraph. Each
    // character kept adds one to length_, which therefore never passes kMostText, so the
    // subtraction cannot wrap; at the limit, further text is cut to nothing.
    void append(std::string_view text, const TextRun& style) {
        for (const char c : text.substr(0, kMostText - length_)) {
            const bool isBlank = std::isspace(static_cast<unsigned char>(c)) != 0;
            if (isBlank && (open_.empty() || open_.back().text.ends_with(' ')))
                continue;
            // Only the link is compared: a heading is a block, so its mark cannot change within a
            // paragraph.
            if (open_.empty() || open_.back().link != style.link)
                open_.push_back(style);
            open_.back().text += isBlank ? ' ' : c;
            ++length_;
        }
    }

    void endParagraph() {
        if (!open_.empty())
            paragraphs_.push_back(std::exchange(open_, {}));
    }

    std::vector<Paragraph> paragraphs_;
    Paragraph open_;
    std::size_t length_ = 0;
};

std::string_view firstTags(std::string_view html) {
    int tags = 0;
    // Closing tags count too; the text stops just before the 1501st opening bracket.
    return {html.begin(),
            std::ranges::find_if(html, [&tags](char c) { return c == '<' && ++tags > kMostTags; })};
}

// The parser aborts the process on some SVG and MathML inside tables. As unknown tags they do no harm.
std::string withoutForeignTags(std::string_view html) {
    static const std::regex kForeignTag("<(/?)(svg|math)", std::regex::icase);
    // The captured slash is kept, so opening and closing tags still pair up: svg becomes x-svg in
    // both.
    return std::regex_replace(std::string(html), kForeignTag, "<$1x-$2");
}

} // namespace

std::vector<Paragraph> readWebPage(std::string_view html) {
    // Must outlive the document, whose nodes point into it.
    const std::string source = withoutForeignTags(firstTags(html));
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    GumboOutput* const document = gumbo_parse_with_options(&options, source.data(), source.size());
    Reader reader;
    reader.read(*document->root, {});
    // The reader has copied all that it keeps, so the tree can go before finish() is called.
    gumbo_destroy_output(&options, document);
    return reader.finish();
}

} // namespace engine
