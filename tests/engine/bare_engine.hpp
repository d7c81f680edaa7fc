/*
 * Gives a test a fresh engine, 480 by 320 in both window and content, with helpers that put boxes
 * and touches on it. The helpers move engine time on by stepping whole frames, and console lines
 * collect in the inherited transcript.
 */
#pragma once

#include "engine/rectangle.hpp"
#include "support/test_game.hpp"

namespace test {

/// An engine with no game on it, and an empty resource directory.
class BareEngine : public testing::Test, public Transcript {
protected:
    // Rounds up to whole frames, so even a wait of 1 ms makes one step.
    void wait(Duration time) {
        for (; time > Duration::zero(); time -= engine::kFrameTime)
            engine.step();
    }

    void touch(engine::TouchPhase phase, Vec2 position) {
        engine.stage.touch(phase, position);
        engine.step();
    }

    void tap(Vec2 position) {
        touch(engine::TouchPhase::began, position);
        touch(engine::TouchPhase::ended, position);
    }

    Handle<engine::Rectangle> box(Vec2 centre, engine::Size size = {20, 20}) {
        const auto made =
            view->add<engine::Rectangle>(engine::Rect{0, 0, size.width, size.height}, engine::kWhite);
        made->setPosition(centre);
        return made;
    }

    playtest::TemporaryDirectory resources;
    // Must come after the directory whose path it takes, and before the view and scope that are
    // drawn from it.
    engine::Engine engine{
        {.contentSize = {480, 320},
         .windowSize = {480, 320},
         .resources = resources.path(),
         .console = engine::Console([this](const std::string& line) { lines.push_back(line); })}};
    Handle<engine::Group> view = engine.stage.overlayLayer;
    engine::Scope scope{engine.scheduler};
};

} // namespace test
