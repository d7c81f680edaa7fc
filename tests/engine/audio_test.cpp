/*
 * Checks that effects fill the channels from 2 to kLastChannel without touching the music's, and
 * that a missing sound plays nothing.
 */
#include "bare_engine.hpp"

#include <fstream>

namespace test {
namespace {
using namespace engine;

using Channels = BareEngine;

TEST_F(Channels, EffectsNeverTakeTheMusicsChannelAndABusyOneRefuses) {
    std::ofstream(resources.path() / "hum.wav") << "silent";
    Audio& audio = engine.audio;
    const Sound hum = audio.loadSound("hum.wav");
    // Looping sounds keep their channels, so after this loop an effect finds none free.
    for (int channel = 2; channel <= kLastChannel; ++channel)
        EXPECT_EQ(audio.play(hum, {.loops = true}), channel);
    EXPECT_EQ(audio.play(hum), std::nullopt);
    // Leaves 7 as the one free effect channel, so the next effect has to land there.
    audio.stop(7);
    EXPECT_EQ(audio.play(hum), 7);

    const PlayOptions music{.channel = kMusicChannel, .loops = true};
    EXPECT_EQ(audio.play(hum, music), kMusicChannel);
    // A channel asked for by number is refused too while it is busy.
    EXPECT_EQ(audio.play(hum, music), std::nullopt);
    audio.stopAll();
    EXPECT_FALSE(audio.isChannelPlaying(kMusicChannel) || audio.isChannelPlaying(kLastChannel));
}

TEST_F(Channels, AMissingSoundIsPrintedOnceAndPlaysNothing) {
    EXPECT_EQ(engine.audio.play(engine.audio.loadSound("gone.mp3")), std::nullopt);
    EXPECT_EQ(engine.audio.play(engine.audio.loadStream("gone.mp3"), {.channel = kMusicChannel}),
              std::nullopt);
    // The same name fails both as a sound and as a stream, yet is printed once.
    EXPECT_EQ(printed("Cannot load gone.mp3"), 1);
}

} // namespace
} // namespace test
