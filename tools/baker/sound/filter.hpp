/*
 * Splits a signal, one sample per call, into the parts below, around and above a corner frequency.
 * The two state members carry over between calls, so each signal needs its own object, fed in time
 * order.
 */
#pragma once

#include "signal.hpp"

#include <cmath>

namespace baker::sound {

/// A two-pole state-variable filter, which stays stable while its frequency is swept.
class Filter {
public:
    static constexpr double kFlat = std::numbers::sqrt2 / 2;

    struct Output {
        double low;
        double band;
        double high;
    };

    Output process(double input, double frequency, double sharpness = kFlat) {
        const double gain = std::tan(std::numbers::pi * frequency / kSampleRate);
        const double damping = 1 / sharpness;
        const double high = (input - (damping + gain) * band_ - low_) / (1 + gain * (damping + gain));
        const double band = gain * high + band_;
        const double low = gain * band + low_;
        band_ = band + gain * high;
        low_ = low + gain * band;
        // At its centre the raw band comes out multiplied by the sharpness; the damping scales
        // that back to 1.
        return {low, band * damping, high};
    }

private:
    double band_ = 0;
    double low_ = 0;
};

} // namespace baker::sound
