/*
 * Runs a Box2D world in metres and carries its results to display objects in their own units. Each
 * frame steps the world, runs the changes that were put off while it was locked, moves the owners
 * of bodies and then delivers the collected contact reports; that order matters. Bodies point to
 * their owners through user data, and owners point back through `body_`, so both links must be
 * kept in step. Requests for bodies and joints go through one queue, which keeps their order.
 */
#include "engine/physics.hpp"

#include "engine/box2d_types.hpp"
#include "engine/display_object.hpp"
#include "engine/outline.hpp"

#include <algorithm>
#include <span>

namespace engine {
namespace {

constexpr float kGravity = 9.8F;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr int kCircleCorners = 24;

/// Null once the body has been removed, though Box2D may hold it until the step ends.
DisplayObject* ownerOf(b2Body* body) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer.
    return reinterpret_cast<DisplayObject*>(body->GetUserData().pointer);
}

std::pair<DisplayObject*, DisplayObject*> ownersOf(b2Contact* contact) {
    return {ownerOf(contact->GetFixtureA()->GetBody()), ownerOf(contact->GetFixtureB()->GetBody())};
}

// CreateFixture copies the shape, so callers may pass a local one.
void addFixture(b2Body& body, const b2Shape& shape, const Material& material) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = material.density;
    fixture.friction = material.friction;
    fixture.restitution = material.bounce;
    body.CreateFixture(&fixture);
}

Polygon cornersOf(const b2Fixture& fixture, float scale) {
    const b2Body& body = *fixture.GetBody();
    Polygon corners;
    if (fixture.GetType() == b2Shape::e_circle) {
        // The circle is taken to be centred on its body, as createBody() makes it. Its 24 corners
        // lie 15 degrees apart, so corner 6 is a quarter turn from the first.
        const Vec2 spoke{fixture.GetShape()->m_radius * scale, 0};
        for (int i = 0; i < kCircleCorners; ++i)
            corners.push_back(toUnits(body.GetPosition(), scale) +
                              rotated(spoke, 360.0F * static_cast<float>(i) / kCircleCorners));
    } else {
        const auto& polygon = *static_cast<const b2PolygonShape*>(fixture.GetShape());
        // Vertices are stored relative to the body; GetWorldPoint applies its rotation and
        // position.
        for (const b2Vec2& corner : std::span(polygon.m_vertices, static_cast<std::size_t>(polygon.m_count)))
            corners.push_back(toUnits(body.GetWorldPoint(corner), scale));
    }
    return corners;
}

} // namespace

/// Turns Box2D's contact callbacks into reports to the two objects' listeners.
class Physics::Contacts final : public b2ContactListener {
public:
    explicit Contacts(const Physics& physics) : physics_(physics) {}

    // Strikes come before partings, so a pair that did both in one step hears of them in that
    // order. Both lists are emptied before their listeners run.
    void deliverCollected() {
        for (const Pair& pair : std::exchange(touching_, {}))
            report(pair, &Body::postCollisionListeners_, PostCollision{.force = pair.force});
        for (const Pair& pair : std::exchange(parted_, {}))
            report(pair, &Body::collisionListeners_, Collision{.phase = ContactPhase::ended});
    }

private:
    // `force` keeps the largest normal impulse of the step, not the sum.
    struct Pair {
        Handle<DisplayObject> a;
        Handle<DisplayObject> b;
        float force = 0;
    };

    void BeginContact(b2Contact* contact) override {
        // A body without an owner has been removed and only waits for the step to end, so its
        // contacts are not reported.
        if (const auto [a, b] = ownersOf(contact); a && b) {
            a->body.moveOwnerEarly();
            b->body.moveOwnerEarly();
            report({a->handle(), b->handle()}, &Body::collisionListeners_,
                   Collision{.phase = ContactPhase::began});
        }
    }

    // Contacts that end between steps do so because a body was removed or retyped: nothing parted.
    void EndContact(b2Contact* contact) override {
        // The world is locked here, so the report waits for deliverCollected().
        if (const auto [a, b] = ownersOf(contact); a && b && physics_.world_->IsLocked())
            parted_.push_back({a->handle(), b->handle()});
    }

