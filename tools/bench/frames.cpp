/*
 * Times the game against a loop that draws a single picture, and the game's logic without drawing.
 * The windowed measurements hang on the driver's afterStep hook, which runs after each step and
 * shows the frame there. Every shown frame waits for its drawing to finish, so that the cost lands
 * in the measured time.
 */
#include "bench/frames.hpp"

namespace bench {
namespace {

constexpr std::uint32_t kSkyBlue = 0xFF58B8F0;
/// Short turns would cost the bare loop its warm cache, and the game a whole repaint after each.
constexpr int kFramesPerTurn = 300;

} // namespace

BareLoop::BareLoop(engine::Renderer& renderer) : renderer_(renderer) {
    const engine::PixelSize size = renderer.outputSize();
    const auto fetch = [size] {
        return engine::Bitmap{size,
                              std::vector(static_cast<std::size_t>(size.width) * size.height, kSkyBlue)};
    };
    picture_ = std::make_shared<const engine::Picture>(engine::Picture{size, 1, fetch});
    // A first turn whose time is dropped, so that later turns start with the picture already
    // drawn.
    run(kFramesPerTurn);
}

Milliseconds BareLoop::run(int frames) {
    return timeOf([&] {
        for (int frame = 0; frame < frames; ++frame) {
            renderer_.forgetLastFrame(); // Or a picture that stands still would cost nothing.
            renderer_.beginFrame(picture_->size());
            renderer_.drawPicture(picture_, picture_->area(), picture_->area(), {});
            showFinished(renderer_);
        }
    });
}

// The bare loop runs inside `play`, after its first frame and after every 300th from there, and
// its time is taken off the total. 601 steps mean three turns, or 900 bare frames. `play` must
// step the game at least once, as both means divide by what was counted.
FrameTimes timeFrames(WindowedGame& game, BareLoop& bare, const std::function<void()>& play) {
    int frames = 0;
    int bareFrames = 0;
    Milliseconds bareTime{};
    game.afterStep = [&] {
        game.show();
        if (frames++ % kFramesPerTurn == 0) {
            bareTime += bare.run(kFramesPerTurn);
            bareFrames += kFramesPerTurn;
        }
    };
    const Milliseconds both = timeOf(play);
    // The hook refers to locals of this function and must not outlive them.
    game.afterStep = nullptr;
    return {(both - bareTime) / frames, bareTime / bareFrames};
}

Milliseconds timeBuilding(engine::Renderer& renderer, int level) {
    WindowedGame game(renderer);
    Milliseconds longest{};
    Clock::time_point frameStart = Clock::now();
    game.afterStep = [&] {
        game.show();
        const Clock::time_point now = Clock::now();
        // Measures from the end of one shown frame to the end of the next: ends at 0, 16 and 70 ms
        // make 54 ms the longest.
        longest = std::max<Milliseconds>(longest, now - std::exchange(frameStart, now));
    };
    game.openLevel(level);
    return longest;
}

LogicSpeed logicSpeed(const Solution& solution) {
    playtest::Driver driver(playtest::silenced(playtest::defaultOptions()));
    driver.openLevel(solution.level());
    // Read after the level has opened, so that opening it counts neither as game time nor as real
    // time.
    const engine::Duration start = driver.engine.scheduler.now();
    const Milliseconds used = processorTime();
    const Milliseconds real = timeOf([&] { solution.play(driver); });
    const Milliseconds played = driver.engine.scheduler.now() - start;
    return {played / real, played / (processorTime() - used)};
}

} // namespace bench
