/*
 * Pins down the engine's clock: when timers fire, in which order the parts of a frame run, and how
 * tweens move and end. The tests call wait or step to let frames pass, so times are exact and do
 * not depend on the machine. Timers and tweens belong to a scope, and when that ends or is
 * cancelled its pending work goes with it.
 */
#include "bare_engine.hpp"

namespace test {
namespace {
using namespace engine;
using testing::ElementsAre;

using Timers = BareEngine;
using Tweens = BareEngine;

TEST_F(Timers, KeepTheirBeatButFireAtMostOnceAFrame) {
    // Three seconds are 180 frames, the most that any period can reach. A 20 ms timer still fires
    // 150 times; if each wait began anew at the frame that fired, it would take two frames a time
    // and reach only 90.
    for (const auto& [period, firings] :
         {std::pair{20ms, 150}, {100ms, 30}, {1s, 3}, {5ms, 180}, {0ms, 180}}) {
        int fired = 0;
        const Task timer = scope.every(period, [&] { ++fired; });
        wait(3s);
        timer.cancel();
        wait(1s);
        EXPECT_EQ(fired, firings) << period.count() << " ms";
    }
}

TEST_F(Timers, AOneShotFiresOnItsFrameAndWhatItStartsWaitsForTheNext) {
    std::vector<Duration> times;
    const Task timer = scope.after(100ms, [&] {
        times.push_back(scope.now());
        scope.after(0ms, [&] { times.push_back(scope.now()); });
    });
    wait(1s);
    // What a timer starts waits for the next frame even with no delay, so a timer that renews
    // itself cannot hold up its frame.
    EXPECT_THAT(times, ElementsAre(100ms, 100ms + kFrameTime));
    EXPECT_FALSE(timer.isRunning());
    // Cancelling a finished task or an empty one does nothing.
    timer.cancel();
    Task().cancel();
}

TEST_F(Timers, ThePartsOfAFrameRunInOrder) {
    std::vector<std::string> order;
    const auto note = [&order](const char* part) { return [&order, part] { order.emplace_back(part); }; };
    const auto target = box({0, 0});
    // Everything is registered in the reverse of the expected order, so the result can only come
    // from the parts of the frame.
    scope.eachFrame(note("listener"));
    scope.eachFrame(note("sprites"), FramePart::sprites);
    scope.eachFrame(note("physics"), FramePart::physics);
    scope.tween(target, {.time = 0ms, .onComplete = note("tween")});
    scope.after(0ms, note("timer"));
    target->onTouch([&](const Touch&) {
        order.emplace_back("touch");
        return true;
    });
    touch(TouchPhase::began, {0, 0});
    EXPECT_THAT(order, ElementsAre("touch", "timer", "tween", "physics", "sprites", "listener"));
}

TEST_F(Timers, AScopeThatEndsInItsOwnTimerTakesTheRestOfTheFrameWithIt) {
    const auto never = [] { ADD_FAILURE(); };
    auto owner = std::make_unique<Scope>(engine.scheduler);
    // Comes first so that it fires before the others, which are all due in the same frame. It
    // destroys the scope from within the scope's own callback.
    owner->every(0ms, [&] { owner.reset(); });
    owner->after(0ms, never);
    owner->tween(box({0, 0}), {.time = 0ms, .onComplete = never});
    owner->eachFrame(never);
    const auto guarded = owner->guard(never);
    wait(100ms);
    guarded();
    EXPECT_FALSE(owner);

    int fired = 0;
    scope.after(0ms, never);
    scope.cancelAll();
    // After cancelAll the scope goes on working: new timers and guards made from it still run.
    scope.after(0ms, scope.guard([&] { ++fired; }));
    engine.step();
    EXPECT_EQ(fired, 1);
}

TEST_F(Tweens, TakeHalfASecondByDefaultAndEndExactlyOnTheirGoals) {
    // 100 ms are a fifth of the default 500 ms. Over a way of 100, linear gives 20, inOutQuad 2 *
    // 0.2 * 0.2 = 0.08 and so 8, and outQuad 1 - 0.8 * 0.8 = 0.36 and so 36.
    for (const auto& [easing, atOneFifth] :
         {std::pair{Easing::linear, 20}, {Easing::inOutQuad, 8}, {Easing::outQuad, 36}}) {
        const auto target = box({0, 5});
        scope.tween(target,
                    {.easing = easing, .x = 100, .scale = 2, .yScale = 3, .rotation = 90, .alpha = 0.1F});
        wait(100ms);
        EXPECT_NEAR(target->x(), atOneFifth, 0.001);
        wait(400ms);
        EXPECT_EQ(target->position(), (Vec2{100, 5}));
        // yScale overrides scale for the vertical direction alone.
        EXPECT_EQ(target->scale, (Vec2{2, 3}));
        EXPECT_EQ(target->rotation(), 90);
        EXPECT_EQ(target->alpha, 0.1F);
    }
}

TEST_F(Tweens, TheNewerSetsASharedPropertyWhileTheOlderRunsOutAndCompletes) {
    const auto target = box({0, 0});
    Duration completedAt{};
    scope.tween(target, {.time = 1s, .x = 100, .y = 100, .onComplete = [&] { completedAt = scope.now(); }});
    wait(200ms);
    scope.tween(target, {.time = 100ms, .x = -50});
    wait(300ms);
    // The newer tween ended 200 ms ago, yet the older one does not take x back. It keeps moving y,
    // which is halfway at 500 ms.
    EXPECT_EQ(target->position(), (Vec2{-50, 50}));
    wait(1s);
    EXPECT_EQ(target->position(), (Vec2{-50, 100}));
    EXPECT_EQ(completedAt, 1s);
}

TEST_F(Tweens, EndWithTheirTargetOrItsGroup) {
    const auto group = view->add<Group>();
    const auto target = box({0, 0});
    group->insert(target);
    const Task tween = scope.tween(target, {.x = 100, .onComplete = [] { ADD_FAILURE(); }});
    scope.tween(group, {.time = 100ms, .alpha = 0, .onComplete = [&] { group->remove(); }});
    wait(1s);
    EXPECT_FALSE(target);
    EXPECT_FALSE(tween.isRunning());
    // The handle is false once its object has left, but the object can still be read through it.
    // It stopped where it was after 100 of 500 ms.
    EXPECT_NEAR(target->x(), 20, 0.001);
}

} // namespace
} // namespace test