    // Box2D has already judged this contact solid when a "began" listener changes its mind.
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        const auto [a, b] = ownersOf(contact);
        // Contacts with a removed body must not push either, though Box2D still holds that body.
        // Disabling lasts only for the current step, so this is decided anew each time.
        if (!a || !b || contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor())
            contact->SetEnabled(false);
    }

    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override {
        const auto [a, b] = ownersOf(contact);
        // Without a listener on either side there is no need to collect anything.
        if (!a || !b || (a->body.postCollisionListeners_.empty() && b->body.postCollisionListeners_.empty()))
            return;
        // One strike is one report, however many of the two bodies' shapes it involved.
        auto pair = std::ranges::find_if(touching_, [a = a, b = b](const Pair& known) {
            // Box2D may name the two bodies in either order, so both orders count as the same
            // pair.
            return (&*known.a == a && &*known.b == b) || (&*known.a == b && &*known.b == a);
        });
        // Inserting may move the vector's storage, so the iterator must be taken from the result.
        if (pair == touching_.end())
            pair = touching_.insert(pair, {a->handle(), b->handle()});
        for (const float force : std::span(impulse->normalImpulses, static_cast<std::size_t>(impulse->count)))
            pair->force = std::max(pair->force, force);
    }

    bool takesReports(const DisplayObject& object) const {
        // A stop is stamped with the step's number, so it silences the body for that step and
        // lapses when step_ next advances.
        return object.body.exists() && object.body.stoppedInStep_ != physics_.step_;
    }

    /// Both sides hear of a contact that was live when its turn came, whatever the first does about it.
    template <class Listeners, class Event>
    void report(const Pair& pair, Listeners Body::*listeners, Event event) const {
        // Checked once for both, before any listener runs, so the first side cannot silence the
        // second.
        if (!takesReports(*pair.a) || !takesReports(*pair.b))
            return;
        for (const auto& [self, other] : {std::pair(&pair.a, &pair.b), std::pair(&pair.b, &pair.a)}) {
            event.other = *other;
            const Listeners& list = (*self)->body.*listeners;
            // By index and by copy: a listener may remove its own object, which clears the list.
            for (std::size_t i = 0; i < list.size(); ++i) {
                const auto listener = list[i];
                listener(event);
            }
        }
    }

    const Physics& physics_;
    std::vector<Pair> touching_;
    std::vector<Pair> parted_;
};

// The world is declared after its contact listener and is therefore destroyed before it, so the
// world never holds a dangling listener.
Physics::Physics(Scheduler& scheduler, const Console& console, float unitsPerMetre)
    : console_(console), scale_(unitsPerMetre), contacts_(std::make_unique<Contacts>(*this)),
      world_(std::make_unique<b2World>(b2Vec2(0, kGravity))), scope_(scheduler) {
    world_->SetContactListener(contacts_.get());
    scope_.eachFrame([this] { step(); }, FramePart::physics);
}

// The bodies die with the world, so owners that outlive it must not keep pointers to them.
Physics::~Physics() {
    for (b2Body* body = world_->GetBodyList(); body != nullptr; body = body->GetNext())
        if (DisplayObject* owner = ownerOf(body))
            owner->body.body_ = nullptr;
}

Vec2 Physics::gravity() const {
    // A scale of 1 leaves the figures in metres.
    return toUnits(world_->GetGravity(), 1);
}

void Physics::addBody(const Handle<DisplayObject>& object, BodyDef def) {
    if (!object)
        return;
    object->body.remove();
    object->body.physics_ = this;
    object->body.isAwaited_ = true;
    // Each request takes the next number, and only the latest may create a body. If two are made
    // for an object during a step, numbered 1 and 2, the first finds 2 in `requests_` and does
    // nothing. Clearing `isAwaited_` before the action runs cancels the request as well.
    whenIdle([this, object, def = std::move(def), request = ++object->body.requests_] {
        if (object->body.requests_ == request && std::exchange(object->body.isAwaited_, false))
            createBody(*object, def);
    });
}

