#pragma once

#include "geometry.hpp"

#include <random>
#include <string_view>

namespace baker::pieces {

/// Chance that repeats for the same name. The standard distributions differ between libraries, so none is
/// used.
class Dice {
public:
    explicit Dice(std::string_view name) {
        std::seed_seq seed(name.begin(), name.end());
        engine_.seed(seed);
    }

    double roll(double low, double high) { return low + (high - low) * engine_() / std::mt19937::max(); }
    bool chance(double odds) { return roll(0, 1) < odds; }
    Point nudge(Point point, double reach) { return point + Point{roll(-reach, reach), roll(-reach, reach)}; }

    /// About one point in each square of side `spacing`, never in rows that the eye would pick out.
    Points scatter(Box box, double spacing) {
        Points points;
        bool staggered = false;
        for (double y = box.top + spacing / 3; y < box.bottom; y += spacing, staggered = !staggered) {
            for (double x = box.left + (staggered ? 0 : spacing / 2); x < box.right; x += spacing)
                points.push_back(nudge({x, y}, spacing / 3));
        }
        return points;
    }

private:
    std::mt19937 engine_;
};

} // namespace baker::pieces
