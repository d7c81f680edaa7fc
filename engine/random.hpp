/*
 * Draws numbers from one shared generator, so the same seed and the same order of calls repeat the
 * same results.
 */
#pragma once

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    void seed(std::uint32_t value) { generator_.seed(value); }

    /// Both ends included.
    int between(int lowest, int highest) {
        // `lowest` must not exceed `highest`.
        return std::uniform_int_distribution(lowest, highest)(generator_);
    }
    /// From 0 up to 1.
    float fraction() { return std::uniform_real_distribution<float>()(generator_); }
    bool coinToss() { return between(0, 1) == 1; }

private:
    std::minstd_rand generator_;
};

} // namespace engine
