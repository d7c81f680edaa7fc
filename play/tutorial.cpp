/*
 * Swells and shrinks a hint by chaining tweens: the end of each starts the opposite one, 1.4
 * seconds for a full pulse, until the scope is cancelled.
 */
#include "play/tutorial.hpp"

namespace zumbar {
namespace {

constexpr float kFullScale = 1.2F;
constexpr Duration kPulseTime = 700ms;

} // namespace

Tutorial::Tutorial(App& app, Handle<engine::DisplayObject> hint)
    : scope_(app.engine.scheduler), object_(std::move(hint)) {
    pulse(true);
}

void Tutorial::pulse(bool grows) {
    scope_.tween(object_, {.time = kPulseTime, .scale = grows ? kFullScale : 1, .onComplete = [this, grows] {
                               pulse(!grows);
                           }});
}

} // namespace zumbar
