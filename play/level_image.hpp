#pragma once

#include "engine/image.hpp"

#include <string_view>

namespace zumbar {

/// Where the pictures that layouts name are kept.
inline std::string levelPicture(std::string_view file) {
    return "gameplay/assets/images/backgrounds/" + std::string(file);
}

inline constexpr std::string_view kCoconutPicture = "coconut-x15.png";
inline constexpr engine::Size kCoconutSize{10, 10};

/// An object of a level. Its name and type say what part it plays.
class LevelImage : public engine::Image {
public:
    using Image::Image;

    std::string type;
};

} // namespace zumbar
