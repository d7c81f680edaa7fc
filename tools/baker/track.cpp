/*
 * Turns keyframes into a value for any frame. The constructor brings constants, lists and
 * repeating tracks into one sorted list of keys with text values, and textAt finds the two keys
 * around a frame and blends the numbers in their texts by the later key's easing.
 */
#include "track.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <regex>
#include <sstream>

namespace baker {
namespace {

using Easing = double (*)(double);

// Maps the way from one key to the next, 0 to 1, onto the share of the change made so far. "step"
// stays at 0, which holds the old value until the next key's frame.
Easing easingNamed(const std::string& name) {
    static const std::map<std::string, Easing> kEasings = {
        {"smooth", [](double t) { return (1 - std::cos(t * std::numbers::pi)) / 2; }},
        {"linear", [](double t) { return t; }},
        {"in", [](double t) { return t * t; }},
        {"out", [](double t) { return t * (2 - t); }},
        {"step", [](double) { return 0.0; }},
    };
    if (!kEasings.contains(name))
        throw std::runtime_error("no easing is called " + name);
    return kEasings.at(name);
}

std::string asText(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

const std::regex kNumber{R"(-?\d*\.?\d+)"};

/// What is left of a text when its numbers and spacing do not count.
std::string shapeOf(const std::string& text) {
    // "M 1 2" and "M10 -2.5" both become "M00", so they can be blended.
    std::string shape = std::regex_replace(text, kNumber, "0");
    std::erase(shape, ' ');
    return shape;
}

/// Texts that differ in more than their numbers have nothing in between, and nor have colours.
std::string blend(const std::string& from, const std::string& to, double amount) {
    if (from.find('#') != std::string::npos || shapeOf(from) != shapeOf(to))
        return from;

    std::ostringstream blended;
    std::string rest = from;
    // Equal shapes hold equally many numbers, so this iterator cannot run out before the loop
    // does.
    std::sregex_iterator target{to.begin(), to.end(), kNumber};
    for (std::smatch number; std::regex_search(rest, number, kNumber); rest = number.suffix(), ++target) {
        // Path data may run numbers together ("3-2"), which a change of sign would turn into one.
        const bool runTogether = number.position() == 0 && rest != from;
        // Halfway from "3-2" to "3 2" the numbers are 3 and 0: with the space that gives "3 0",
        // without it "30".
        blended << (runTogether ? " " : number.prefix().str())
                << std::lerp(std::stod(number.str()), std::stod(target->str()), amount);
    }
    return blended.str() + rest;
}

} // namespace

Track::Track(const nlohmann::json& keys, std::optional<double> period) {
    if (!keys.is_array()) {
        // The frame does not matter, since textAt gives a lone key's value before and after it.
        keys_.push_back({1, asText(keys), easingNamed("step")});
        return;
    }
    for (const auto& key : keys)
        keys_.push_back({key.at(0), asText(key.at(1)), easingNamed(key.size() > 2 ? key[2] : "smooth")});
    // Two keys may share a frame, which makes the value jump there.
    if (keys_.empty() || !std::ranges::is_sorted(keys_, {}, &Key::frame))
        throw std::runtime_error("a track needs keys, in frame order: " + keys.dump());

    if (period) {
        // Copies, because inserting moves the keys. With a period of 60, keys at 10 and 50 gain
        // neighbours at -10 and 70, so frames 0 and 60 both lie halfway from the last value to the
        // first.
        const Key first = keys_.front();
        const Key last = keys_.back();
        keys_.insert(keys_.begin(), {last.frame - *period, last.value, last.ease});
        keys_.push_back({first.frame + *period, first.value, first.ease});
    }
}

std::string Track::textAt(double frame) const {
    const auto next = std::ranges::find_if(keys_, [&](const Key& key) { return key.frame > frame; });
    if (next == keys_.begin())
        return next->value;
    const Key& previous = *std::prev(next);
    if (next == keys_.end())
        return previous.value;
    // `next` lies strictly after `frame` and `previous` does not, so the divisor is above zero.
    return blend(previous.value, next->value,
                 next->ease((frame - previous.frame) / (next->frame - previous.frame)));
}

} // namespace baker
