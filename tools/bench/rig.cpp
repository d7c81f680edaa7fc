/*
 * Sets up what the measurements share: the window, a game that draws into it, and the recorded
 * solutions. A WindowedGame is ready for use once constructed, but shows nothing until show is
 * called. A Solution keeps its whole script, whose first command names the level.
 */
#include "bench/rig.hpp"

#include "engine/desktop/mixer.hpp"

#include <cstdlib>
#include <fstream>
#include <span>

namespace bench {

engine::Window openWindow() {
    return {"Benchmark", kWindowSize};
}

zumbar::GameOptions optionsFor(engine::PixelSize window) {
    zumbar::GameOptions options = playtest::silenced(playtest::defaultOptions());
    options.engine.windowSize = window;
    options.engine.audioOutput = engine::openMixer();
    if (!options.engine.audioOutput) { // A machine without a sound device must not get off lightly.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        options.engine.audioOutput = engine::openMixer();
    }
    if (!options.engine.audioOutput)
        throw std::runtime_error("the mixer does not open");
    return options;
}

void showFinished(engine::Renderer& renderer) {
    renderer.finish();
    renderer.present();
}

WindowedGame::WindowedGame(engine::Renderer& renderer)
    : Driver(optionsFor(renderer.outputSize())), renderer_(renderer) {
    // Comes before the first step, so that pictures loaded from then on go to this renderer.
    engine.pictures.preloadInto(&renderer);
    // settle tests its condition before it steps, so the game gets one step first.
    step();
    settle();
}

void WindowedGame::show() {
    engine.draw(renderer_);
    showFinished(renderer_);
}

std::vector<Solution> Solution::all() {
    std::vector<Solution> solutions;
    // Levels without a file are skipped.
    for (int level = 1; level <= zumbar::kLevelCount; ++level)
        if (std::ifstream file{ZUMBAR_SOLUTIONS "/level-" + std::to_string(level) + ".txt"})
            solutions.emplace_back().script_ = playtest::parseScript(file);
    if (solutions.empty())
        throw std::runtime_error("there are no solutions in " ZUMBAR_SOLUTIONS);
    return solutions;
}

void Solution::play(playtest::Driver& driver) const {
    // Leaves out the first command, which holds the level's number; opening the level is up to the
    // caller.
    for (const playtest::Command& command : std::span(script_).subspan(1))
        playtest::play(driver, command);
    if (!driver.app.gameState.isGorillaHit)
        throw std::runtime_error("the solution of level " + std::to_string(level()) + " does not win");
}

} // namespace bench
