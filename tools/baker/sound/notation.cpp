/*
 * Turns the text of a score into numbers: note names into frequencies, and bars into timed steps.
 * Bars are split into words and words into tones, but the tones stay text, because chord numbers
 * need a chord to be resolved.
 */
#include "notation.hpp"

#include <cmath>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace baker::sound {
namespace {

// A letter's position is its number of semitones above C; the spaces stand for the sharps.
constexpr std::string_view kSemitones = "C D EF G A B";
constexpr double kA4Frequency = 440;
constexpr int kA4Semitone = 4 * 12 + 9;

} // namespace

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        if (!piece.empty())
            pieces.push_back(piece);
    }
    return pieces;
}

double frequencyOf(const std::string& name) {
    static const std::regex pattern("([A-G])(#?)(b?)([0-8])");
    std::smatch parts;
    if (!std::regex_match(name, parts, pattern))
        throw std::runtime_error("not a note: " + name);
    const int letter = static_cast<int>(kSemitones.find(parts.str(1)));
    // "Bb2" gives 24 + 11 - 1 = 34, which is 23 semitones below A4, or about 116.5 Hz.
    const auto semitone = 12 * std::stoi(parts.str(4)) + letter + parts.length(2) - parts.length(3);
    return kA4Frequency * std::exp2(static_cast<double>(semitone - kA4Semitone) / 12);
}

std::vector<Step> readBar(const std::string& bar) {
    const std::vector<std::string> words = split(bar, ' ');
    const double slot = 1.0 / static_cast<double>(words.size());
    std::vector<Step> steps;
    // True while the last step may still be held. It is set only after a step is added, so
    // steps.back() exists whenever a hold is accepted.
    bool sounding = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == ".") {
            sounding = false;
        } else if (word == "-") {
            if (!sounding)
                throw std::runtime_error("nothing to hold in the bar: " + bar);
            steps.back().length += slot;
        } else {
            const bool soft = word.starts_with('(') && word.ends_with(')');
            const std::string tones = soft ? word.substr(1, word.size() - 2) : word;
            // In "C5 - . (E5+G5)" a slot is 0.25: C5 grows to length 0.5, and the soft pair starts
            // at 0.75.
            steps.push_back({static_cast<double>(i) * slot, slot, soft, split(tones, '+')});
            sounding = true;
        }
    }
    return steps;
}

} // namespace baker::sound
