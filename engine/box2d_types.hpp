#pragma once

// Shared by the two files that speak to Box2D; nothing else includes this.

#include "engine/body.hpp"

#include <box2d/box2d.h>

namespace engine {

inline b2Vec2 toMetres(Vec2 v, float unitsPerMetre) {
    return {v.x / unitsPerMetre, v.y / unitsPerMetre};
}

inline Vec2 toUnits(b2Vec2 v, float unitsPerMetre) {
    return {v.x * unitsPerMetre, v.y * unitsPerMetre};
}

inline b2BodyType toBox2d(BodyType type) {
    return type == BodyType::Dynamic     ? b2_dynamicBody
           : type == BodyType::Kinematic ? b2_kinematicBody
                                         : b2_staticBody;
}

} // namespace engine
