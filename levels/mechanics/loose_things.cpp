// Things that need a setting at load, and from then on only physics.

#include "levels/mechanics/mechanics.hpp"

namespace zumbar {
namespace {

void retype(const LevelScene& level, const Key& key, engine::BodyType type) {
    for (const ObjectHandle& object : level.all(key))
        object->body.setType(type);
}

} // namespace

void addLooseThings(LevelScene& level) {
    const LevelProfile& profile = level.profile;
    if (profile.leverType)
        retype(level, typed("lever"), engine::BodyType::Dynamic);
    if (profile.hasSlabOverLand)
        retype(level, typed("slabOverLand"), engine::BodyType::Dynamic);
    if (profile.roundStoneBodyType)
        retype(level, kRoundStone, *profile.roundStoneBodyType);

    // Whatever its layout type, the box knocks like any ordinary thing when the coconut strikes it.
    if (profile.woodenBoxKey)
        for (const ObjectHandle& box : level.all(*profile.woodenBoxKey))
            box->type = "dynamic";

    if (profile.noSleepAttribute)
        for (const ObjectHandle& object : level.all({"isSleeping", "false"}))
            object->body.setSleepingAllowed(false);
}

} // namespace zumbar
