/*
 * Supplies parts that the menu screens share: the look of the back button, an animated sea and
 * looping music on the music channel.
 */
#include "screens/common.hpp"

#include "frame/flickett.hpp"

namespace zumbar {
namespace {

constexpr Size kOceanSize{kW, 142};
constexpr int kOceanFrames = 7;
constexpr Duration kOceanInterval = 300ms;

} // namespace

ButtonLook backButton() {
    return {"credits/assets/images/btn_back.png", {82, 40}, kBackButtonCentre};
}

void addOcean(App& app, Group& parent, std::string_view framePrefix) {
    const auto ocean = flickett::newAnim(app.engine, parent,
                                         flickett::numberedFrames(framePrefix, kOceanFrames, kOceanSize));
    // The position is that of the centre, so a sea 142 high is placed 71 above the bottom edge.
    ocean->setPosition({kW / 2, kH - kOceanSize.height / 2});
    // Seven frames of 300 ms make one round of 2.1 seconds.
    ocean->play(flickett::PlayOptions{.interval = kOceanInterval});
}

void playMenuMusic(App& app, Duration fadeIn) {
    engine::Audio& audio = app.engine.audio;
    const engine::Sound gameMenuSound = audio.loadStream("playback_music.mp3");
    audio.play(gameMenuSound, {.channel = engine::kMusicChannel, .loops = true, .fadeIn = fadeIn});
}

} // namespace zumbar
