/*
 * Finds the sources below art/ and leaves results below assets/, both narrowed by one name filter.
 * Pictures are drawn afresh for every scale, encoded, and passed to the same write that skips
 * files whose bytes have not changed.
 */
#include "bakery.hpp"

#include "engine/files.hpp"

#include <algorithm>
#include <fstream>
#include <iostream>

namespace baker {
namespace fs = std::filesystem;
namespace {

struct Variant {
    const char* ending;
    double scale;
};

// A picture of 100 by 40 units becomes 100 by 40, 150 by 60 and 200 by 80 pixels.
constexpr Variant kVariants[] = {{".png", 1.0}, {"-x15.png", 1.5}, {"-x2.png", 2.0}};

} // namespace

// Canonical paths need an existing root, so a wrong one throws here.
Bakery::Bakery(const fs::path& root, std::string only) : root_(fs::canonical(root)), only_(std::move(only)) {}

// A plain substring match on the path with forward slashes; an empty filter matches every name.
bool Bakery::wants(const fs::path& name) const {
    return name.generic_string().find(only_) != std::string::npos;
}

std::vector<fs::path> Bakery::sources(const fs::path& folder, std::string_view extension) const {
    std::vector<fs::path> files;
    // The directory iterator would throw on a missing folder; here it just means no sources.
    if (!fs::is_directory(art() / folder))
        return files;
    for (const fs::path& file : fs::recursive_directory_iterator(art() / folder)) {
        if (file.extension() == extension && wants(file.lexically_relative(art())))
            files.push_back(file);
    }
    // Directory iteration has no fixed order, so sorting keeps runs alike.
    std::ranges::sort(files);
    return files;
}

void Bakery::write(const fs::path& name, std::string_view bytes) const {
    const fs::path file = assets() / name;
    if (fs::exists(file) && readFile(file) == bytes)
        return;
    fs::create_directories(file.parent_path());
    std::ofstream stream{file, std::ios::binary};
    // Flushing inside the condition brings out errors that buffering would otherwise hide until
    // the stream closes.
    if (!(stream << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.string());
    std::cout << "baked " << name.generic_string() << '\n';
}

void Bakery::writePicture(const fs::path& name, Size size, const std::function<void(cairo_t*)>& draw,
                          Colours colours) const {
    for (const auto& [ending, scale] : kVariants) {
        const Canvas canvas{size, scale};
        draw(canvas.context());
        // "a/b.png" loses its extension and then gains an ending, as in "a/b-x15.png". `draw` runs
        // once per scale, so it must not depend on what an earlier run left behind.
        write(fs::path{name}.replace_extension().concat(ending), encodePng(canvas, colours));
    }
}

void Bakery::writePicture(const fs::path& name, const Svg& svg, Colours colours) const {
    writePicture(
        name, svg.size(), [&](cairo_t* context) { svg.draw(context); }, colours);
}

// Turns the engine's empty result into an exception, so callers need no check.
std::string readFile(const fs::path& file) {
    std::optional<std::string> bytes = engine::readFile(file);
    if (!bytes)
        throw std::runtime_error("cannot read " + file.string());
    return std::move(*bytes);
}

} // namespace baker
