/*
 * Makes one collectable sweet from a level image. The hidden image keeps a static sensor body that
 * detects contact, while a separate sprite bobs in its place; the first contact runs take(), which
 * scores the sweet and removes both.
 */
#include "play/game_sweet.hpp"

namespace zumbar {
namespace {

constexpr float kBobDistance = 10;
constexpr Duration kBobTime = 1000ms;
constexpr Duration kRemovalDelay = 100ms;

} // namespace

GameSweet::GameSweet(App& app, Effects& effects, Hud& hud, Handle<engine::DisplayObject> image,
                     SweetKind kind, int score)
    : app_(app), effects_(effects), hud_(hud), scope_(app.engine.scheduler), image_(std::move(image)),
      kind_(kind), score_(score), animationObj_(effects.startSweetAnimation(kind, *image_)) {
    image_->body.setType(engine::BodyType::Static);
    image_->body.setSensor(true);
    image_->body.onCollision([this](const engine::Collision& collision) {
        if (collision.phase == engine::ContactPhase::began && !isConsumed_)
            take();
    });
    bob(app.engine.random.coinToss() ? kBobDistance : -kBobDistance);
}

// Each finished tween starts the opposite one: from y = 100 the sprite goes to 110, back to 100,
// and so on.
void GameSweet::bob(float distance) {
    scope_.tween(animationObj_, {.time = kBobTime,
                                 .y = animationObj_->y() + distance,
                                 .onComplete = [this, distance] { bob(-distance); }});
}

void GameSweet::take() {
    // Set at once, because the image and its body stay for another 100 ms and could be touched
    // again.
    isConsumed_ = true;
    scope_.after(kRemovalDelay, [this] { image_->remove(); });
    if (kind_ == SweetKind::star)
        ++app_.gameState.scores.totalStarConsumed;
    effects_.playStarBurstAnimation(animationObj_->position());
    animationObj_->remove();
    effects_.playSweetsSound();
    hud_.updateScore(score_);
}

} // namespace zumbar
