// A button that works once and sets slabs moving, step by step. A gate is two such steps, the second
// of which loses the level if it arrives while the gorilla sleeps.

#include "frame/flickett.hpp"
#include "levels/mechanics/mechanics.hpp"
#include "play/leaving.hpp"

#include <algorithm>

namespace zumbar {
namespace {

constexpr int kPressFrames = 5;
constexpr flickett::PlayOptions kPress{.loop = 1, .interval = 500ms};

/// The rumble of a travelling slab. Any step's arrival may stop what another step started.
struct SlabSound {
    engine::Sound sound;
    std::optional<int> channel;
};
using SlabSoundPtr = std::shared_ptr<SlabSound>;

// Reports nothing, whatever its name suggests: it fails the level unless the gorilla has been hit
// by now.
void isLevelFail(LevelScene& level) {
    if (!level.app.gameState.isGorillaHit)
        failLevel(level.app, level.scope);
}

void onArrival(LevelScene& level, Arrival action, SlabSound& rumble) {
    // With no action the loop plays on, which lets one rumble span several steps.
    if (action == Arrival::none)
        return;
    // The exchange empties the shared channel as it reads it, so a later arrival finds nothing
    // left to stop.
    if (const std::optional<int> channel = std::exchange(rumble.channel, std::nullopt))
        level.app.engine.audio.stop(*channel);
    if (action == Arrival::levelFailCheck)
        isLevelFail(level);
}

void slide(LevelScene& level, const ObjectHandle& slab, const SlabTween& move, const SlabSoundPtr& rumble) {
    if (move.startsSlabSound)
        rumble->channel = level.app.engine.audio.play(rumble->sound, {.loops = true});

    engine::Tween tween{.time = move.durationMs,
                        .easing = engine::Easing::inOutQuad,
                        .onComplete = [&level, &move, rumble] { onArrival(level, move.onArrival, *rumble); }};
    // A relative target counts from where the slab is when this step starts, not from its place in
    // the layout. From y = 100, a target of 40 ends at 140; an absolute one ends at 40.
    const Vec2 origin = move.relative ? slab->position() : Vec2();
    if (move.coordinate == Axis::x)
        tween.x = origin.x + move.target;
    else
        tween.y = origin.y + move.target;
    level.scope.tween(slab, std::move(tween));
}

// Looks at the slab once per interval and books the next look itself. With xAtLeast at 300, a slab
// at 280 is left moving and one at 300 is stopped, so it can overshoot by one interval's travel.
// Without xAtLeast the first look stops it.
void stopWhenThere(LevelScene& level, const ObjectHandle& slab, const SlabPush& push) {
    level.scope.after(push.checkEveryMs, [&level, slab, &push] {
        if (slab && push.xAtLeast && slab->x() < *push.xAtLeast)
            stopWhenThere(level, slab, push);
        else
            slab->body.setLinearVelocity({});
    });
}

void startStep(LevelScene& level, const ButtonStep& step, const SlabSoundPtr& rumble) {
    // Only the last slab of that name moves, though addSlabButtons sets the body type on all of
    // them.
    const ObjectHandle slab = level.find(named(step.slabName));
    if (!slab)
        return;
    if (const auto* push = std::get_if<SlabPush>(&step.move)) {
        slab->body.setLinearVelocity(push->pushVelocity);
        stopWhenThere(level, slab, *push);
    } else {
        slide(level, slab, std::get<SlabTween>(step.move), rumble);
    }
}

// Delays all count from the press, not from the step before. A step without delay runs inside this
// loop, within the strike's handler.
void scheduleSteps(LevelScene& level, const LevelButton& button, const SlabSoundPtr& rumble) {
    for (const ButtonStep& step : level.profile.buttonSteps) {
        if (step.button != button.buttonName)
            continue;
        if (step.delayMs == 0ms)
            startStep(level, step, rumble);
        else
            level.scope.after(step.delayMs, [&level, &step, rumble] { startStep(level, step, rumble); });
    }
}

std::vector<flickett::ClipFrame> framesOf(const PressFrames& press) {
    std::vector<flickett::ClipFrame> frames;
    for (int number = 1; number <= kPressFrames; ++number) {
        std::string path = "commons/assets/images/button/" + std::string(press.pattern);
        // Every '#' gives way to one digit, 1 to 5; the cast yields a digit only up to 9, which
        // bounds kPressFrames.
        std::ranges::replace(path, '#', static_cast<char>('0' + number));
        frames.push_back({path, press.size.width, press.size.height});
    }
    return frames;
}

// The press animation waits under the button's picture, and stays when that is gone.
void addButton(LevelScene& level, const ObjectHandle& image, const LevelButton& button) {
    const auto animation = flickett::newAnim(level.app.engine, *level.group, framesOf(button.pressFrames));
    animation->setPosition(image->position());
    animation->placeBehind(*image);
    // One record per button picture, shared by its steps; the callbacks' copies keep it alive
    // after the press.
    const auto rumble =
        std::make_shared<SlabSound>(SlabSound{level.app.engine.audio.loadSound("slabMovingSound.mp3")});

    image->body.onPostCollision(
        [&level, &button, image, animation, rumble](const engine::PostCollision& strike) {
            if (strike.force <= button.forceThreshold)
                return;
            animation->play(kPress);
            image->remove();
            scheduleSteps(level, button, rumble);
        });
}

} // namespace

void addSlabButtons(LevelScene& level) {
    // A slab named by several steps ends with the type given last.
    for (const ButtonStep& step : level.profile.buttonSteps)
        if (step.slabBodyType)
            for (const ObjectHandle& slab : level.all(named(step.slabName)))
                slab->body.setType(*step.slabBodyType);

    for (const LevelButton& button : level.profile.buttons)
        for (const ObjectHandle& image : level.all(named(button.buttonName)))
            addButton(level, image, button);
}

} // namespace zumbar
