#include "room.hpp"

#include "filter.hpp"
#include "layer.hpp"

#include <array>
#include <cmath>

namespace baker::sound {
namespace {

// Lengths in samples; primes, so that the echoes never line up into a pitch.
constexpr std::array<std::size_t, 3> kDiffuserLengths = {113, 241, 379};
constexpr std::array<std::size_t, 8> kPathLengths = {887, 1109, 1361, 1583, 1873, 2141, 2473, 2819};
constexpr double kDiffusion = 0.6;
constexpr double kLowestEcho = 220;
constexpr double kHighestEcho = 5500;

/// An all-pass stage: smears a tap in time and leaves its colour alone.
void diffuse(Samples& samples, std::size_t length) {
    Samples line(length);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double& slot = line[i % length];
        const double fed = samples[i] + kDiffusion * slot;
        samples[i] = slot - kDiffusion * fed;
        slot = fed;
    }
}

/// What the room is fed: all channels, without the bass that would muddy it.
Samples sendOf(const Channels& channels) {
    Samples send;
    for (const Samples& channel : channels)
        mixInto(send, channel, 0, 1);
    Filter filter;
    for (double& sample : send)
        sample = filter.process(sample, kLowestEcho).high;
    for (const std::size_t length : kDiffuserLengths)
        diffuse(send, length);
    return send;
}

struct Path {
    Samples line;
    double gain = 0;
    Filter air;
    double echo = 0;
};

} // namespace

// A feedback delay network: every path feeds all the others through a lossless (Householder) mix.
void addRoom(Channels& channels, const Room& room) {
    std::vector<Path> paths;
    paths.reserve(std::size(kPathLengths));
    for (const std::size_t length : kPathLengths)
        paths.push_back({.line = Samples(length), .gain = ringDown(toSeconds(length), room.ring)});

    const Samples send = sendOf(channels);
    const auto count = static_cast<double>(paths.size());
    for (std::size_t i = 0; i < send.size(); ++i) {
        double sum = 0;
        for (Path& path : paths) {
            path.echo = path.gain * path.air.process(path.line[i % path.line.size()], kHighestEcho).low;
            sum += path.echo;
        }
        for (std::size_t p = 0; p < paths.size(); ++p) {
            Path& path = paths[p];
            path.line[i % path.line.size()] = send[i] / std::sqrt(count) + path.echo - 2 * sum / count;
            channels[p % channels.size()][i] += room.level * path.echo;
        }
    }
}

} // namespace baker::sound
