/*
 * Draws a level's passing effects as sprites, pictures and tweens, mostly in the front_ group. The
 * zzz, splash, ball hit and wood burst sprites are made once in the constructor and moved to
 * wherever they are next needed, so each can show in one place at a time; fires, sweets, star
 * bursts and birds get a new object on each call. Texts, coconut bursts and birds are removed when
 * their tween completes, while playInFront() only hides its sprite. Tweens and delayed steps run
 * in scope_.
 */
#include "play/effects.hpp"

#include "frame/flickett.hpp"
#include "play/level_image.hpp"

#include <algorithm>

namespace zumbar {
using engine::DisplayObject;
using engine::Loop;
using engine::Sequence;
using engine::Sprite;

namespace {

constexpr Sequence kZzz{"zzz", 62, 200ms, Loop::forever};
constexpr Sequence kFire{"fire", 68, 500ms, Loop::forever};
constexpr Sequence kSplash{"splash", 9, 500ms, Loop::once};
constexpr Sequence kBallHit{"ballHitAnimation", 8, 500ms, Loop::once};
constexpr Sequence kWoodBurst{"woodBurstAnimation", 10, 250ms, Loop::once};
constexpr Sequence kStarBurst{"starBurst", 12, 700ms, Loop::once};

/// In the order of SweetKind.
constexpr std::array<std::pair<SpriteMaker::Set, Sequence>, 4> kSweets{{
    {&FrameSets::yellowDiamondSet, {"yellowDiamond", 4, 1000ms, Loop::bounce}},
    {&FrameSets::starsOnBonusSet, {"starsOnBonus", 13, 500ms, Loop::forever}},
    {&FrameSets::bananaOnBonusSet, {"bananaOnBonus", 1, 500ms, Loop::forever}},
    {&FrameSets::coinOnBonusSet, {"coinOnBonus", 6, 500ms, Loop::forever}},
}};

constexpr Vec2 kZzzOffset{0, -22};
constexpr Vec2 kSplashOffset{0, -10};

constexpr int kWoodPoints = 200;
constexpr float kWoodTextScale = 0.7F;
constexpr float kWoodTextRise = 25;
constexpr Duration kWoodTextTime = 4000ms;

constexpr Duration kCoconutBurstTime = 750ms;
constexpr float kCoconutBurstScale = 1.5F;

/// The first four fly leftward; the next four are their kin that fly rightward.
constexpr int kSpeciesEachWay = 4;
constexpr Size kBirdSize{47, 39};
constexpr float kSmallestBird = 0.3F;
constexpr float kLargestBird = 0.5F;
constexpr float kBirdOvershoot = 20;
constexpr Duration kFlapTime = 300ms;
constexpr Duration kFlightTime = 5000ms;

} // namespace

// Members are initialised in declaration order, so front_ and sprites_ must stay declared above
// the sprites that are made from them.
Effects::Effects(App& app, Hud& hud, Handle<Group> front)
    : app_(app), hud_(hud), front_(std::move(front)), sprites_(app), scope_(app.engine.scheduler),
      splashSound_(app.engine.audio.loadSound("splash.mp3")),
      woodSound_(app.engine.audio.loadSound("woodenBurst.mp3")),
      sweetsSound_(app.engine.audio.loadSound("sweets.wav")),
      zzz_(sprites_.make(*front_, &FrameSets::zzzSet, kZzz)),
      splash_(sprites_.make(*front_, &FrameSets::splashSet, kSplash)),
      ballHit_(sprites_.make(*front_, &FrameSets::ballHitAnimationSet, kBallHit)),
      woodBurst_(sprites_.make(*front_, &FrameSets::woodBurstAnimationSet, kWoodBurst)) {}

Handle<Sprite> Effects::startZZZAnimation(const DisplayObject& zzzImage) {
    playAt(*zzz_, zzzImage.position() + kZzzOffset);
    return zzz_;
}

void Effects::startFireAnimations(Group& group, const std::array<Vec2, 2>& points) {
    for (const Vec2 point : points)
        playAt(*sprites_.make(group, &FrameSets::fireSet, kFire), point);
}

void Effects::playSplashAnimation(const DisplayObject& object) {
    playAt(*splash_, object.position() + kSplashOffset);
    splash_->toFront();
    app_.engine.audio.play(splashSound_);
}

void Effects::playBallHitAnimation(const DisplayObject& coconut) {
    playInFront(ballHit_, coconut.position());
}

// The "+200" text rises 25 units while it fades over 4 s, far longer than the 250 ms burst, and is
// then removed.
void Effects::playWoodBurstAnimation(const DisplayObject& wood) {
    const auto text =
        app_.newText(*front_, '+' + std::to_string(kWoodPoints), wood.position(), kWoodTextScale);
    scope_.tween(text,
                 {.time = kWoodTextTime, .y = wood.y() - kWoodTextRise, .alpha = 0, .onComplete = [text] {
                      text->remove();
                  }});
    hud_.updateScore(kWoodPoints);
    playInFront(woodBurst_, wood.position());
    app_.engine.audio.play(woodSound_);
}

void Effects::playCoconutBurstAnimation(const DisplayObject& coconut) {
    const auto burst = app_.engine.newImage(*front_, levelPicture("coconut-burst.png"), coconut.position());
    scope_.tween(burst, {.time = kCoconutBurstTime,
                         .easing = engine::Easing::inOutQuad,
                         .scale = kCoconutBurstScale,
                         .alpha = 0,
                         .onComplete = [burst] { burst->remove(); }});
}

// at() throws for a kind outside kSweets. The image is hidden, not removed, because GameSweet
// still needs its body for collisions; the returned sprite is not kept here, so removing it is up
// to the caller.
Handle<Sprite> Effects::startSweetAnimation(SweetKind kind, DisplayObject& image) {
    const auto& [set, sequence] = kSweets.at(static_cast<std::size_t>(kind));
    Handle<Sprite> sprite = sprites_.make(*front_, set, sequence);
    playAt(*sprite, image.position());
    image.isVisible = false;
    return sprite;
}

void Effects::playStarBurstAnimation(Vec2 position) {
    playInFront(sprites_.make(*front_, &FrameSets::starBurstSet, kStarBurst), position);
}

// With a firstTime of 200 ms and a secondTime of 400 ms, the object swells until 200 ms, settles
// until 400 ms, holds its size, and is removed at 600 ms if remove is set.
void Effects::popUpEffect(const Handle<DisplayObject>& object, const PopUpEffect& effect) {
    scope_.tween(object, {.time = effect.firstTime, .scale = effect.firstScale, .alpha = effect.alpha});
    scope_.after(effect.firstTime, [this, object, effect] {
        scope_.tween(object, {.time = effect.secondTime / 2, .scale = effect.secondScale});
    });
    if (effect.remove)
        scope_.after(effect.firstTime + effect.secondTime, [object] { object->remove(); });
}

void Effects::startBirdsAnimation(Group& birdsGroup) {
    engine::Random& random = app_.engine.random;
    const auto height = [&random](float highest, float lowest) {
        return static_cast<float>(random.between(static_cast<int>(highest), static_cast<int>(lowest)));
    };
    const int kin = random.between(1, kSpeciesEachWay);
    const bool fliesRight = random.coinToss();
    const Vec2 from{fliesRight ? 0 : kW, height(0, kH / 2)};
    // A rightward bird ends at the top edge or above it, while a leftward one may end anywhere
    // from half a screen above that edge to the middle of the screen.
    const Vec2 to{fliesRight ? kW + kBirdOvershoot : -kBirdOvershoot,
                  height(-kH / 2, fliesRight ? 0 : kH / 2)};

    // Adding 4 picks the rightward kin: species 3 uses bird-3 flying left and bird-7 flying right.
    const std::string prefix =
        "commons/assets/images/birds/bird-" + std::to_string(fliesRight ? kin + kSpeciesEachWay : kin);
    const auto bird =
        flickett::newAnim(app_.engine, birdsGroup, flickett::numberedFrames(prefix, 2, kBirdSize));
    bird->play({{.interval = kFlapTime}});
    bird->setPosition(from);
    // Draws outside the range land on its ends: 0.1 becomes 0.3, 0.9 becomes 0.5, and 0.4 stays as
    // it is.
    bird->setScale(std::clamp(random.fraction(), kSmallestBird, kLargestBird));
    bird->toBack();
    scope_.tween(bird, {.time = kFlightTime, .x = to.x, .y = to.y, .onComplete = [bird] { bird->remove(); }});

    // Handles of birds that have finished their flight test false; dropping them here keeps the
    // list from growing with each flight.
    std::erase_if(birds_, [](const auto& earlier) { return !earlier; });
    birds_.emplace_back(bird);
}

void Effects::stopBirdsAnimation() {
    for (const auto& bird : std::exchange(birds_, {}))
        bird->remove();
}

// The end callback hides the sprite instead of removing it, so that the shared sprites can be
// played again.
void Effects::playInFront(const Handle<Sprite>& sprite, Vec2 position) {
    playAt(*sprite, position, [sprite] { sprite->isVisible = false; });
    sprite->toFront();
}

} // namespace zumbar
