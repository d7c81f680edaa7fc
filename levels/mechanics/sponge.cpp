// A sponge's bounce is in its body; this is only the pulse of its picture.

#include "levels/mechanics/mechanics.hpp"

namespace zumbar {
namespace {

constexpr float kGrowth = 1.2F;
constexpr Duration kHalfPulse = 250ms;

void scaleTo(LevelScene& level, const ObjectHandle& sponge, float scale) {
    level.scope.tween(sponge, {.time = kHalfPulse, .easing = engine::Easing::inOutQuad, .scale = scale});
}

void pulse(LevelScene& level, const ObjectHandle& sponge) {
    // Growth starts from the present scale: a sponge at rest goes to 1.2, one struck again at 1.1
    // goes to 1.32.
    scaleTo(level, sponge, sponge->scale.x * kGrowth);
    // Shrinking begins as the growth ends, for 500 ms in all, and aims at 1 rather than the
    // starting scale, so repeated pulses don't leave the sponge larger.
    level.scope.after(kHalfPulse, [&level, sponge] { scaleTo(level, sponge, 1); });
}

} // namespace

void addSponges(LevelScene& level) {
    for (const SpongePulse& rule : level.profile.spongePulses) {
        for (const ObjectHandle& sponge : level.all(typed(rule.spongeType))) {
            sponge->body.onCollision([&level, &rule, sponge](const engine::Collision& collision) {
                if (collision.phase == rule.pulsePhase)
                    pulse(level, sponge);
            });
        }
    }
}

} // namespace zumbar
