/*
 * Turns pointer positions, given as fractions of the window, into touches on a stage and compares
 * what a listener hears. The touches wait in the stage until they are delivered together at the
 * end.
 */
#include "engine/desktop/pointer.hpp"
#include "engine/rectangle.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Pointer, MakesWholeTouchesWithinTheContentArea) {
    using Heard = std::vector<std::pair<TouchPhase, Vec2>>;
    Stage stage({480, 320});
    Heard heard;
    stage.sceneLayer->add<Rectangle>(stage.area(), kWhite)->onTouch([&](const Touch& touch) {
        heard.emplace_back(touch.phase, touch.position);
        return true;
    });

    Pointer pointer(stage);
    pointer.update({0.1F, 0.1F}, false);
    pointer.update({0.5F, 0.25F}, true);
    pointer.update({-1, 0.5F}, true);
    pointer.update({2, 2}, false);
    pointer.cancel();
    pointer.update({0.5F, 0.5F}, true);
    pointer.cancel();
    pointer.update({0.5F, 0.5F}, false);
    stage.deliverTouches({});

    // Eight calls make five touches: hovering, cancelling with nothing pressed and releasing after
    // a cancel make none. Positions are clamped, so -1 becomes 0 and 2 becomes the far edge.
    EXPECT_EQ(heard, (Heard{{TouchPhase::began, {240, 80}},
                            {TouchPhase::moved, {0, 160}},
                            {TouchPhase::ended, {480, 320}},
                            {TouchPhase::began, {240, 160}},
                            {TouchPhase::cancelled, {240, 160}}}));
}

} // namespace
} // namespace engine
