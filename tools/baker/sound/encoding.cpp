#include "encoding.hpp"

#include <lame/lame.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace baker::sound {
namespace {

// LAME's scale, on which 0 is best. The stereo tunes are nearly all of the bytes, so they get fewer.
constexpr int kMonoQuality = 2;
constexpr int kStereoQuality = 5;
/// What LAME may write beyond 1.25 bytes a sample, for the body and again for the flush.
constexpr std::size_t kMp3Slack = 2 * 7200;

int checked(int result) {
    if (result < 0)
        throw std::runtime_error("LAME failed with code " + std::to_string(result));
    return result;
}

std::string littleEndian(std::size_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
    return bytes;
}

std::string riffChunk(const std::string& name, const std::string& body) {
    return name + littleEndian(body.size(), 4) + body;
}

} // namespace

std::string encodeMp3(const Channels& channels) {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> encoder(lame_init(), lame_close);
    lame_t lame = encoder.get();
    lame_set_num_channels(lame, static_cast<int>(channels.size()));
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_VBR(lame, vbr_default);
    lame_set_VBR_q(lame, channels.size() == 1 ? kMonoQuality : kStereoQuality);
    checked(lame_init_params(lame));

    const std::size_t frames = channels.front().size();
    std::vector<unsigned char> bytes(frames * 5 / 4 + kMp3Slack);
    const int capacity = static_cast<int>(bytes.size());
    int size = checked(lame_encode_buffer_ieee_double(lame, channels.front().data(), channels.back().data(),
                                                      static_cast<int>(frames), bytes.data(), capacity));
    size += checked(lame_encode_flush(lame, bytes.data() + size, capacity - size));
    // The first frame was left blank for the tag, which is known only now.
    lame_get_lametag_frame(lame, bytes.data(), bytes.size());
    return {bytes.begin(), bytes.begin() + size};
}

std::string encodeWav(const Channels& channels) {
    constexpr int kPcm = 1;
    constexpr int kBits = 16;
    const std::size_t frameSize = channels.size() * kBits / 8;
    const std::string format = littleEndian(kPcm, 2) + littleEndian(channels.size(), 2) +
                               littleEndian(kSampleRate, 4) + littleEndian(kSampleRate * frameSize, 4) +
                               littleEndian(frameSize, 2) + littleEndian(kBits, 2);
    std::string data;
    for (std::size_t i = 0; i < channels.front().size(); ++i) {
        for (const Samples& channel : channels)
            data += littleEndian(static_cast<std::uint16_t>(std::lround(channel[i] * INT16_MAX)), 2);
    }
    return riffChunk("RIFF", "WAVE" + riffChunk("fmt ", format) + riffChunk("data", data));
}

} // namespace baker::sound
