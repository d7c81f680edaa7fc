#pragma once

#include "instrument.hpp"

#include <stdexcept>

namespace baker::sound {

struct Player {
    std::string instrument;
    double level = 1;
    double pan = 0;
    int octave = 0;
    /// Notes of at least this many beats are rolled; 0 for none.
    double rollFrom = 0;
};

struct Section {
    /// A word for each bar; a bar with several chords joins them with commas.
    std::string chords;
    /// Each player's phrase, repeated until the section is full.
    std::map<std::string, std::string> play;
};

/// A piece in four-four time. art/sounds/README.md explains the fields.
struct Score {
    double tempo = 120;
    double swing = 0;
    double closingRest = 0;
    std::map<std::string, Player> players;
    std::map<std::string, std::string> chords;
    std::map<std::string, std::vector<std::string>> phrases;
    std::vector<Section> sections;
};

double secondsOf(const Score& score);

/// Every stroke of the piece, a little uneven in time and force, as people play.
std::vector<Note> perform(const Score& score, Random& random);

/// Like `map.at`, but says which name was misspelt.
template <typename Value>
const Value& named(const std::map<std::string, Value>& map, const std::string& name) {
    const auto found = map.find(name);
    if (found == map.end())
        throw std::runtime_error("unknown name: " + name);
    return found->second;
}

} // namespace baker::sound
