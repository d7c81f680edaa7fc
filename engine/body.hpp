#pragma once

#include "engine/geometry.hpp"
#include "engine/handle.hpp"

#include <functional>
#include <vector>

class b2Body;

namespace engine {

class DisplayObject;
class Physics;

enum class BodyType : std::uint8_t { Static, Dynamic, Kinematic };
enum class ContactPhase : std::uint8_t { began, ended };

struct Collision {
    ContactPhase phase;
    Handle<DisplayObject> other;
};

/// Reported once a step for as long as two solid, awake bodies touch.
struct PostCollision {
    float force; ///< The largest normal impulse between the two.
    Handle<DisplayObject> other;
};

/// The physical side of a display object. While Physics has given the object no body, the setters do
/// nothing; the listeners outlast any one body. Everything here may be called from a listener.
class Body {
public:
    explicit Body(DisplayObject& owner) : owner_(owner) {}
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body() { remove(); }

    bool exists() const { return body_ != nullptr; }
    void remove();

    BodyType type() const;
    void setType(BodyType type);
    void setSensor(bool isSensor);
    void setBullet(bool isBullet);
    void setSleepingAllowed(bool isAllowed);

    /// In content units a second.
    Vec2 linearVelocity() const;
    void setLinearVelocity(Vec2 velocity);
    /// In degrees a second, clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float velocity);

    void onCollision(std::function<void(const Collision&)> listener);
    void onPostCollision(std::function<void(const PostCollision&)> listener);

private:
    friend class DisplayObject;
    friend class Physics;

    void followOwner();
    void moveOwner();
    /// Shows a listener where the body is in the middle of a step.
    void moveOwnerEarly();
    void wakeNeighbours();
    /// Runs now, or after the step if one is under way, unless the body is gone by then.
    void change(const std::function<void()>& action);

    DisplayObject& owner_;
    Physics* physics_ = nullptr;
    b2Body* body_ = nullptr;
    /// A listener has asked for a body, which can only be made when the step is over.
    bool isAwaited_ = false;
    /// Counts the bodies asked for; only the latest is made.
    std::uint32_t requests_ = 0;
    std::uint64_t stoppedInStep_ = 0;
    std::uint64_t placedInStep_ = 0;
    std::vector<std::function<void(const Collision&)>> collisionListeners_;
    std::vector<std::function<void(const PostCollision&)>> postCollisionListeners_;
};

} // namespace engine
