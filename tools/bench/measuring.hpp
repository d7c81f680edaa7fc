#pragma once

#include <algorithm>
#include <chrono>
#include <string_view>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// Real time, whatever the process was doing.
Milliseconds timeOf(const auto& work) {
    const Clock::time_point start = Clock::now();
    work();
    return Clock::now() - start;
}

/// What all threads of the process have used so far.
Milliseconds processorTime();

/// The middle one of several tries, so that one disturbance of the machine does not decide.
auto medianOf(int tries, const auto& measure) {
    std::vector<decltype(measure())> results(tries);
    std::ranges::generate(results, measure);
    std::sort(results.begin(), results.end());
    return results[results.size() / 2];
}

/// The process's resident memory, in millions of bytes.
double residentMegabytes();
double peakResidentMegabytes();

} // namespace bench
