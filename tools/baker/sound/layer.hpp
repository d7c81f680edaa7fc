#pragma once

#include "signal.hpp"

namespace baker::sound {

/// Frequencies that a layer glides through, evenly spread over its length.
using Glide = std::vector<double>;

enum class Wave { Sine, Buzz, Noise };

struct Band {
    Glide centre;
    double sharpness = 1;
    double level = 1;
};

struct Wobble {
    double rate = 0;
    double pitch = 0;
    double level = 0;
};

/// Turns a layer into a shower of copies: splinters, bubbles, grit.
struct Scatter {
    int count = 1;
    double time = 0;
    double octaves = 0;
    double lastLevel = 1;
};

/// One ingredient of an effect or a drum. art/sounds/README.md explains the fields.
struct Layer {
    Wave wave = Wave::Sine;
    double start = 0;
    double length = 0.1;
    double level = 1;
    double attack = 0.002;
    double ring = 0;
    double release = 0.01;
    Glide pitch = {440};
    Wobble wobble;
    std::vector<Band> bands;
    Scatter scatter;
};

/// What is left after `time` of a sound that takes `ring` seconds to fall by 60 dB.
double ringDown(double time, double ring);

Samples renderLayers(const std::vector<Layer>& layers, Random& random);

} // namespace baker::sound
