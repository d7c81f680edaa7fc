/*
 * Runs the throw as a cycle of holding, aiming, releasing, flying and catching. Touches change
 * aim_ only while isHeld_ is set, and the next frame redraws the preview from it; lifting the
 * finger calls throwBall(), whose timers lead to launch(), restore() and, if nothing collects the
 * coconut, loseBall(). A catch comes in through markHolder(), which names the hero, and then
 * collectBall(), which puts the coconut in his hand. Each hero has one pendingBody timer, so a
 * removal of his body and a return of it cannot both be waiting.
 */
#include "play/ball_motion.hpp"

#include "play/aim.hpp"
#include "play/level_image.hpp"

#include <algorithm>
#include <cmath>

namespace zumbar {
using engine::BodyType;
using engine::TouchPhase;

namespace {

constexpr engine::Sequence kThrowing{"zumbar", 14, 500ms, engine::Loop::once};
constexpr engine::Sequence kStanding{"zumbarStanding", 28, 800ms, engine::Loop::forever};

// After a release.
constexpr Duration kLaunchDelay = 700ms;
constexpr Duration kRestoreDelay = 1100ms;
constexpr Duration kLostBallDelay = 10s;
// After a catch, and then after the parking.
constexpr Duration kParkDelay = 50ms;
constexpr Duration kPreviewDelay = 500ms;

constexpr float kFlightRadius = 4.5F;
constexpr engine::Material kHeroMaterial{.density = 0.5F, .friction = 0.6F, .bounce = 0.1F};
constexpr float kHandBelowTop = 10;
constexpr float kHardImpact = 0.35F;

void playFacing(engine::Sprite& sprite, Vec2 position, bool facesRight) {
    sprite.scale.x = std::copysign(sprite.scale.x, facesRight ? 1.0F : -1.0F);
    playAt(sprite, position);
}

std::string_view labelOrDummy(std::string_view label) {
    return label.empty() ? "dummyNonNilName" : label;
}

/// These answer a strike in a way of their own.
bool hasOwnSound(std::string_view name, std::string_view type) {
    return type == "spikes" || type == "roundspikes" || type == "gorilla" || type.starts_with("spounge") ||
           name == "slab" || name.starts_with("wave") || name.starts_with("button") ||
           name.starts_with("zumbor");
}

} // namespace

BallMotion::BallMotion(App& app, Effects* effects, Hud* hud)
    : app_(app), effects_(effects), hud_(hud), scope_(app.engine.scheduler),
      throwSound_(app.engine.audio.loadSound("ballThrowSound.mp3")),
      impactSound_(app.engine.audio.loadSound("ballHitWithForceSound.mp3")),
      spikesSound_(app.engine.audio.loadSound("spikesHit.mp3")),
      bounceSound_(app.engine.audio.loadSound("bouncePad.mp3")) {}

void BallMotion::init(Handle<engine::Image> coconut, engine::Physics& physics,
                      const std::vector<HeroPosition>& playerList, Group& group, Group& front) {
    coconut_ = std::move(coconut);
    physics_ = &physics;
    // Pending timers keep references to elements of heroes_, so the vector must not grow once
    // throwing has begun.
    for (const HeroPosition& position : playerList)
        heroes_.push_back({position.image, position.facesRight});
    // If no entry has the ball, the index equals the list's size and getHittingZumbor() throws
    // from at().
    lastHolder_ = static_cast<std::size_t>(std::ranges::find(playerList, true, &HeroPosition::hasball) -
                                           playerList.begin());

    preview_.emplace(app_.engine, group);
    const SpriteMaker sprites(app_);
    throwSprite_ = sprites.make(front, &FrameSets::zumbarSet, kThrowing);
    idleSprite_ = sprites.make(front, &FrameSets::zumbarStandingSet, kStanding);
    coconut_->body.onPostCollision([this](const engine::PostCollision& impact) { onImpact(impact); });
    scope_.eachFrame([this] { onDraw(); });
}

void BallMotion::onTouch(const engine::Touch& touch) {
    if (!coconut_ || !isHeld_)
        return;
    if (touch.isOver()) {
        throwBall();
        return;
    }
    const auto aimOf = touch.phase == TouchPhase::began ? aimOnPress : aimOnDrag;
    aim_ = aimOf(coconut_->position(), touch.position);
    mustRedraw_ = true;
}

Handle<engine::Image> BallMotion::isThrowable() const {
    return coconut_ && isHeld_ ? heroes_.at(lastHolder_).image : Handle<engine::Image>();
}

void BallMotion::markHolder(const Handle<engine::Image>& heroImage) {
    if (!coconut_ || heroImage == getHittingZumbor().image)
        return;
    // Some loose body has reached another hero while this one still had the coconut.
    if (isHeld_)
        restore(getHittingZumbor());
    // The old holder may have thrown less than 700 ms ago, with his image still hidden; his own
    // restore timer goes on running and returns his body.
    getHittingZumbor().image->isVisible = true;
    lastHolder_ =
        static_cast<std::size_t>(std::ranges::find(heroes_, heroImage, &Hero::image) - heroes_.begin());
}

void BallMotion::collectBall() {
    lostBallTimer_.cancel();
    if (!coconut_ || app_.gameState.isGorillaHit)
        return;
    if (hud_ && hud_->getRemainingBalls() <= 0) {
        coconut_->remove();
        preview_->deleteLine();
        return;
    }
    // A catch during the 700 ms before launch must stop that launch, or the held coconut would fly
    // off by itself.
    launchTimer_.cancel();
    isHeld_ = true;

    Hero& holder = getHittingZumbor();
    holder.image->isVisible = false;
    throwSprite_->isVisible = false;
    playFacing(*idleSprite_, holder.image->position(), holder.facesRight);
    // The body stays for another 50 ms as a sensor, until park() removes it. Cancelling
    // pendingBody below stops a restore from his own recent throw, which would make him solid
    // again while he holds the coconut.
    holder.image->body.setSensor(true);
    coconut_->body.setType(BodyType::Static);
    holder.pendingBody.cancel();
    holder.pendingBody = scope_.after(kParkDelay, [this, &holder] { park(holder); });
}

void BallMotion::onDraw() {
    // However many touches arrive between two frames, the line is computed once.
    if (std::exchange(mustRedraw_, false) && coconut_)
        preview_->drawLine(calculatePoints(coconut_->position(), aim_, physics_->gravity()));
}

// Starts a timeline counted from the release: the coconut leaves at 700 ms, the hero gets his body
// back at 1100 ms, and after 10 s an uncollected coconut counts as lost. The aim is copied into
// the launch timer, so later changes to aim_ do not affect this throw.
void BallMotion::throwBall() {
    isHeld_ = false;
    Hero& thrower = getHittingZumbor();
    // A throw on the very heels of the catch still leaves from the hand.
    if (thrower.pendingBody.isRunning())
        park(thrower);

    idleSprite_->isVisible = false;
    playFacing(*throwSprite_, thrower.image->position(), aim_.x >= 0);
    lostBallTimer_ = scope_.after(kLostBallDelay, [this] { loseBall(); });
    launchTimer_ =
        scope_.after(kLaunchDelay, [this, &thrower, velocity = aim_] { launch(thrower, velocity); });
    thrower.pendingBody = scope_.after(kRestoreDelay, [this, &thrower] { restore(thrower); });
}

void BallMotion::launch(Hero& thrower, Vec2 velocity) {
    preview_->deleteLine();
    if (!coconut_)
        return;
    // The throw sprite ends on the coconut in his hand, so it must not stay on while the real one flies.
    throwSprite_->isVisible = false;
    thrower.image->isVisible = true;
    // park() took the old body away, so a new one is made here, and the body settings have to
    // follow it.
    physics_->addBody(coconut_, {BodyType::Dynamic, kCoconutMaterial, engine::Circle{kFlightRadius}});
    coconut_->body.setSleepingAllowed(false);
    coconut_->body.setBullet(true);
    coconut_->body.setLinearVelocity(velocity);
    coconut_->isVisible = true;
    app_.engine.audio.play(throwSound_);
}

// In an undisturbed throw this runs 400 ms after launch(), which gives the coconut time to leave
// the hand before the hero is solid again.
void BallMotion::restore(Hero& hero) {
    hero.pendingBody.cancel();
    hero.image->isVisible = true;
    physics_->addBody(hero.image, {BodyType::Static, kHeroMaterial});
    // By now the next hero may be using the throw sprite.
    if (&hero == &getHittingZumbor())
        throwSprite_->isVisible = false;
}

void BallMotion::park(Hero& hero) {
    hero.pendingBody.cancel();
    hero.image->body.remove();
    coconut_->body.remove();
    // For an image 60 units high, the hand is 60 / 2 - 10 = 20 units above its position.
    coconut_->setPosition(hero.image->position() - Vec2{0, hero.image->size().height / 2 - kHandBelowTop});
    coconut_->isVisible = false;
    scope_.after(kPreviewDelay, [this] { mustRedraw_ = mustRedraw_ || !app_.gameState.isGorillaHit; });
}

void BallMotion::loseBall() {
    // The HUD goes first, because collectBall() then reads getRemainingBalls() to choose between a
    // new throw and removing the coconut.
    if (hud_ && !app_.gameState.isGorillaHit)
        hud_->displayRemainingCoconuts();
    collectBall();
}

void BallMotion::onImpact(const engine::PostCollision& impact) {
    const auto* image = dynamic_cast<const LevelImage*>(&*impact.other);
    const std::string_view name = labelOrDummy(impact.other->name);
    const std::string_view type = labelOrDummy(image ? image->type : std::string_view());

    if (impact.force > kHardImpact && !hasOwnSound(name, type)) {
        app_.engine.audio.play(impactSound_);
        if (effects_)
            effects_->playBallHitAnimation(*coconut_);
    }
    if (type.starts_with("spounge") || name.starts_with("roundspounge"))
        playBouncePadSound();
}

} // namespace zumbar
