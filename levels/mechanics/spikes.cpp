// Spikes burst the thrown coconut, wherever it is, when they are struck hard.

#include "levels/mechanics/mechanics.hpp"

namespace zumbar {
namespace {

constexpr float kBurstingForce = 0.1F;
constexpr Duration kTurnPeriod = 20ms;
// A turn of 5 every 20 ms adds 250 to the rotation each second.
constexpr float kTurnStep = 5;

void onStrike(LevelScene& level, const engine::PostCollision& strike) {
    const LevelProfile& profile = level.profile;
    if (strike.force <= kBurstingForce || !level.canLoseCoconut() ||
        !level.admits(profile.spikeBurstFilter, strike.other))
        return;
    // Without a coconut there is nothing to burst. The strike then ends here, unless the profile
    // lets spikes outlast it: in that case the sound and the loss still follow.
    if (level.coconut)
        level.effects.playCoconutBurstAnimation(*level.coconut);
    else if (!profile.spikesOutlastCoconut)
        return;
    level.ballmotion().playSpikesSound();
    level.loseCoconut();
}

} // namespace

// Leaves the body type alone, unlike addSpikes, so addSpinningBodies can use it on bodies that
// must turn.
void burstCoconutOnStrike(LevelScene& level, LevelObject& spikes) {
    spikes.body.onPostCollision([&level](const engine::PostCollision& strike) { onStrike(level, strike); });
}

void addSpikes(LevelScene& level) {
    if (!level.profile.spikeBurstKey)
        return;
    for (const ObjectHandle& spikes : level.all(*level.profile.spikeBurstKey)) {
        spikes->body.setType(engine::BodyType::Static);
        burstCoconutOnStrike(level, *spikes);
        if (level.profile.rotatingSpikes)
            level.scope.every(kTurnPeriod, [spikes] { spikes->setRotation(spikes->rotation() + kTurnStep); });
    }
}

} // namespace zumbar
