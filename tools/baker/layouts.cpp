/*
 * Finds the level layouts directly inside the assets folder and sorts them by number.
 */
#include "layouts.hpp"

#include <regex>

namespace baker {

std::map<int, std::filesystem::path> wantedLayouts(const Bakery& bakery) {
    static const std::regex kLayoutName{R"(level-(\d+)\.svg)"};
    std::map<int, std::filesystem::path> layouts;
    for (const std::filesystem::path& file : std::filesystem::directory_iterator(bakery.assets())) {
        const std::string name = file.filename().string();
        // The whole name has to match: level-12.svg gives 12, while level-12-old.svg is passed
        // over. If two names give the same number, emplace keeps the first one met.
        if (std::smatch match; std::regex_match(name, match, kLayoutName) && bakery.wants(name))
            layouts.emplace(std::stoi(match[1]), file);
    }
    return layouts;
}

} // namespace baker
