#pragma once

#include "support/test_game.hpp"

namespace test {

inline constexpr Vec2 kPlayButton{405, 120};
inline constexpr Vec2 kCreditsButton{405, 160};
inline constexpr Vec2 kMoreGamesButton{405, 210};
inline constexpr Vec2 kLeaderboardButton{350, 29};
inline constexpr Vec2 kSocialButton{380, 30};
inline constexpr Vec2 kMusicSwitch{410, 32};
inline constexpr Vec2 kSoundSwitch{440, 30};
inline constexpr Vec2 kBackButton{50, 290};

/// The default options on that platform, with that promotion server, which the connection check asks too.
zumbar::GameOptions optionsOn(std::string platformName, const std::string& server = "");

/// A game that has started up and stands at the main menu.
class FrontEnd : public TestGame {
public:
    explicit FrontEnd(zumbar::GameOptions options = playtest::defaultOptions());

    /// Saves that much progress, presses "play", and waits for the row's start position.
    void enterLevelSelect(int levelsCleared);
    void tapAndSettle(Vec2 position);

    /// The level select's row of tiles.
    Handle<engine::Group> row() const;
    /// The pictures of that size that are shown, back to front.
    std::vector<Handle<engine::Image>> picturesSized(engine::Size size) const;
    bool isMusicPlaying() const { return engine.audio.isChannelPlaying(engine::kMusicChannel); }
};

} // namespace test
