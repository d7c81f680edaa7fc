// Stones, fans and spiked wheels that turn on the spot, whatever strikes them.

#include "levels/mechanics/mechanics.hpp"

namespace zumbar {

void addSpinningBodies(LevelScene& level) {
    for (const SpinningBody& rule : level.profile.spinningBodies) {
        for (const ObjectHandle& object : level.all(rule.key)) {
            if (rule.burstsCoconut)
                burstCoconutOnStrike(level, *object);
            if (rule.makesKinematic)
                object->body.setType(engine::BodyType::Kinematic);
            object->body.setAngularVelocity(rule.spinRate);
        }
    }
}

} // namespace zumbar
