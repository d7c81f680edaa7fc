/*
 * Turns resource names into Sound values and puts them on numbered channels of the AudioOutput it
 * was given. A name that fails yields an empty Sound, which play turns into nothing, so a caller
 * may pass on whatever it got. Failures go through unusable, which reports a name only the first
 * time.
 */
#include "engine/audio.hpp"

namespace engine {

bool AudioOutput::play(const std::filesystem::path&, const PlayOptions& options) {
    if (options.loops)
        looping_.insert(options.channel);
    return true;
}

// A null output is replaced by the silent base class, so the other methods use output_ without a
// check.
Audio::Audio(const Files& files, std::unique_ptr<AudioOutput> output)
    : files_(files), output_(output ? std::move(output) : std::make_unique<AudioOutput>()) {}

Sound Audio::loadSound(const std::string& name) {
    const Sound sound = loadStream(name);
    // The empty check comes first, as loadStream has by then reported a missing file and there is
    // no path to decode.
    return sound.file.empty() || output_->load(sound.file) ? sound
                                                           : unusable(name, "the sound does not decode");
}

Sound Audio::loadStream(const std::string& name) {
    return files_.hasResource(name) ? Sound{files_.resourcePath(name)}
                                    : unusable(name, "the file is missing");
}

std::optional<int> Audio::play(const Sound& sound, PlayOptions options) {
    if (options.channel == kAnyChannel) {
        options.channel = kMusicChannel + 1;
        // The search stops at kLastChannel without testing it; the check below finds out whether
        // that one is free.
        while (options.channel < kLastChannel && isChannelPlaying(options.channel))
            ++options.channel;
    }
    if (sound.file.empty() || isChannelPlaying(options.channel))
        return std::nullopt;
    if (output_->play(sound.file, options))
        return options.channel;
    unusable(sound.file.filename(), "the sound does not play");
    return std::nullopt;
}

void Audio::stopAll() {
    for (int channel = kMusicChannel; channel <= kLastChannel; ++channel)
        stop(channel);
}

void Audio::setMasterVolume(float volume) {
    masterVolume_ = volume;
    output_->setVolume(volume);
}

Sound Audio::unusable(const std::string& name, std::string_view reason) {
    if (reported_.insert(name).second)
        files_.reportUnusable(name, reason);
    return {};
}

} // namespace engine
