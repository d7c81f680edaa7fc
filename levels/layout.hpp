#pragma once

#include "engine/console.hpp"
#include "engine/geometry.hpp"
#include "engine/xml.hpp"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zumbar {

/// One `image` element of a layout: an object of the level.
struct LayoutImage {
    std::string name;
    std::string type;
    std::string file; ///< Without any folder.
    engine::Size size;
    engine::Vec2 corner; ///< Top left of the upright box around the turned picture.
    float rotation = 0;
    engine::XmlAttributes attributes;

    /// Where the picture's centre lies when it is shown at the given size.
    engine::Vec2 centreAt(engine::Size shownSize) const;
    engine::Vec2 centre() const { return centreAt(size); }

    /// Empty if the attribute is absent.
    std::string_view text(std::string_view attribute) const;
    /// Nothing if the attribute is absent, no number, or too large to mean anything.
    std::optional<float> number(std::string_view attribute) const;
};

/// The collision outlines of one name.
struct Outlines {
    /// As written: the first point of each is absolute, the others are steps from the point before.
    std::vector<engine::Polygon> pointsTable;
    float xTransform = 0;
    float yTransform = 0;
};

struct Layout {
    std::map<std::string, Outlines, std::less<>> polygonStore;
    std::vector<LayoutImage> images;

    /// Every outline of that name, relative to `centre`.
    std::vector<engine::Polygon> outlinesAbout(std::string_view name, engine::Vec2 centre) const;
};

struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws LayoutError if the text is no layout at all. An unusable element is printed and left out.
Layout parseLayout(std::string text, const engine::Console& console);

/// One stored outline as corners relative to `centre`.
engine::Polygon calculateTransformedPoints(const engine::Polygon& steps, engine::Vec2 centre,
                                           const Outlines& outlines);

} // namespace zumbar
