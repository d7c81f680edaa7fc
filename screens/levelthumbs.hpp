#pragma once

#include <string>
#include <vector>

namespace zumbar {

struct Thumbnail {
    std::string thumb; ///< The tile's picture.
    std::string level; ///< The layout file that it stands for.
};

/// The level select's tiles in order: the gift tile as level 0, the levels, and the end tile.
std::vector<Thumbnail> levelthumbs();

} // namespace zumbar
