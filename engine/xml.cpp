#include "engine/xml.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <string_view>

namespace engine {
namespace {

// Deeper elements are left out, so that no document can exhaust the stack.
constexpr int kMaxDepth = 32;

std::string keyOf(std::string_view name) {
    const auto isKeyCharacter = [](unsigned char c) { return std::isalnum(c) != 0; };
    return {std::find_if_not(name.rbegin(), name.rend(), isKeyCharacter).base(), name.end()};
}

// Parsed in place, the value of name="value" starts two characters past the end of its name.
bool isWrittenTightly(const pugi::xml_attribute& attribute) {
    const std::string_view name = attribute.name();
    return attribute.value() == name.data() + name.size() + 2;
}

XmlElement convert(const pugi::xml_node& node, int depth) {
    XmlElement element{.name = node.name()};
    for (const pugi::xml_attribute& attribute : node.attributes())
        if (isWrittenTightly(attribute))
            element.attributes[keyOf(attribute.name())] = attribute.value();
    for (const pugi::xml_node& child : node.children())
        if (child.type() == pugi::node_element && depth < kMaxDepth)
            element.children.push_back(convert(child, depth + 1));
    return element;
}

} // namespace

XmlElement parseXml(std::string text) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer_inplace(
        text.data(), text.size(), pugi::parse_escapes | pugi::parse_eol, pugi::encoding_utf8);
    if (!result)
        throw XmlError(std::string(result.description()) + " at byte " + std::to_string(result.offset));
    return convert(document.document_element(), 0);
}

} // namespace engine
