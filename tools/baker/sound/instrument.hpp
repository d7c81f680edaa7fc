#pragma once

#include "layer.hpp"

#include <map>
#include <string>

namespace baker::sound {

/// One way in which a bar, a tine or a pan vibrates.
struct Mode {
    double ratio = 1;
    double level = 1;
    double ring = 1;
    double attack = 0.003;
};

struct Instrument {
    std::vector<Mode> modes;
    /// The unpitched part: a mallet's thud, or the whole of a drum.
    std::vector<Layer> strike;
    /// How long a note takes to die once it is let go.
    double release = 0.5;
};

using Instruments = std::map<std::string, Instrument>;

/// One stroke on an instrument. Times are in seconds.
struct Note {
    std::string instrument;
    double start = 0;
    double length = 0;
    double frequency = 0;
    /// From 0 to 1; a harder stroke is brighter as well as louder.
    double force = 1;
    double level = 1;
    double pan = 0;
};

Samples renderNote(const Instrument& instrument, const Note& note, Random& random);

} // namespace baker::sound
