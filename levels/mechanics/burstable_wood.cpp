// Wood that the thrown coconut, and nothing else, bursts at the lightest touch. It costs no life.

#include "levels/mechanics/mechanics.hpp"

namespace zumbar {
namespace {

void burst(LevelScene& level, LevelObject& wood) {
    level.effects.playWoodBurstAnimation(wood);
    wood.remove();
    if (level.profile.burstableWoodOutcome == WoodOutcome::destroyCoconut)
        level.killBall();
    else
        level.resetBall();
}

} // namespace

void addBurstableWood(LevelScene& level) {
    if (!level.profile.burstableWoodOutcome)
        return;
    for (const ObjectHandle& wood : level.all(namePrefix("burstablewood"))) {
        wood->body.onCollision([&level, wood](const engine::Collision& collision) {
            if (collision.other == level.coconut)
                burst(level, *wood);
        });
    }
}

} // namespace zumbar
