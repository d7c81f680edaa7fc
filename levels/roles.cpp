/*
 * Gives layout objects their behaviour by attaching handlers and timers to them. addRoles picks
 * objects by name or type and passes each to the function for its part, while the profile switches
 * the optional parts on. The rest happens in callbacks: a contact with the gorilla runs the hit,
 * and its waking ends the scoring and the coconut. The callbacks refer to the level, so it must
 * outlive them. birdsTimer links two of the parts, being set with the sky and cancelled by a
 * contact.
 */
#include "levels/roles.hpp"

#include <algorithm>

namespace zumbar {
using engine::DisplayObject;
using engine::PostCollision;

namespace {

// The 100 ms turn ends before the next one starts at 120 ms, so each turn measures its target from
// a sun at rest. Twenty steps of 18 make 360 in 2.4 seconds.
constexpr Duration kSunPeriod = 120ms;
constexpr Duration kSunTurnTime = 100ms;
constexpr float kSunStep = 18;
constexpr float kSunAlpha = 0.85F;
// addCloudsAndBirds takes plain counts from these, so the unit matters: in seconds the range would
// be 5 to 10.
constexpr std::chrono::milliseconds kShortestBirdGap = 5s;
constexpr std::chrono::milliseconds kLongestBirdGap = 10s;

constexpr Duration kSinkTime = 250ms;

constexpr std::array<std::pair<std::string_view, SweetKind>, 4> kSweetWords{{
    {"diamond", SweetKind::diamond},
    {"star", SweetKind::star},
    {"banana", SweetKind::banana},
    {"coin", SweetKind::coin},
}};
constexpr float kRichestSweet = 10'000;

void onAwake(LevelScene& level) {
    level.killBall();
    // Apart from the coconut in play, the layout may hold a loose one of this name; the profile
    // decides whether it goes too.
    if (const ObjectHandle hittingBall = level.find(named("coconut"));
        hittingBall && level.profile.wakeRemovesLooseCoconut)
        hittingBall->remove();

    level.scores.stopScores();
    level.scores.updateScores();
    if (level.profile.advancesLevelsCleared)
        level.app.util.updateLevelsCleared(getLevel(level.app.gameState.currentlevel));
}

void onGorillaContact(LevelScene& level, const DisplayObject& image, const PostCollision& strike) {
    if (!level.admits(level.profile.gorillaContactFilter, strike.other))
        return;
    if (level.profile.stopsBirdsOnGorillaContact) {
        level.effects.stopBirdsAnimation();
        // Without this the timer would start the birds' animation again after it has been stopped.
        level.birdsTimer.cancel();
    }
    level.gorilla.gorillaHit(image, strike);
    level.effects.stopZZZAnimation();
}

void addGorilla(LevelScene& level, const ObjectHandle& image) {
    level.gorilla.init(*image, {.onAwake = [&level] { onAwake(level); },
                                // A body that rolls on after the hit may still have taken a sweet.
                                .beforePopUp = [&level] { level.scores.updateScoresIfChanged(); }});
    image->body.onPostCollision(
        [&level, image](const PostCollision& strike) { onGorillaContact(level, *image, strike); });
}

void addSleepMarks(LevelScene& level, const ObjectHandle& image) {
    level.effects.startZZZAnimation(*image)->placeBehind(*image);
    // The picture only marks the place; the animation is seen instead of it.
    image->isVisible = false;
}

void spinSun(LevelScene& level, const ObjectHandle& sun) {
    level.scope.every(kSunPeriod, [&level, sun] {
        level.scope.tween(sun,
                          {.time = kSunTurnTime, .rotation = sun->rotation() + kSunStep, .alpha = kSunAlpha});
    });
}

void addSweets(LevelScene& level) {
    for (const auto& [word, kind] : kSweetWords) {
        // Stars go by prefix even under exact names: "star2" counts, "coin2" then doesn't.
        const bool isExact = level.profile.exactSweetNames && kind != SweetKind::star;
        for (const ObjectHandle& image : level.all(isExact ? named(word) : namePrefix(word))) {
            std::optional<float> score = image->layout.number("bonusScore");
            // Scores from 0 to 10000 pass, both ends included. A missing one, -1 or 10001 is
            // reported and the sweet stays, worth 0.
            if (!score || *score < 0 || *score > kRichestSweet) {
                level.app.engine.console.print("The sweet \"" + image->name + "\" has no usable bonusScore");
                score = 0;
            }
            image->type = word;
            level.sweets.emplace_back(level.app, level.effects, level.hud, image, kind,
                                      static_cast<int>(*score));
        }
    }
}

/// The first loose body to sink is removed; later ones are only hidden.
void swallow(LevelScene& level, const Handle<DisplayObject>& body, bool isFirst) {
    level.effects.playSplashAnimation(*body);
    level.scope.after(kSinkTime, [body, isFirst] {
        body->isVisible = false;
        if (isFirst)
            body->remove();
    });
}

void addWaterSurface(LevelScene& level, const ObjectHandle& wave) {
    // Bodies this wave has taken already, so that one bobbing in the water splashes once.
    const auto taken = std::make_shared<std::vector<Handle<DisplayObject>>>();
    wave->body.onPostCollision([&level, taken](const PostCollision& contact) {
        if (contact.other == level.coconut) {
            if (level.canLoseCoconut()) {
                level.effects.playSplashAnimation(*level.coconut);
                level.loseCoconut();
            }
        } else if (std::ranges::find(*taken, contact.other) == taken->end()) {
            swallow(level, contact.other, taken->empty());
            taken->push_back(contact.other);
        }
    });
}

void addHint(LevelScene& level, const ObjectHandle& image) {
    level.hints.emplace_back(level.app, image);
}

} // namespace

void addRoles(LevelScene& level) {
    const auto cast = [&level](const Key& key, auto role) {
        for (const ObjectHandle& object : level.all(key))
            role(level, object);
    };
    cast(typed("gorilla"), addGorilla);
    cast(named("zzz"), addSleepMarks);
    if (level.profile.hasSkyAnimation)
        cast(named("sun1"), spinSun);
    addSweets(level);
    if (level.profile.hasTutorialHint)
        cast(named("tutorial"), addHint);
    if (level.profile.hasWaterWaves)
        cast(named("wave-3"), addWaterSurface);
}

void addCloudsAndBirds(LevelScene& level) {
    const ObjectHandle sun = level.find(named("sun2"));
    if (!sun)
        return;
    const Handle<Group> sky = level.group->add<Group>();
    sky->placeInFrontOf(*sun);
    level.clouds.init(*sky);

    const Handle<Group> birdsGroup = sky->add<Group>();
    // Drawn once per level: if it comes out at 7000, birds start every 7 seconds until the timer
    // is cancelled.
    const std::chrono::milliseconds gap(
        level.app.engine.random.between(kShortestBirdGap.count(), kLongestBirdGap.count()));
    level.birdsTimer =
        level.scope.every(gap, [&level, birdsGroup] { level.effects.startBirdsAnimation(*birdsGroup); });
}

} // namespace zumbar
