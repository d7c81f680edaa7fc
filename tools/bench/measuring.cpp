/*
 * Reads processor time from the C library and memory figures from Linux's process status.
 */
#include "bench/measuring.hpp"

#include <ctime>
#include <fstream>
#include <stdexcept>

namespace bench {
namespace {

constexpr double kMegabytesPerKibibyte = 1024 / 1e6;

double statusField(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(name))
            return std::stod(line.substr(name.size())) * kMegabytesPerKibibyte;
    throw std::runtime_error("the system does not tell " + name);
}

} // namespace

Milliseconds processorTime() {
    return std::chrono::duration<double>(static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
}

double residentMegabytes() {
    return statusField("VmRSS:");
}

double peakResidentMegabytes() {
    return statusField("VmHWM:");
}

} // namespace bench
