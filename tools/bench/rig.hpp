#pragma once

#include "engine/desktop/window.hpp"
#include "playtest/script.hpp"

namespace bench {

inline constexpr engine::PixelSize kWindowSize{960, 640};

engine::Window openWindow();
/// Silenced, with the window's size and the real mixer, so that sounds are decoded and played.
zumbar::GameOptions optionsFor(engine::PixelSize window);

/// Waits for the drawing to be done and shows it.
void showFinished(engine::Renderer& renderer);

/// The real game from start-up, with sound, loading its pictures into the window's renderer.
class WindowedGame : public playtest::Driver {
public:
    explicit WindowedGame(engine::Renderer& renderer);
    void show();

private:
    engine::Renderer& renderer_;
};

/// A level's recorded win.
class Solution {
public:
    /// Those that have been recorded, in the order of their levels.
    static std::vector<Solution> all();

    int level() const { return static_cast<int>(script_.front().numbers.at(0)); }
    /// In the level, which must have just been opened.
    void play(playtest::Driver& driver) const;

private:
    playtest::Script script_;
};

} // namespace bench
