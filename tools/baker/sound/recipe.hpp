#pragma once

#include "room.hpp"
#include "score.hpp"

namespace baker::sound {

enum class Format { Mp3, Wav };

/// Everything that makes one sound file. art/sounds/README.md explains the fields.
struct Recipe {
    Format format = Format::Mp3;
    bool stereo = false;
    /// Seconds; 0 for the length of the score.
    double length = 0;
    double fadeOut = 0.03;
    double loudness = -18;
    Room room;
    std::vector<Layer> layers;
    Score score;
};

Channels render(const Recipe& recipe, const Instruments& instruments);

} // namespace baker::sound
