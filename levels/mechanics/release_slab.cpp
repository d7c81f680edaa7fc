// A slab that hangs in place until something strikes it hard enough, and then falls.

#include "levels/mechanics/mechanics.hpp"

namespace zumbar {
using engine::BodyType;

namespace {

// Pins the slab as a static body and frees it from the collision handler. The handler refers to
// the rule in place, so the level's profile must outlive it.
void holdUntilStruck(LevelScene& level, const ObjectHandle& slab, const ReleaseSlab& rule) {
    engine::Audio& audio = level.app.engine.audio;
    const engine::Sound sound =
        rule.strikeSound.empty() ? engine::Sound() : audio.loadSound(std::string(rule.strikeSound));
    // With several objects of that name, the last in the layout is the companion; with none the
    // handle stays empty.
    const ObjectHandle companion =
        rule.alsoReleases.empty() ? ObjectHandle() : level.find(named(rule.alsoReleases));

    slab->body.setType(BodyType::Static);
    slab->body.onPostCollision([&audio, &rule, slab, companion, sound](const engine::PostCollision& strike) {
        // A force equal to the threshold still holds: at 5, a strike of 5 changes nothing and 5.1
        // releases.
        if (strike.force <= rule.forceThreshold)
            return;
        if (companion)
            companion->body.setType(BodyType::Dynamic);
        slab->body.setType(BodyType::Dynamic);
        audio.play(sound);
    });
}

} // namespace

void addReleaseSlabs(LevelScene& level) {
    for (const ReleaseSlab& rule : level.profile.releaseSlabs) {
        for (const ObjectHandle& slab : level.all(named(rule.slabName))) {
            if (rule.trigger == ReleaseSlab::Trigger::atLoad)
                slab->body.setType(BodyType::Dynamic);
            else
                holdUntilStruck(level, slab, rule);
        }
    }
}

} // namespace zumbar
