/*
 * Plays shipped sounds through the real mixer with no sound card: SDL's disk driver writes the
 * samples to a file, which the tests search for anything but silence. Each test opens the mixer
 * itself, after the fixture has chosen the driver through the environment. The mixer's clock is a
 * field of the fixture, so a test moves it by hand while the samples flow in real time.
 */
#include "engine/desktop/mixer.hpp"
#include "support/test_game.hpp"

#include <thread>

namespace test {
namespace {
namespace fs = std::filesystem;

using engine::kMusicChannel;

/// The real mixer, on a device that writes its samples to a file.
class Mixer : public testing::Test {
protected:
    Mixer() {
        // Has to be set before a mixer is opened. It is set for each test anew, which also undoes
        // the driver name that the last test puts there.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    }

    engine::Audio& open() {
        return audio.emplace(files, engine::openMixer([this] { return now; }));
    }

    /// Closes the device once it has played a third of a second more, and tells if it ever made a sound.
    bool wasAudible() {
        for (const auto enough = fs::file_size(recording) + 60'000; fs::file_size(recording) < enough;)
            std::this_thread::sleep_for(5ms);
        // Closing comes before reading, so that the file is complete. Silence is zero bytes, so
        // one other byte proves a sound.
        audio.reset();
        return engine::readFile(recording)->find_first_not_of('\0') != std::string::npos;
    }

    playtest::TemporaryDirectory directory;
    fs::path recording = directory.path() / "samples";
    std::vector<std::string> lines;
    engine::Console console{[this](const std::string& line) { lines.push_back(line); }};
    engine::Files files{console, playtest::defaultOptions().engine.resources, {}};
    std::chrono::steady_clock::time_point now;
    // Declared last and so destroyed first, while the files and the clock it was given still
    // exist.
    std::optional<engine::Audio> audio;
};

TEST_F(Mixer, TheMasterVolumeGovernsMusicAndEffects) {
    for (const float volume : {0.5F, 0.0F}) {
        for (const int channel : {kMusicChannel, engine::kAnyChannel}) {
            open().setMasterVolume(volume);
            // Looping keeps the sound going through the whole recording, and the fade of 50 ms is
            // over well within it.
            EXPECT_TRUE(audio->play(audio->loadStream("splash.mp3"),
                                    {.channel = channel, .loops = true, .fadeIn = 50ms}));
            EXPECT_EQ(wasAudible(), volume > 0) << "channel " << channel;
        }
    }
}

TEST_F(Mixer, ChannelsStopOneByOne) {
    // The call to open() is sequenced before the arguments, so audio is already filled when
    // loadStream uses it.
    open().play(audio->loadStream("playback_music.mp3"),
                {.channel = kMusicChannel, .loops = true, .fadeIn = 3s});
    const int rumble = audio->play(audio->loadSound("slabMovingSound.mp3"), {.loops = true}).value();
    EXPECT_TRUE(audio->isChannelPlaying(kMusicChannel));
    audio->stop(kMusicChannel);
    EXPECT_FALSE(audio->isChannelPlaying(kMusicChannel));
    EXPECT_TRUE(audio->isChannelPlaying(rumble));
    audio->stop(rumble);
    EXPECT_FALSE(audio->isChannelPlaying(rumble));
}

TEST_F(Mixer, DoesNotRestartAnEffectThatHasOnlyJustBegun) {
    const engine::Sound longSound = open().loadSound("playback_music.mp3");
    // A refused play still returns a value, but one whose channel is not playing.
    const auto starts = [&] { return audio->isChannelPlaying(audio->play(longSound).value()); };
    EXPECT_TRUE(starts());
    now += 50ms;
    EXPECT_FALSE(starts());
    // Now 67 ms after the first start but only 17 ms after the refused one, so a refusal must not
    // begin the waiting time again.
    now += 17ms;
    EXPECT_TRUE(starts());
}

TEST_F(Mixer, DecodesEveryShippedSoundAndReportsAFileThatIsNone) {
    open().loadSound("shadowFont.fnt");
    for (const auto& entry : fs::directory_iterator(files.resourcePath("")))
        if (entry.path().extension() == ".mp3" || entry.path().extension() == ".wav")
            audio->loadSound(entry.path().filename());
    EXPECT_THAT(lines, testing::ElementsAre(testing::HasSubstr("shadowFont.fnt")));
}

TEST_F(Mixer, IsAbsentWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_FALSE(engine::openMixer());
}

} // namespace
} // namespace test
