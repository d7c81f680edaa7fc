/*
 * Performs a written score as a flat list of notes in seconds. It walks through sections, bars,
 * players, steps and tones, keeping time in beats until a stroke is stored. A running bar start
 * links the sections, so they must be played in order. Small random delays and force changes come
 * from the caller's generator.
 */
#include "score.hpp"

#include "notation.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace baker::sound {
namespace {

constexpr double kBeatsPerBar = 4;
constexpr double kLongestLagSeconds = 0.007;
constexpr double kWeakestForce = 0.86;
constexpr double kSoftForce = 0.5;
constexpr double kRollForce = 0.45;
constexpr double kRollStrokeBeats = 1.0 / 6;

double secondsPerBeat(const Score& score) {
    return 60 / score.tempo;
}

double beatsOf(const Score& score) {
    std::size_t bars = 0;
    // Only spaces separate bars, so a bar with several chords joined by commas still counts once.
    for (const Section& section : score.sections)
        bars += split(section.chords, ' ').size();
    return static_cast<double>(bars) * kBeatsPerBar;
}

class Performance {
public:
    // The closing rest is in beats: 8 bars with a rest of 2 put the last beat at 30. The score and
    // the generator are held by reference and must outlive this object.
    Performance(const Score& score, Random& random)
        : score_(score), random_(random), lastBeat_(beatsOf(score) - score.closingRest) {}

    void playSection(const Section& section) {
        const std::vector<std::string> bars = split(section.chords, ' ');
        for (std::size_t bar = 0; bar < bars.size(); ++bar) {
            // The map visits players in order of name, which also fixes the order of the random
            // draws.
            for (const auto& [player, phraseName] : section.play) {
                const auto& phrase = named(score_.phrases, phraseName);
                // Phrases must repeat a whole number of times: 8 bars take a phrase of 4 but not
                // of 3. Testing for an empty phrase first avoids a division by zero.
                if (phrase.empty() || bars.size() % phrase.size() != 0)
                    throw std::runtime_error("the phrase does not fit its section: " + phraseName);
                playBar(named(score_.players, player), phrase[bar % phrase.size()], split(bars[bar], ','));
            }
            // Advances once all players have played the bar, since they share its start.
            barStart_ += kBeatsPerBar;
        }
    }

    const std::vector<Note>& notes() const { return notes_; }

private:
    void playBar(const Player& player, const std::string& bar, const std::vector<std::string>& chords) {
        for (const Step& step : readBar(bar)) {
            // Chords share the bar equally: with two of them, a step at 0.5 takes the second. A
            // step held past a change keeps the chord it began with.
            const auto chord = static_cast<std::size_t>(step.start * static_cast<double>(chords.size()));
            for (const std::string& tone : step.tones)
                playStep(player, step, frequencyOfTone(tone, chords.at(chord)));
        }
    }

    double frequencyOfTone(const std::string& tone, const std::string& chord) const {
        // A drum has no pitch, and zero stays zero through the octave shift.
        if (tone == "x")
            return 0;
        // Numbers count the chord's notes from 1, so "1" picks the first word; one beyond the
        // chord throws.
        if (std::isdigit(static_cast<unsigned char>(tone.front())))
            return frequencyOf(split(named(score_.chords, chord), ' ').at(std::stoul(tone) - 1));
        return frequencyOf(tone);
    }

    void playStep(const Player& player, const Step& step, double frequency) {
        const double beat = barStart_ + step.start * kBeatsPerBar;
        const double beats = step.length * kBeatsPerBar;
        const double force = step.soft ? kSoftForce : 1;
        const bool rolled = player.rollFrom > 0 && beats >= player.rollFrom;
        strike(player, frequency, swung(beat), rolled ? kRollStrokeBeats : beats, force);
        // A roll fades as it goes and stops a stroke early, to leave the next note room.
        const long strokes = rolled ? std::lround(beats / kRollStrokeBeats) - 1 : 1;
        // The first stroke has already been struck at full force. One rolled beat holds 6 strokes,
        // so 5 are played in all, the last at 4/6 of the beat.
        for (long i = 1; i < strokes; ++i) {
            // Only the roll's start is swung; the offsets are added afterwards to keep the strokes
            // evenly spaced.
            const double offset = static_cast<double>(i) * kRollStrokeBeats;
            strike(player, frequency, swung(beat) + offset, kRollStrokeBeats,
                   force * kRollForce * (1 - offset / beats / 2));
        }
    }

    /// Delays the half-beats most and the beats not at all.
    double swung(double beat) const { return beat + score_.swing * 2 * std::abs(beat - std::round(beat)); }

    void strike(const Player& player, double frequency, double beat, double beats, double force) {
        // Strokes in the closing rest are dropped before any random draw, so they do not disturb
        // the notes that follow.
        if (beat >= lastBeat_)
            return;
        // The random lag only delays, so no note starts before its beat. Lengths are cut at the
        // last beat, and each octave doubles or halves the frequency.
        notes_.push_back({.instrument = player.instrument,
                          .start = beat * secondsPerBeat(score_) + random_.between(0, kLongestLagSeconds),
                          .length = std::min(beats, lastBeat_ - beat) * secondsPerBeat(score_),
                          .frequency = std::ldexp(frequency, player.octave),
                          .force = force * random_.between(kWeakestForce, 1),
                          .level = player.level,
                          .pan = player.pan});
    }

    const Score& score_;
    Random& random_;
    double lastBeat_;
    double barStart_ = 0;
    std::vector<Note> notes_;
};

} // namespace

// Includes the closing rest, which leaves time for the last notes to die away.
double secondsOf(const Score& score) {
    return beatsOf(score) * secondsPerBeat(score);
}

std::vector<Note> perform(const Score& score, Random& random) {
    Performance performance(score, random);
    for (const Section& section : score.sections)
        performance.playSection(section);
    return performance.notes();
}

} // namespace baker::sound
