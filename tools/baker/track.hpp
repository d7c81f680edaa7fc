#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace baker {

/// One value over time: a number, or a text (path data, say) whose numbers move.
class Track {
public:
    /// Takes a constant or a list of [frame, value, easing]. With a period, the last key leads back to the
    /// first.
    Track(const nlohmann::json& keys, std::optional<double> period);

    std::string textAt(double frame) const;
    double numberAt(double frame) const { return std::stod(textAt(frame)); }

private:
    struct Key {
        double frame;
        std::string value;
        double (*ease)(double); ///< How the value arrives at this key.
    };

    std::vector<Key> keys_;
};

} // namespace baker
