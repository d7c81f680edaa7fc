/*
 * Finishes a sound in place: filters and fades each channel, measures the loudest window over all
 * channels together, then applies one gain to reach the wanted loudness. Measuring comes after the
 * filtering, so that removed bass does not count. A failure on the peak leaves the channels
 * already changed.
 */
#include "mastering.hpp"

#include "filter.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace baker::sound {
namespace {

constexpr double kLowestFrequency = 35;
constexpr double kWindowSeconds = 0.2;
constexpr double kBassCorner = 100;
constexpr double kPresenceCorner = 1500;
constexpr double kPresenceBoost = 0.6;
/// Leaves room for the MP3 encoder's overshoot and for other sounds playing at the same time.
constexpr double kCeilingDecibels = -3;

void tidy(Samples& samples, double fadeOut) {
    Filter filter;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double left = toSeconds(samples.size() - 1 - i);
        // The fade follows the filter, so the filter's tail cannot lift the end again. With a fade
        // above zero, the last sample has no time left and becomes exactly 0.
        samples[i] = filter.process(samples[i], kLowestFrequency).high * ramp(left, fadeOut);
    }
}

/// The ear hears less of the bass and more of the upper middle than a meter does.
Samples heardPower(Samples samples) {
    Filter bass;
    Filter presence;
    for (double& sample : samples) {
        const double thinned = bass.process(sample, kBassCorner).high;
        const Filter::Output parts = presence.process(thinned, kPresenceCorner);
        sample = std::pow(thinned + kPresenceBoost * (parts.high + parts.band / 2), 2);
    }
    return samples;
}

double loudestLevel(const Channels& channels) {
    Samples power;
    for (const Samples& channel : channels)
        mixInto(power, heardPower(channel), 0, 1 / static_cast<double>(channels.size()));
    const std::size_t window = toSamples(kWindowSeconds);
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < power.size(); ++i) {
        // A running sum: each step adds the newest power and drops the one that leaves the window,
        // which avoids summing the whole window again.
        sum += power[i] - (i >= window ? power[i - window] : 0);
        loudest = std::max(loudest, sum);
    }
    // Dividing by the full window treats a shorter sound as if silence filled the rest.
    return std::sqrt(loudest / static_cast<double>(window));
}

} // namespace

void master(Channels& channels, double loudness, double fadeOut) {
    for (Samples& channel : channels)
        tidy(channel, fadeOut);
    const double level = loudestLevel(channels);
    // This also refuses infinities and NaN, not just zero.
    if (!std::isnormal(level))
        throw std::runtime_error("the sound is silent");
    for (Samples& channel : channels) {
        amplify(channel, fromDecibels(loudness) / level);
        // A peak of 0.8 is -1.94 dB, so the excess is 1.06 dB. A silent channel gives minus
        // infinity and passes.
        const double excess = 20 * std::log10(peakOf(channel)) - kCeilingDecibels;
        if (excess > 0)
            throw std::runtime_error("the peak is " + std::to_string(excess) + " dB too high");
    }
}

} // namespace baker::sound
