/*
 * Makes a picture for each wanted level by putting its layout and number into a shared SVG frame.
 */
#include "jobs/jobs.hpp"
#include "layouts.hpp"
#include "svg_source.hpp"

#include <sstream>

namespace baker {
namespace {

constexpr const char* kFrame = "parts/thumbnail.svg";
constexpr const char* kOutputStem = "levelselection/assets/levelthumbnails/level-";

// The frame is parsed anew for each level, so no edit carries over to the next. It needs elements
// with the ids "level" and "number"; the changed document is turned back into text for Svg to
// parse.
Svg framed(const std::filesystem::path& frameFile, const std::filesystem::path& layout, int number) {
    pugi::xml_document frame;
    frame.load_string(readFile(frameFile).c_str());
    findById(frame, "level").attribute("href").set_value(layout.c_str());
    findById(frame, "number").text().set(number);
    std::ostringstream text;
    frame.save(text);
    return Svg::parse(text.str(), frameFile);
}

} // namespace

void bakeThumbnails(const Bakery& bakery) {
    for (const auto& [number, layout] : wantedLayouts(bakery))
        bakery.writePicture(kOutputStem + std::to_string(number) + ".png",
                            framed(bakery.art() / kFrame, layout, number), Colours::palette);
}

} // namespace baker
