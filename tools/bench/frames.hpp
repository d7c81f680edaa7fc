#pragma once

#include "bench/measuring.hpp"
#include "bench/rig.hpp"

namespace bench {

/// Draws one opaque picture, pixel for pixel, over the whole window, and nothing else.
class BareLoop {
public:
    explicit BareLoop(engine::Renderer& renderer);
    /// How long they took together.
    Milliseconds run(int frames);

private:
    engine::Renderer& renderer_;
    engine::PicturePtr picture_;
};

/// Mean frames: stepping, drawing to the end, and presenting.
struct FrameTimes {
    Milliseconds game{};
    Milliseconds bare{};

    double ratio() const { return game / bare; }
};

/// Shows every frame of `play`. The bare loop takes turns with it, so that both meet the same machine.
FrameTimes timeFrames(WindowedGame& game, BareLoop& bare, const std::function<void()>& play);

/// The longest frame between asking for the level and playing it, in a game that has shown only its menu.
Milliseconds timeBuilding(engine::Renderer& renderer, int level);

/// Game time over real time, and over processor time, which leaves out the wait for the disk at a win.
struct LogicSpeed {
    double real = 0;
    double byProcessor = 0;

    auto operator<=>(const LogicSpeed&) const = default; // NOLINT(modernize-use-nullptr)
};

/// While the solution is played and nothing is drawn.
LogicSpeed logicSpeed(const Solution& solution);

} // namespace bench
