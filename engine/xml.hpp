#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

/// Keyed by the letters and digits just before the "=", so that xlink:href is found under "href".
using XmlAttributes = std::map<std::string, std::string, std::less<>>;

struct XmlElement {
    std::string name;
    XmlAttributes attributes;
    std::vector<XmlElement> children;
};

struct XmlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The document's root element. Throws XmlError if the text is not well-formed.
XmlElement parseXml(std::string text);

} // namespace engine
