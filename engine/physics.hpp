#pragma once

#include "engine/body.hpp"
#include "engine/console.hpp"
#include "engine/scope.hpp"

#include <memory>
#include <variant>

class b2World;

namespace engine {

struct Material {
    float density = 1;
    float friction = 0.3F;
    float bounce = 0.2F;
};

/// The shape of a body that is given none: the object's own rectangle.
struct OwnBounds {};

struct Circle {
    float radius = 0;
};

struct BodyDef {
    BodyType type = BodyType::Static;
    Material material;
    /// Outlines are convex and relative to the object's position.
    std::variant<OwnBounds, Circle, std::vector<Polygon>> shape;
};

/// A shape as it now lies in the world, for debug drawing.
struct PlacedShape {
    Polygon corners;
    BodyType type;
    bool isSensor;
};

/// A rigid-body world that steps once a frame for as long as it exists and moves the display objects
/// that have bodies in it.
///
/// A contact's "began" is reported inside the step, so that a listener can still make a sensor of either
/// side before the two push each other; all other reports follow the step. A body that a listener has
/// removed or made static gets no more of that step's reports.
class Physics {
public:
    Physics(Scheduler& scheduler, const Console& console, float unitsPerMetre);
    ~Physics();

    /// In metres a second squared.
    Vec2 gravity() const;

    /// Replaces any body that the object had. An unusable shape is printed and left out.
    void addBody(const Handle<DisplayObject>& object, BodyDef def);
    /// Limits are in degrees from the pose that the two have now.
    void addPivotJoint(const Handle<DisplayObject>& base, const Handle<DisplayObject>& arm, Vec2 anchor,
                       float lowerLimit, float upperLimit);

    std::vector<PlacedShape> shapes() const;

private:
    friend class Body;
    class Contacts;

    void step();
    void whenIdle(std::function<void()> action);
    void createBody(DisplayObject& object, const BodyDef& def);

    const Console& console_;
    float scale_;
    std::uint64_t step_ = 1;
    std::unique_ptr<Contacts> contacts_;
    std::unique_ptr<b2World> world_;
    std::vector<std::function<void()>> postponed_;
    Scope scope_;
};

} // namespace engine
