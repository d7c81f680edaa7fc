#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <string_view>

namespace baker {

/// Parses SVG text and copies into it every SVG file that it links to, relative to `file`. Left to
/// itself librsvg refuses links that lead up a folder, loses their gradients and blurs linked images.
/// The part "head" of "monkey.svg" gets the id "monkey.head".
pugi::xml_document parseSvgSource(std::string_view text, const std::filesystem::path& file);

pugi::xml_node findById(pugi::xml_node root, std::string_view id);

} // namespace baker
