#pragma once

#include "canvas.hpp"

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

#include <filesystem>
#include <memory>
#include <string_view>

namespace baker {

/// A drawing, ready to render at any scale.
class Svg {
public:
    static Svg load(const std::filesystem::path& file);
    /// Links are followed as if the text stood in `file`, which need not exist.
    static Svg parse(std::string_view text, const std::filesystem::path& file);
    /// Takes a document from parseSvgSource.
    explicit Svg(const pugi::xml_document& source);

    Size size() const { return size_; }

    /// Covers the rectangle from (0, 0) to size() in the context's current coordinates.
    void draw(cairo_t* context) const;

private:
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle_{nullptr, g_object_unref};
    Size size_;
};

} // namespace baker
