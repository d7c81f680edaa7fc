/*
 * Holds the basic arithmetic on samples that the synthesis is built from: conversions of time and
 * level, fades, mixing and repeatable random numbers.
 */
#include "signal.hpp"

#include <algorithm>
#include <cmath>

namespace baker::sound {

std::size_t toSamples(double seconds) {
    // Negative times become 0, as the unsigned result could not hold them; 0.2 seconds gives 8820.
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * kSampleRate));
}

double toSeconds(std::size_t samples) {
    return static_cast<double>(samples) / kSampleRate;
}

double fromDecibels(double decibels) {
    return std::pow(10.0, decibels / 20);
}

double ramp(double elapsed, double duration) {
    // Checked first, so a duration of zero yields 1 and never reaches the division.
    if (elapsed >= duration)
        return 1;
    return elapsed <= 0 ? 0 : 0.5 - 0.5 * std::cos(std::numbers::pi * elapsed / duration);
}

double peakOf(const Samples& samples) {
    double peak = 0;
    for (const double sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

void amplify(Samples& samples, double gain) {
    for (double& sample : samples)
        sample *= gain;
}

void mixInto(Samples& target, const Samples& source, std::size_t offset, double gain) {
    // The target never shrinks, and any gap before the offset is filled with zeros.
    target.resize(std::max(target.size(), offset + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i)
        target[offset + i] += source[i] * gain;
}

double Random::between(double low, double high) {
    // Each call takes exactly one number from the engine, and both ends of the range can occur.
    return std::lerp(low, high, static_cast<double>(engine_()) / std::mt19937::max());
}

} // namespace baker::sound
