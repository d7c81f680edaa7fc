// A catapult: the first time the box strikes a swing slab, the last one in the layout is set turning.

#include "levels/mechanics/mechanics.hpp"

namespace zumbar {
namespace {

constexpr Key kSwingSlabs = typed("slab");
constexpr Key kBox{"secondName", "box"};

bool isBox(const Handle<engine::DisplayObject>& striker) {
    const ObjectHandle object = striker.as<LevelObject>();
    return object && matches(object->layout, kBox);
}

} // namespace

void addSwingSlab(LevelScene& level) {
    if (!level.profile.swingSlabKick)
        return;
    const auto onStrike = [kick = *level.profile.swingSlabKick, swingSlab = level.find(kSwingSlabs),
                           hasKicked = std::make_shared<bool>(false)](const engine::PostCollision& strike) {
        if (*hasKicked || !isBox(strike.other))
            return;
        *hasKicked = true;
        swingSlab->body.setAngularVelocity(swingSlab->rotation() < kick.rotationThreshold ? kick.whenBelow
                                                                                          : kick.otherwise);
    };
    for (const ObjectHandle& slab : level.all(kSwingSlabs)) {
        slab->body.setType(engine::BodyType::Dynamic);
        slab->body.onPostCollision(onStrike);
    }
}

} // namespace zumbar
