/*
 * Carries state between a display object and its Box2D body, whose world must not be changed while
 * it is locked in a step. Setters therefore go through change, which acts at once or queues the
 * action with Physics. followOwner takes the object's place to the body and moveOwner brings the
 * body's place back, converting between units and metres, degrees and radians. Two step numbers
 * note that a body was stopped or placed during a step, before the queued change has been carried
 * out.
 */
#include "engine/body.hpp"

#include "engine/box2d_types.hpp"
#include "engine/display_object.hpp"
#include "engine/physics.hpp"

namespace engine {
namespace {

struct Waker : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
        if (fixture->GetBody()->GetType() == b2_dynamicBody)
            fixture->GetBody()->SetAwake(true);
        // True lets the query go on to the next fixture.
        return true;
    }
};

void markSensor(b2Body& body, bool isSensor) {
    for (b2Fixture* fixture = body.GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext())
        fixture->SetSensor(isSensor);
}

} // namespace

void Body::remove() {
    // Cleared even when there is no body, so that later setters are ignored by change.
    isAwaited_ = false;
    if (!body_)
        return;
    stoppedInStep_ = physics_->step_;
    // Disowned at once, it takes no more part in a step that is under way.
    b2Body* const body = std::exchange(body_, nullptr);
    // Nothing can now lead from the b2Body back to this object, which may be gone before the queue
    // runs. For the same reason the action below captures the b2Body and not this.
    body->GetUserData().pointer = 0;
    physics_->whenIdle([body] { body->GetWorld()->DestroyBody(body); });
}

BodyType Body::type() const {
    if (!body_ || body_->GetType() == b2_staticBody)
        return BodyType::Static;
    return body_->GetType() == b2_dynamicBody ? BodyType::Dynamic : BodyType::Kinematic;
}

void Body::setType(BodyType type) {
    // Noted now, as the change itself may have to wait. It counts only when a moving body turns
    // static.
    if (body_ && type == BodyType::Static && this->type() != type)
        stoppedInStep_ = physics_->step_;
    change([this, type] { body_->SetType(toBox2d(type)); });
}

void Body::setSensor(bool isSensor) {
    // At once for the contact under way, and again for a body that is still awaited.
    if (body_)
        markSensor(*body_, isSensor);
    change([this, isSensor] {
        markSensor(*body_, isSensor);
        wakeNeighbours();
    });
}

void Body::setBullet(bool isBullet) {
    change([this, isBullet] { body_->SetBullet(isBullet); });
}

void Body::setSleepingAllowed(bool isAllowed) {
    change([this, isAllowed] { body_->SetSleepingAllowed(isAllowed); });
}

Vec2 Body::linearVelocity() const {
    return body_ ? toUnits(body_->GetLinearVelocity(), physics_->scale_) : Vec2{};
}

void Body::setLinearVelocity(Vec2 velocity) {
    change([this, velocity] { body_->SetLinearVelocity(toMetres(velocity, physics_->scale_)); });
}

float Body::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() / kRadiansPerDegree : 0;
}

void Body::setAngularVelocity(float velocity) {
    change([this, velocity] { body_->SetAngularVelocity(velocity * kRadiansPerDegree); });
}

void Body::onCollision(std::function<void(const Collision&)> listener) {
    if (!owner_.isRemoved())
        collisionListeners_.push_back(std::move(listener));
}

void Body::onPostCollision(std::function<void(const PostCollision&)> listener) {
    if (!owner_.isRemoved())
        postCollisionListeners_.push_back(std::move(listener));
}

void Body::followOwner() {
    if (!body_)
        return;
    // In a locked world the new transform has to wait, and until then moveOwnerEarly must not put
    // the owner back where the body still is.
    placedInStep_ = body_->GetWorld()->IsLocked() ? physics_->step_ : 0;
    // Position and angle are captured by value, so a queued action uses the place as it was at
    // this call.
    change([this, position = owner_.position(), angle = owner_.rotation() * kRadiansPerDegree] {
        body_->SetTransform(toMetres(position, physics_->scale_), angle);
        // SetTransform does not wake a body, and one asleep would hang where it was put.
        body_->SetAwake(true);
        wakeNeighbours();
    });
}

void Body::moveOwner() {
    owner_.position_ = toUnits(body_->GetPosition(), physics_->scale_);
    owner_.rotation_ = body_->GetAngle() / kRadiansPerDegree;
}

void Body::moveOwnerEarly() {
    // type gives Static when there is no body, so this check also keeps moveOwner away from a null
    // body_.
    if (type() != BodyType::Static && placedInStep_ != physics_->step_)
        moveOwner();
}

// Box2D leaves a ball asleep in mid-air when the slab under it moves away or stops being solid.
void Body::wakeNeighbours() {
    // After a move the contact list still holds the neighbours of the old place; the box query
    // below finds dynamic bodies around the new one.
    for (b2ContactEdge* edge = body_->GetContactList(); edge != nullptr; edge = edge->next)
        edge->other->SetAwake(true);
    Waker waker;
    for (b2Fixture* fixture = body_->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext())
        body_->GetWorld()->QueryAABB(&waker, fixture->GetAABB(0));
}

void Body::change(const std::function<void()>& action) {
    // With neither a body nor one on its way the action is dropped. An awaited body cannot be
    // changed yet, so its action is queued even if no step is under way.
    if (!body_ && !isAwaited_)
        return;
    if (body_ && !body_->GetWorld()->IsLocked()) {
        action();
        return;
    }
    physics_->whenIdle([this, keptAlive = owner_.handle(), action] {
        // Tested again when the queue runs, since remove may have come in between.
        if (body_)
            action();
    });
}

} // namespace engine