void Physics::createBody(DisplayObject& object, const BodyDef& def) {
    b2BodyDef bodyDef;
    bodyDef.type = toBox2d(def.type);
    bodyDef.position = toMetres(object.position(), scale_);
    bodyDef.angle = object.rotation() * kRadiansPerDegree;
    bodyDef.userData.pointer = reinterpret_cast<std::uintptr_t>(&object);
    b2Body& body = *world_->CreateBody(&bodyDef);
    // Set before the shapes are added, so that the removal at the end can find the body.
    object.body.body_ = &body;

    const auto addOutline = [&](const Polygon& points) {
        // An unusable outline is skipped on its own; the others of the same body are still added.
        const std::optional<Polygon> outline = usableOutline(points);
        if (!outline) {
            console_.print("Skipped a shape of \"" + object.name +
                           "\": it needs 3 to 8 corners and real area");
            return;
        }
        std::vector<b2Vec2> corners;
        for (const Vec2 corner : *outline)
            corners.push_back(toMetres(corner, scale_));
        b2PolygonShape shape;
        shape.Set(corners.data(), static_cast<int>(corners.size()));
        addFixture(body, shape, def.material);
    };

    if (const auto* circle = std::get_if<Circle>(&def.shape)) {
        b2CircleShape shape;
        shape.m_radius = circle->radius / scale_;
        if (isUsableRadius(circle->radius))
            addFixture(body, shape, def.material);
        else
            console_.print("Skipped the circle of \"" + object.name + "\": its radius is unusable");
    } else if (const auto* outlines = std::get_if<std::vector<Polygon>>(&def.shape)) {
        std::ranges::for_each(*outlines, addOutline);
    } else {
        // The object's own rectangle passes the same check, so an object without area gets no
        // shape.
        addOutline(cornersOf(object.localBounds()));
    }
    // If all its shapes were skipped, the body would stay in the world with nothing to collide.
    if (body.GetFixtureList() == nullptr)
        object.body.remove();
}

void Physics::addPivotJoint(const Handle<DisplayObject>& base, const Handle<DisplayObject>& arm, Vec2 anchor,
                            float lowerLimit, float upperLimit) {
    whenIdle([=, this] {
        // Checked when the action runs, since bodies may come or go before then. A body asked for
        // earlier in the same step already exists by now, because the queue runs in order.
        if (!base || !arm || !base->body.exists() || !arm->body.exists() || base == arm)
            return;
        b2RevoluteJointDef joint;
        // The anchor is a point in the world, and the present angle between the bodies becomes the
        // zero of the limits.
        joint.Initialize(base->body.body_, arm->body.body_, toMetres(anchor, scale_));
        joint.enableLimit = true;
        joint.lowerAngle = lowerLimit * kRadiansPerDegree;
        joint.upperAngle = upperLimit * kRadiansPerDegree;
        world_->CreateJoint(&joint);
    });
}

// Call this between steps only: it takes each body to have an owner, which does not hold for one
// removed during a step.
std::vector<PlacedShape> Physics::shapes() const {
    std::vector<PlacedShape> shapes;
    for (b2Body* body = world_->GetBodyList(); body != nullptr; body = body->GetNext())
        for (b2Fixture* fixture = body->GetFixtureList(); fixture != nullptr; fixture = fixture->GetNext())
            shapes.push_back({cornersOf(*fixture, scale_), ownerOf(body)->body.type(), fixture->IsSensor()});
    return shapes;
}

void Physics::step() {
    // Advanced first, so that bodies stopped by listeners inside the step bear its number.
    ++step_;
    world_->Step(1.0F / kFramesPerSecond, kVelocityIterations, kPositionIterations);
    // The world is unlocked by now, so an action that calls whenIdle() again runs at once and adds
    // nothing to the queue. This precedes the loop below, which needs an owner for each body.
    for (const auto& action : std::exchange(postponed_, {}))
        action();
    // Static bodies do not move, but one that became static in this step may have moved before
    // that.
    for (b2Body* body = world_->GetBodyList(); body != nullptr; body = body->GetNext())
        if (Body& owned = ownerOf(body)->body;
            body->GetType() != b2_staticBody || owned.stoppedInStep_ == step_)
            owned.moveOwner();
    // Last, so that listeners find the objects moved and may change bodies at once.
    contacts_->deliverCollected();
}

// Box2D does not allow bodies, fixtures or joints to be created or destroyed while it steps.
void Physics::whenIdle(std::function<void()> action) {
    if (world_->IsLocked())
        postponed_.push_back(std::move(action));
    else
        action();
}

} // namespace engine
