#pragma once

#include "png.hpp"
#include "svg.hpp"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

/// Where a job finds its sources and leaves its results. Output names are relative to assets/.
class Bakery {
public:
    Bakery(const std::filesystem::path& root, std::string only);

    std::filesystem::path art() const { return root_ / "art"; }
    std::filesystem::path assets() const { return root_ / "assets"; }

    /// Whether --only lets this name through.
    bool wants(const std::filesystem::path& name) const;

    /// The wanted files anywhere below art/`folder`, sorted.
    std::vector<std::filesystem::path> sources(const std::filesystem::path& folder,
                                               std::string_view extension) const;

    /// Leaves a file alone that already holds these bytes.
    void write(const std::filesystem::path& name, std::string_view bytes) const;

    /// Writes NAME.png, NAME-x15.png and NAME-x2.png, given "NAME.png". `draw` works in content units.
    void writePicture(const std::filesystem::path& name, Size size, const std::function<void(cairo_t*)>& draw,
                      Colours colours = Colours::exact) const;
    void writePicture(const std::filesystem::path& name, const Svg& svg,
                      Colours colours = Colours::exact) const;

private:
    std::filesystem::path root_;
    std::string only_;
};

std::string readFile(const std::filesystem::path& file);

} // namespace baker
