// Slabs that patrol at a steady speed. The layout gives each its axis, speed and turning points.

#include "levels/mechanics/mechanics.hpp"

namespace zumbar {
namespace {

/// Bounds are not watched at first, so that a slab may start on one.
constexpr Duration kWatchDelay = 500ms;

struct Slab {
    ObjectHandle item;
    // While false, drive and isAtEitherEnd do nothing, so the slab can stay in its list without
    // moving.
    bool isUsable = false;
    float velocity = 0;
    /// Along the axis: the upper bound or left limit, and the lower bound or right limit.
    float least = 0;
    float most = 0;
    float duration = 0;

    std::string_view axis() const { return item->layout.text("axis"); }
    float place() const { return axis() == "y" ? item->y() : item->x(); }
    bool isAtEitherEnd() const { return isUsable && (place() <= least || place() >= most); }
    // The sign applies to the layout's velocity, not to the current motion: with velocity -60, a
    // sign of -1 gives +60.
    void drive(float sign) const {
        if (isUsable)
            item->body.setLinearVelocity((axis() == "y" ? Vec2{0, velocity} : Vec2{velocity, 0}) * sign);
    }
};

using Attribute = std::pair<std::string_view, float Slab::*>;

// Makes every match kinematic and reads the named attributes plus the velocity. A slab with a
// missing value is kept but marked unusable, so the others keep their places in the list.
std::vector<Slab> readSlabs(const LevelScene& level, const Key& key, std::vector<Attribute> attributes) {
    attributes.emplace_back("velocity", &Slab::velocity);
    std::vector<Slab> slabs;
    for (const ObjectHandle& item : level.all(key)) {
        item->body.setType(engine::BodyType::Kinematic);
        Slab& slab = slabs.emplace_back(Slab{.item = item, .isUsable = true});
        for (const auto& [name, field] : attributes) {
            const std::optional<float> value = item->layout.number(name);
            slab.*field = value.value_or(0);
            // A duration must also be positive, because it becomes a timer period; other
            // attributes may be zero or negative.
            const bool isUsable = value && (field != &Slab::duration || *value > 0);
            // The exchange lets only the first bad attribute of a slab print a message.
            if (!isUsable && std::exchange(slab.isUsable, false))
                level.app.engine.console.print("The slab \"" + item->name +
                                               "\" stays still: it has no usable " + std::string(name));
        }
    }
    return slabs;
}

float flip(float& sign) {
    return sign = -sign;
}

// The action is copied into the delayed call, so signs and slabs captured by value live on there
// between frames.
void watch(LevelScene& level, const engine::Scope::Action& reverseSlabMovement) {
    level.scope.after(kWatchDelay,
                      [&level, reverseSlabMovement] { level.scope.eachFrame(reverseSlabMovement); });
}

/// These slabs move as a pair: one alone never starts, nor does a third.
std::vector<Slab> setupSlabAnimation(const LevelScene& level) {
    std::vector<Slab> slabs = readSlabs(level, named("movingslab"),
                                        {{"upperBoundry", &Slab::least}, {"lowerBoundry", &Slab::most}});
    if (slabs.size() < 2)
        return {};
    slabs[0].drive(+1);
    slabs[1].drive(+1);
    return slabs;
}

// Suits two slabs with opposite velocities that take turns at each bound. With +60 and -60, the
// first to reach the lower bound flips lowerSign to -1 and leaves at -60; the second flips it back
// to +1 and also leaves at -60. The slabs start at once, since the capture is evaluated before the
// watch delay.
void patrolByBoundSigns(LevelScene& level) {
    watch(level, [slabs = setupSlabAnimation(level), lowerSign = 1.0F, upperSign = 1.0F]() mutable {
        for (const Slab& slab : slabs)
            if (slab.isAtEitherEnd())
                slab.drive(flip(slab.place() >= slab.most ? lowerSign : upperSign));
    });
}

void patrolBySlabSigns(LevelScene& level) {
    watch(level, [slabs = setupSlabAnimation(level), firstSign = 1.0F, othersSign = 1.0F]() mutable {
        // The address test needs the loop to run by reference over the captured vector itself.
        for (const Slab& slab : slabs)
            if (slab.isAtEitherEnd())
                slab.drive(flip(&slab == &slabs.front() ? firstSign : othersSign));
    });
}

// Only the first match moves, and its position is never checked: it simply reverses after each
// duration.
void patrolByTimer(LevelScene& level) {
    const std::vector<Slab> slabs =
        readSlabs(level, named("bidirectionHorizontalMovingSlab"), {{"duration", &Slab::duration}});
    if (slabs.empty() || !slabs.front().isUsable)
        return;
    const Slab& slab = slabs.front();
    slab.drive(+1);
    const auto leg = std::chrono::round<Duration>(std::chrono::duration<double, std::milli>(slab.duration));
    level.scope.every(leg, [slab, sign = 1.0F]() mutable { slab.drive(flip(sign)); });
}

void patrolBySharedSign(LevelScene& level) {
    std::vector<Slab> slabs = readSlabs(level, typed("horizontalMovingSlab"),
                                        {{"leftLimit", &Slab::least}, {"rightLimit", &Slab::most}});
    for (const Slab& slab : slabs)
        slab.drive(+1);
    // Comes after the starting push, so the shared turning covers only slabs whose axis is exactly
    // "x".
    std::erase_if(slabs, [](const Slab& slab) { return slab.axis() != "x"; });
    watch(level, [slabs, sign = 1.0F]() mutable {
        // A flip reaches later slabs in the same frame and earlier ones in the next. If the second
        // of three hits its limit, the first turns one frame after the others.
        for (const Slab& slab : slabs)
            slab.drive(slab.isAtEitherEnd() ? flip(sign) : sign);
    });
}

} // namespace

void addMovingSlabs(LevelScene& level) {
    if (!level.profile.movingSlabs)
        return;
    // Each rule finds its own slabs, so without a rule no body is retyped here.
    switch (*level.profile.movingSlabs) {
    case ReversalRule::boundSigns:
        return patrolByBoundSigns(level);
    case ReversalRule::slabSigns:
        return patrolBySlabSigns(level);
    case ReversalRule::timed:
        return patrolByTimer(level);
    case ReversalRule::sharedSign:
        return patrolBySharedSign(level);
    }
}

} // namespace zumbar
