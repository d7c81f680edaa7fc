/*
 * Moves a display object's properties from their present values to a tween's goals. The first step
 * records where each property starts and claims it by raising the target's turn counter, which
 * outdates the number held by any earlier tween. Later steps write only the properties whose claim
 * still holds, while the job itself runs to its end.
 */
#include "engine/tween.hpp"

#include "engine/display_object.hpp"

#include <cmath>

namespace engine {
namespace {

struct Property {
    std::optional<float> Tween::*goal;
    float (*get)(const DisplayObject&);
    void (*set)(DisplayObject&, float);
};

using Object = DisplayObject;
// The index of an entry is also its slot in from_, turn_ and the target's tweenTurns_. The table
// must be full, since a missing entry would be filled with null pointers.
constexpr std::array<Property, Object::kTweenedProperties> kProperties{{
    {&Tween::x, [](const Object& o) { return o.x(); }, [](Object& o, float v) { o.setX(v); }},
    {&Tween::y, [](const Object& o) { return o.y(); }, [](Object& o, float v) { o.setY(v); }},
    {&Tween::xScale, [](const Object& o) { return o.scale.x; }, [](Object& o, float v) { o.scale.x = v; }},
    {&Tween::yScale, [](const Object& o) { return o.scale.y; }, [](Object& o, float v) { o.scale.y = v; }},
    {&Tween::rotation, [](const Object& o) { return o.rotation(); },
     [](Object& o, float v) { o.setRotation(v); }},
    {&Tween::alpha, [](const Object& o) { return o.alpha; }, [](Object& o, float v) { o.alpha = v; }},
}};

float ease(Easing easing, float t) {
    // At t = 0.25, inOutQuad gives 2 * 0.0625 = 0.125 and outQuad gives 0.25 * 1.75 = 0.4375.
    switch (easing) {
    case Easing::inOutQuad:
        return t < 0.5F ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Easing::outQuad:
        return t * (2 - t);
    case Easing::linear:
        break;
    }
    return t;
}

} // namespace

class TweenJob final : public Job {
public:
    TweenJob(Handle<DisplayObject> target, Tween tween, Duration start)
        : target_(std::move(target)), tween_(std::move(tween)), start_(start) {
        // A scale of 2 with an xScale of 3 leads to 3 across and 2 down.
        tween_.xScale = tween_.xScale ? tween_.xScale : tween_.scale;
        tween_.yScale = tween_.yScale ? tween_.yScale : tween_.scale;
    }

private:
    void step(Duration now) override {
        if (!target_) {
            finish();
            return;
        }
        // Taking over only now lets an older tween make this frame's move first, so nothing stalls.
        if (!started_)
            takeOver();

        // Arrival is judged in whole ticks and passes exactly 1, for which std::lerp returns the
        // goal itself.
        const bool arrived = now - start_ >= tween_.time;
        moveTo(arrived ? 1 : ease(tween_.easing, inMilliseconds(now - start_) / inMilliseconds(tween_.time)));
        if (!arrived)
            return;
        finish();
        if (tween_.onComplete)
            tween_.onComplete();
    }

    void takeOver() {
        started_ = true;
        for (std::size_t i = 0; i < kProperties.size(); ++i) {
            if (tween_.*kProperties[i].goal) {
                from_[i] = kProperties[i].get(*target_);
                turn_[i] = ++target_->tweenTurns_[i];
            }
        }
    }

    void moveTo(float progress) {
        for (std::size_t i = 0; i < kProperties.size(); ++i) {
            const std::optional<float>& goal = tween_.*kProperties[i].goal;
            // If an older tween holds turn 1 and a newer one has since taken turn 2, the older no
            // longer matches and leaves this property alone.
            if (goal && turn_[i] == target_->tweenTurns_[i])
                kProperties[i].set(*target_, std::lerp(from_[i], *goal, progress));
        }
    }

    Handle<DisplayObject> target_;
    Tween tween_;
    Duration start_;
    bool started_ = false;
    std::array<float, kProperties.size()> from_{};
    std::array<std::uint32_t, kProperties.size()> turn_{};
};

std::shared_ptr<Job> makeTweenJob(Handle<DisplayObject> target, Tween tween, Duration start) {
    return std::make_shared<TweenJob>(std::move(target), std::move(tween), start);
}

} // namespace engine
