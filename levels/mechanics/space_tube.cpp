// A swirling portal: whatever touches it comes out at its exit a moment later, moving as before.

#include "levels/mechanics/mechanics.hpp"

namespace zumbar {
namespace {

constexpr Duration kExitDelay = 50ms;
constexpr Duration kTurnTime = 50ms;

void spin(LevelScene& level, const ObjectHandle& image, const TubeSpin& rule) {
    level.scope.every(rule.spinPeriod, [&level, image, &rule] {
        level.scope.tween(image, {.time = kTurnTime, .rotation = image->rotation() + rule.spinStep});
    });
}

void comeOut(engine::DisplayObject& traveller, Vec2 exit) {
    // A coconut that was caught or lost on the way is in somebody's hand by now.
    if (traveller.body.type() != engine::BodyType::Dynamic)
        return;
    traveller.setPosition(exit);
    traveller.isVisible = true;
}

void onEntry(LevelScene& level, LevelObject& image, const Tube& tube,
             const Handle<engine::DisplayObject>& traveller) {
    image.body.setSensor(true);
    if (tube.hidesOnEntry)
        traveller->isVisible = false;
    if (!tube.exitPoint)
        return;
    const Vec2 exit = *tube.exitPoint + Vec2{0, tube.keepsOffset ? traveller->y() - image.y() : 0};
    level.scope.after(kExitDelay, [traveller, exit] { comeOut(*traveller, exit); });
}

} // namespace

void addSpaceTubes(LevelScene& level) {
    for (const Tube& tube : level.profile.tubes) {
        for (const ObjectHandle& image : level.all(tube.key)) {
            spin(level, image, tube.spin);
            image->body.onCollision([&level, &tube, image](const engine::Collision& collision) {
                if (collision.phase == engine::ContactPhase::began)
                    onEntry(level, *image, tube, collision.other);
            });
        }
    }
}

} // namespace zumbar
