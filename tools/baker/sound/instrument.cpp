/*
 * Builds a note by adding one decaying sine wave per mode to the unpitched strike, then scales the
 * sum by force and level. Only the strike draws from the random generator.
 */
#include "instrument.hpp"

#include <algorithm>
#include <cmath>

namespace baker::sound {
namespace {

constexpr double kHighestMode = 12000;
/// Ring times are given for this note; lower notes ring longer and higher ones shorter, as real bars do.
constexpr double kRingReference = 440;

Samples renderMode(const Mode& mode, const Note& note, double release) {
    // At 1760 Hz the root is 1/2, so the mode rings half as long as given.
    const double ring = mode.ring * std::sqrt(kRingReference / note.frequency);
    const double end = std::min(ring, note.length + release);
    Samples samples(toSamples(end));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = toSeconds(i);
        const double envelope =
            ramp(time, mode.attack) * ringDown(time, ring) * ramp(end - time, std::min(release, end / 2));
        samples[i] = envelope * std::sin(kTurn * note.frequency * mode.ratio * time);
    }
    return samples;
}

} // namespace

Samples renderNote(const Instrument& instrument, const Note& note, Random& random) {
    Samples samples = renderLayers(instrument.strike, random);
    for (const Mode& mode : instrument.modes) {
        if (note.frequency * mode.ratio > kHighestMode)
            continue;
        // Ratio 1 keeps its level at any force, while at force 0.5 a mode at ratio 4 is halved and
        // one at ratio 16 is quartered.
        const double brightness = std::pow(note.force, std::log2(mode.ratio) / 2);
        mixInto(samples, renderMode(mode, note, instrument.release), 0, mode.level * brightness);
    }
    amplify(samples, note.force * note.level);
    return samples;
}

} // namespace baker::sound
