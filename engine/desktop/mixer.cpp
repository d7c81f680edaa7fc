/*
 * Plays sound through SDL_mixer, with music streamed from its file and effects decoded once and
 * kept by path. openMixer starts the audio system and the device, and makes a Mixer only when both
 * have started; the Mixer's destructor then shuts them down. Calls for kMusicChannel go to the
 * library's separate music player, the others to the mixer channel of the same number. Channels
 * play straight from the samples in effects_, which therefore stay until the end.
 */
#include "engine/desktop/mixer.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// At 44100 samples a second this is about 23 ms of sound. A larger buffer would delay each effect
// more, a smaller one is more likely to run dry.
constexpr int kBufferSamples = 1024;
constexpr int kForEver = -1;
constexpr int kEveryChannel = -1;
/// A rolling body reports a contact every frame; its sound, started as often, would be a loud buzz.
constexpr auto kShortestRepeat = 60ms;

struct MixDelete {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

/// The sound libraries write a screenful of complaints when they find no device.
class MutedStandardError {
public:
    // saved_ is initialised before this body runs, so it holds the real standard error by the time
    // that is replaced.
    MutedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    // A copy would restore and close the same descriptor a second time.
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;
    ~MutedStandardError() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_ = dup(STDERR_FILENO);
};

class Mixer final : public AudioOutput {
public:
    // Channels count from 0, so one more is needed for kLastChannel itself to exist.
    explicit Mixer(WallClock now) : now_(std::move(now)) { Mix_AllocateChannels(kLastChannel + 1); }
    ~Mixer() override {
        // Members would be destroyed only after this body, but music and samples must be freed
        // while the library is still open.
        music_.reset();
        effects_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool load(const fs::path& file) override { return effect(file).samples != nullptr; }

    bool play(const fs::path& file, const PlayOptions& options) override {
        return options.channel == kMusicChannel ? playMusic(file, options)
                                                : playEffect(effect(file), options);
    }

    void stop(int channel) override {
        if (channel == kMusicChannel)
            music_.reset();
        else
            Mix_HaltChannel(channel);
    }

    bool isPlaying(int channel) const override {
        return (channel == kMusicChannel ? Mix_PlayingMusic() : Mix_Playing(channel)) != 0;
    }

    void setVolume(float volume) override {
        // MIX_MAX_VOLUME is 128, so 0.5 gives 64. The master volume covers only the effects, which
        // is why the music is set as well.
        const auto level = static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
        Mix_MasterVolume(level);
        Mix_VolumeMusic(level);
    }

    void setPaused(bool isPaused) override {
        if (isPaused) {
            Mix_Pause(kEveryChannel);
            Mix_PauseMusic();
        } else {
            Mix_Resume(kEveryChannel);
            Mix_ResumeMusic();
        }
    }

private:
    struct Effect {
        std::unique_ptr<Mix_Chunk, MixDelete> samples;
        std::chrono::steady_clock::time_point restsUntil;
    };

    Effect& effect(const fs::path& file) {
        const auto [entry, isNew] = effects_.try_emplace(file);
        // A file that does not decode keeps its entry with null samples, so it is not read again
        // and each later play fails at once.
        if (isNew)
            entry->second.samples.reset(Mix_LoadWAV(file.c_str()));
        return entry->second;
    }

    bool playMusic(const fs::path& file, const PlayOptions& options) {
        // The file is opened anew at each start, and the music before it is freed. If opening
        // fails, music_ is null and the play fails.
        music_.reset(Mix_LoadMUS(file.c_str()));
        return music_ && Mix_FadeInMusic(music_.get(), repeats(options), fadeTime(options)) == 0;
    }

    bool playEffect(Effect& effect, const PlayOptions& options) {
        Mix_Chunk* const samples = effect.samples.get();
        if (!samples)
            return false;
        // An effect that comes too soon counts as played though nothing starts: after a start at 0
        // ms, a call at 40 ms is swallowed and one at 60 ms is heard. A loop is exempt, as it is
        // expected to hold its channel.
        if (!options.loops && now_() < effect.restsUntil)
            return true;
        effect.restsUntil = now_() + kShortestRepeat;
        if (options.fadeIn == Duration::zero())
            return Mix_PlayChannel(options.channel, samples, repeats(options)) >= 0;
        return Mix_FadeInChannel(options.channel, samples, repeats(options), fadeTime(options)) >= 0;
    }

    // SDL_mixer counts the repeats after the first playing, so 0 plays a sound once.
    static int repeats(const PlayOptions& options) { return options.loops ? kForEver : 0; }
    static int fadeTime(const PlayOptions& options) {
        return static_cast<int>(inMilliseconds(options.fadeIn));
    }

    WallClock now_;
    std::map<fs::path, Effect> effects_;
    std::unique_ptr<Mix_Music, MixDelete> music_;
};

} // namespace

std::unique_ptr<AudioOutput> openMixer(WallClock now) {
    // Lasts for the whole function, so standard error is restored on each way out.
    const MutedStandardError muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return nullptr;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0)
        return std::make_unique<Mixer>(std::move(now));
    // The audio system did start, so it is shut down again before giving up.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

} // namespace engine
