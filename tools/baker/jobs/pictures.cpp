/*
 * Bakes every wanted SVG below art/pictures, keeping its relative path and name under assets/.
 */
#include "jobs/jobs.hpp"

namespace baker {

void bakePictures(const Bakery& bakery) {
    for (const auto& source : bakery.sources("pictures", ".svg")) {
        auto name = source.lexically_relative(bakery.art() / "pictures");
        bakery.writePicture(name.replace_extension(".png"), Svg::load(source));
    }
}

} // namespace baker
