/*
 * Synthesizes layers as sums of scattered copies. Each copy starts as a raw wave, passes through
 * the layer's bands if it has any, is shaped by attack, ring and release, and is then added to a
 * mix that grows to fit. Timing, pitch and noise share one random generator, so adding a copy or a
 * noise sample changes the draws of everything rendered after it.
 */
#include "layer.hpp"

#include "filter.hpp"

#include <algorithm>
#include <cmath>

namespace baker::sound {
namespace {

constexpr double kHighestBuzzHarmonic = 6000;

// Interpolates by ratio, so that equal times cover equal musical intervals: halfway through {200,
// 800} the result is 200 * 4^0.5 = 400. A single entry holds steady.
double frequencyAt(const Glide& glide, double progress) {
    const double position = progress * static_cast<double>(glide.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    const double from = glide.at(index);
    const double to = glide.at(std::min(index + 1, glide.size() - 1));
    return from * std::pow(to / from, position - std::floor(position));
}

/// A sawtooth summed from its harmonics, so that it cannot alias.
double buzz(double phase, double frequency) {
    double sum = 0;
    // The last factor fades each harmonic to nothing as it nears the limit, so harmonics don't pop
    // in or out during a glide. The frequency must be above zero for the loop to end.
    for (int harmonic = 1; harmonic * frequency < kHighestBuzzHarmonic; ++harmonic)
        sum += std::sin(harmonic * phase) / harmonic * (1 - harmonic * frequency / kHighestBuzzHarmonic);
    return sum;
}

Samples oscillate(const Layer& layer, double transpose, Random& random) {
    Samples samples(toSamples(layer.length));
    double phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = toSeconds(i);
        const double sway = std::sin(kTurn * layer.wobble.rate * time);
        const double frequency =
            transpose * frequencyAt(layer.pitch, time / layer.length) * (1 + layer.wobble.pitch * sway);
        const double value = layer.wave == Wave::Noise  ? random.between(-1, 1)
                             : layer.wave == Wave::Buzz ? buzz(phase, frequency)
                                                        : std::sin(phase);
        samples[i] = value * (1 + layer.wobble.level * sway);
        // Summing the phase step by step keeps the wave continuous while the frequency changes.
        phase += kTurn * frequency / kSampleRate;
    }
    return samples;
}

// The bands work side by side on the same source and their outputs are added. Their centres follow
// the copy's transposition, as its pitch does.
Samples throughBands(const Samples& source, const Layer& layer, double transpose) {
    Samples sum(source.size());
    for (const Band& band : layer.bands) {
        // One stage alone lets through enough treble to hiss.
        Filter first;
        Filter second;
        for (std::size_t i = 0; i < source.size(); ++i) {
            const double centre = transpose * frequencyAt(band.centre, toSeconds(i) / layer.length);
            const double once = first.process(source[i], centre, band.sharpness).band;
            sum[i] += band.level * second.process(once, centre, band.sharpness).band;
        }
    }
    return sum;
}

Samples renderCopy(const Layer& layer, double transpose, Random& random) {
    Samples samples = oscillate(layer, transpose, random);
    if (!layer.bands.empty())
        samples = throughBands(samples, layer, transpose);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = toSeconds(i);
        samples[i] *=
            ramp(time, layer.attack) * ringDown(time, layer.ring) * ramp(layer.length - time, layer.release);
    }
    return samples;
}

} // namespace

// A ring of zero or less means no decay. With a ring of 2, one second leaves -30 dB, about 0.032.
double ringDown(double time, double ring) {
    return ring > 0 ? fromDecibels(-60 * time / ring) : 1;
}

Samples renderLayers(const std::vector<Layer>& layers, Random& random) {
    Samples mix;
    for (const Layer& layer : layers) {
        const Scatter& scatter = layer.scatter;
        for (int i = 0; i < scatter.count; ++i) {
            // Each copy falls at random within its own equal share of the time: with 4 copies, the
            // third lands between 0.5 and 0.75.
            const double progress = (i + random.between(0, 1)) / scatter.count;
            const double transpose = std::exp2(random.between(-scatter.octaves, scatter.octaves));
            const Samples copy = renderCopy(layer, transpose, random);
            const double level = layer.level * std::pow(scatter.lastLevel, progress);
            // Dividing by the peak makes the level the copy's actual peak, however much the bands
            // took away.
            mixInto(mix, copy, toSamples(layer.start + progress * scatter.time), level / peakOf(copy));
        }
    }
    return mix;
}

} // namespace baker::sound
