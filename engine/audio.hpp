#pragma once

#include "engine/files.hpp"
#include "engine/time.hpp"

#include <memory>
#include <optional>
#include <set>
#include <string>

namespace engine {

/// Effects ask for any free channel, which is never the music's.
inline constexpr int kAnyChannel = 0;
inline constexpr int kMusicChannel = 1;
inline constexpr int kLastChannel = 32;

struct PlayOptions {
    int channel = kAnyChannel;
    bool loops = false;
    Duration fadeIn{};
};

/// Where sound goes. This base is the silent output: an effect is over at once, a loop holds its channel.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Decodes an effect, once; false if it does not decode.
    virtual bool load(const std::filesystem::path& /*file*/) { return true; }
    /// On a channel that is named and free. The music channel streams its file. False if it cannot play.
    virtual bool play(const std::filesystem::path& file, const PlayOptions& options);
    virtual void stop(int channel) { looping_.erase(channel); }
    virtual bool isPlaying(int channel) const { return looping_.contains(channel); }
    virtual void setVolume(float /*volume*/) {}
    virtual void setPaused(bool /*isPaused*/) {}

private:
    std::set<int> looping_;
};

/// A sound of the resource directory. One that could not be loaded is empty and plays nothing.
struct Sound {
    std::filesystem::path file;
};

class Audio {
public:
    /// Without an output the game runs silent.
    Audio(const Files& files, std::unique_ptr<AudioOutput> output);

    Sound loadSound(const std::string& name);
    Sound loadStream(const std::string& name);

    /// The channel it plays on; nothing if the channel asked for, or every channel, is busy.
    std::optional<int> play(const Sound& sound, PlayOptions options = {});
    void stop(int channel) { output_->stop(channel); }
    void stopAll();
    bool isChannelPlaying(int channel) const { return output_->isPlaying(channel); }

    float masterVolume() const { return masterVolume_; }
    void setMasterVolume(float volume);
    /// Holds every channel where it is.
    void setPaused(bool isPaused) { output_->setPaused(isPaused); }

private:
    Sound unusable(const std::string& name, std::string_view reason);

    const Files& files_;
    std::unique_ptr<AudioOutput> output_;
    std::set<std::string> reported_;
    float masterVolume_ = 1;
};

} // namespace engine
