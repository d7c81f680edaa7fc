#pragma once

#include <cstddef>
#include <numbers>
#include <random>
#include <vector>

namespace baker::sound {

inline constexpr int kSampleRate = 44100;
inline constexpr double kTurn = 2 * std::numbers::pi;

using Samples = std::vector<double>;
/// One channel for mono; left and right for stereo.
using Channels = std::vector<Samples>;

std::size_t toSamples(double seconds);
double toSeconds(std::size_t samples);
double fromDecibels(double decibels);

/// Eases from 0 to 1 as `elapsed` goes from 0 to `duration`: an edge that does not click.
double ramp(double elapsed, double duration);

double peakOf(const Samples& samples);
void amplify(Samples& samples, double gain);

/// Adds `source` to `target` from `offset` on, lengthening `target` as needed.
void mixInto(Samples& target, const Samples& source, std::size_t offset, double gain);

/// The same numbers on every bake. The standard distributions differ between libraries, so none is used.
class Random {
public:
    double between(double low, double high);

private:
    std::mt19937 engine_;
};

} // namespace baker::sound
