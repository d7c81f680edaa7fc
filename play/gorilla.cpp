/*
 * Swaps a sleeping sprite for a waking one when a strike is hard enough, and turns that strike
 * into a won level. The constructor makes both sprites hidden; init then stores the callbacks and
 * shows the sleeper, so it has to run before gorillaHit. The hit sets isGorillaHit in the shared
 * game state, which the HUD reads to spare the player a failure and to block its exit buttons.
 * Delayed steps run in scope_, so clean also calls off a pop-up that is still waiting.
 */
#include "play/gorilla.hpp"

namespace zumbar {
namespace {

constexpr engine::Sequence kSleeping{"gorillaSleeping", 15, 1000ms, engine::Loop::bounce};
constexpr engine::Sequence kAwaking{"gorillaAwaking", 16, 1000ms, engine::Loop::once};
constexpr Vec2 kSleepingCentre{0, 2};
constexpr Vec2 kFeet{0, 22};

constexpr float kWakingForce = 0.05F;
constexpr int kPoints = 3000;
constexpr int kPointsStep = 200;
constexpr int kStarsForExcellent = 3;

constexpr Duration kHitFadeIn = 100ms;
constexpr Duration kPopUpDelay = 2000ms;

constexpr float kShoutScale = 0.3F;
constexpr PopUpEffect kShoutEffect{
    .firstTime = 250ms, .secondTime = 150ms, .firstScale = 0.7F, .secondScale = 0.5F};
constexpr Duration kShoutStays = 2000ms;
constexpr Duration kShoutFades = 500ms;

} // namespace

Gorilla::Gorilla(App& app, Effects& effects, Hud& hud, Handle<Group> front)
    : app_(app), effects_(effects), hud_(hud), front_(std::move(front)), scope_(app.engine.scheduler),
      hitSound_(app.engine.audio.loadSound("gorillaHitSound.mp3")),
      wakeSound_(app.engine.audio.loadSound("gorillaAwaking.mp3")),
      sleeping_(SpriteMaker(app).make(*front_, &FrameSets::gorillaSleepingSet, kSleeping)),
      awake_(SpriteMaker(app).make(*front_, &FrameSets::gorillaAwakingSet, kAwaking)) {
    // Positions now mean the feet of this sprite, hence the larger offset in kFeet than in
    // kSleepingCentre.
    awake_->referencePoint = engine::kBottomCentre;
    app.gameState.isGorillaHit = false;
}

void Gorilla::init(engine::DisplayObject& image, Callbacks callbacks) {
    callbacks_ = std::move(callbacks);
    playAt(*sleeping_, image.position() + kSleepingCentre);
    sleeping_->placeBehind(image);
    image.isVisible = false;
}

void Gorilla::gorillaHit(const engine::DisplayObject& image, const engine::PostCollision& strike) {
    GameState& state = app_.gameState;
    // A level already lost is not won behind its pop-up.
    if (strike.force <= kWakingForce || state.isGorillaHit || state.isLevelLost)
        return;
    // From here on later strikes return above, so the points and the pop-up come once.
    state.isGorillaHit = true;
    // Settled at the moment of the hit: a star taken afterwards no longer earns the bonus.
    state.scores.excellent = state.scores.totalStarConsumed == kStarsForExcellent;
    hud_.updateScore(kPoints, kPointsStep);

    app_.engine.audio.play(hitSound_, {.fadeIn = kHitFadeIn});
    app_.engine.audio.play(wakeSound_);
    shout(strike.other->position());
    sleeping_->remove();
    playAt(*awake_, image.position() + kFeet);

    scope_.after(kPopUpDelay, [this] {
        // The pop-up derives its time line from the saved level score, so a save made in this
        // callback must come before openPopUp.
        if (callbacks_.beforePopUp)
            callbacks_.beforePopUp();
        app_.engine.scenes.openPopUp(scene::kLevelComplete);
    });
    if (callbacks_.onAwake)
        callbacks_.onAwake();
}

void Gorilla::clean() {
    scope_.cancelAll();
    app_.engine.audio.stopAll();
}

void Gorilla::shout(Vec2 position) {
    const auto boom = app_.newText(*front_, "BOOM", position, kShoutScale);
    effects_.popUpEffect(boom, kShoutEffect);
    // The fade begins at 2000 ms and ends at 2500 ms, which leaves the text transparent but still
    // in the group.
    scope_.after(kShoutStays, [this, boom] { scope_.tween(boom, {.time = kShoutFades, .alpha = 0}); });
}

} // namespace zumbar
