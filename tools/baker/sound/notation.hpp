#pragma once

#include <string>
#include <vector>

namespace baker::sound {

/// Something struck in a bar. Times are in bars from the start of that bar.
struct Step {
    double start = 0;
    double length = 0;
    bool soft = false;
    /// Note names, numbers of chord notes, or "x" for a drum.
    std::vector<std::string> tones;
};

/// The non-empty pieces of `text` between separators.
std::vector<std::string> split(const std::string& text, char separator);

/// The frequency of a note name such as "C5", "F#4" or "Bb2".
double frequencyOf(const std::string& name);

/// Reads a bar such as "C5 - . (E5+G5)", whose words share its time equally.
std::vector<Step> readBar(const std::string& bar);

} // namespace baker::sound
