/*
 * Builds the tile list by number, from 0 to kLevelCount + 1, pairing each picture's path with its
 * layout file name.
 */
#include "screens/levelthumbs.hpp"

#include "frame/names.hpp"

namespace zumbar {

std::vector<Thumbnail> levelthumbs() {
    std::vector<Thumbnail> table;
    for (int level = 0; level <= kLevelCount + 1; ++level)
        table.push_back({"levelselection/assets/levelthumbnails/level-" + std::to_string(level) + ".png",
                         layoutFileName(level)});
    return table;
}

} // namespace zumbar
