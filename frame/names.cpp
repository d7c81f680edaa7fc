/*
 * Turns layout file names and scene names back into level numbers, with 0 for no level.
 */
#include "frame/names.hpp"

#include <charconv>

namespace zumbar {

int getLevel(std::string_view layoutFile) {
    const auto dash = layoutFile.find('-');
    // Without a dash this search starts past the end and fails too, so the one check below covers
    // both.
    const auto extension = layoutFile.find(".svg", dash);
    int level = 0;
    if (extension != std::string_view::npos)
        std::from_chars(layoutFile.data() + dash + 1, layoutFile.data() + extension, level);
    return level;
}

int levelOfScene(std::string_view sceneName) {
    for (int level = 1; level <= kLevelCount; ++level)
        if (sceneName == levelSceneName(level))
            return level;
    return 0;
}

} // namespace zumbar
