// An arm hinged to a base at a fixed point of the level. Both are loose: the layout wedges the base.

#include "levels/mechanics/mechanics.hpp"

#include <map>

namespace zumbar {
namespace {

constexpr Key kPivotParts{"pivot1", "pivotbody", true};

void giveBody(LevelScene& level, const ObjectHandle& part, float friction) {
    engine::Material material = kPlainMaterial;
    material.friction = friction;
    level.physics.addBody(part, {engine::BodyType::Dynamic, material});
}

} // namespace

void addPivotSlabs(LevelScene& level) {
    // Bases met so far, by attribute value. The loop runs in layout order, so a base must be
    // listed before its arm.
    std::map<std::string_view, ObjectHandle> bases;
    for (const ObjectHandle& part : level.all(kPivotParts)) {
        const std::string_view value = part->layout.text(kPivotParts.attribute);
        for (const PivotJoint& joint : level.profile.pivotJoints) {
            const bool isPlainPair = joint.baseKey == joint.armKey;
            // When both keys are the same, a part looks for an earlier one with its own value: the
            // first "a" finds none and becomes the base, the second "a" finds it and becomes the
            // arm.
            const auto base = bases.find(isPlainPair ? value : joint.baseKey.text);
            if (joint.armKey.admits(value) && base != bases.end()) {
                giveBody(level, part, joint.armFriction);
                // Arms are never stored as bases, so a third such part hinges on the same base.
                level.physics.addPivotJoint(base->second, part, joint.anchor, joint.lowerLimit,
                                            joint.upperLimit);
                break;
            }
            if (joint.baseKey.admits(value)) {
                giveBody(level, part, kPlainMaterial.friction);
                bases[value] = part;
                break;
            }
        }
    }
}

} // namespace zumbar
