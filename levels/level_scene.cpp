/*
 * Builds a level from its layout and profile, then handles lost coconuts until teardown. A loss
 * reaches the HUD either through loseCoconut or through a boundary sensor, and both ways end in
 * resetBall. loseCoconut checks nothing itself, so callers ask canLoseCoconut first; that reads
 * the time stamped by loseCoconut and the flag set by boundryHit.
 */
#include "levels/level_scene.hpp"

#include "levels/mechanics/mechanics.hpp"
#include "levels/roles.hpp"

namespace zumbar {
namespace {

constexpr engine::Rect kFloor{0, kH, kW, kH};
/// The left edge is only a line in spirit, but a fast coconut would step right over a line.
constexpr float kLeftEdgeWidth = 24;
// Left, right and top, each as x, y, width and height. The sides reach kH above the view, where
// the top strip begins, so a coconut may arc that high and still fall back.
constexpr std::array<engine::Rect, 3> kBoundaries{{
    {-kLeftEdgeWidth, -kH, kLeftEdgeWidth, 2 * kH},
    {kW, -kH, kW, 2 * kH},
    {0, -3 * kH, kW, 2 * kH},
}};

constexpr Vec2 kLostTextCorner{kW / 2 - 80, kH / 2};
constexpr engine::TextStyle kLostTextStyle{20, {0xef, 0x4b, 0x3c}, engine::FontWeight::bold};
constexpr Duration kLostTextTime = 3500ms;
constexpr Duration kReturnDelay = 1000ms;
constexpr Duration kRearmDelay = 2000ms;

} // namespace

LevelScene::LevelScene(App& application, const Handle<Group>& view, const LevelProfile& levelProfile)
    : Playfield(application, view, levelProfile), scores(app), hud(app), effects(app, hud, front),
      gorilla(app, effects, hud, front), ballmotion_(app, &effects, &hud) {
    addWall(kFloor);
    addBoundaries();
    // Out of sight and bodiless until its holder takes it.
    coconut = app.engine.newImage(*group, levelPicture(kCoconutPicture), {-kW, -kH}, kCoconutSize);
    scores.init();

    // Objects must be placed before roles and mechanics are added, since mechanics look them up by
    // key to hook onto their bodies.
    placeObjects(true);
    addRoles(*this);
    addMechanics(*this);
    if (profile.hasWaterWaves)
        swayWaves();
    if (isDay() && profile.hasSkyAnimation)
        addCloudsAndBirds(*this);
    if (profile.firePoints)
        effects.startFireAnimations(*group, *profile.firePoints);

    startPlay(app.engine.audio.loadSound("collectBallSound.mp3"));
    hud.init(*view->add<Group>(), isDay());
}

void LevelScene::clean() {
    gorilla.clean();
    for (Tutorial& hint : hints)
        hint.stop();
    ballmotion_.clean();
    scores.stopScores();
    // Delayed calls such as those in boundryHit hold a bare `this`, so none may outlive the scene.
    scope.cancelAll();
}

bool LevelScene::admits(StrikeFilter filter, const Handle<engine::DisplayObject>& striker) const {
    switch (filter) {
    case StrikeFilter::coconutOnly:
        return striker == coconut;
    case StrikeFilter::notRoundStone:
        return striker != find(kRoundStone);
    case StrikeFilter::anyBody:
        break;
    }
    return true;
}

void LevelScene::loseCoconut() {
    lastLoss_ = scope.now();
    hud.displayRemainingCoconuts();
    resetBall();
}

void LevelScene::addBoundaries() {
    for (const engine::Rect& area : kBoundaries) {
        const auto sensor = addWall(area);
        sensor->body.setSensor(true);
        sensor->body.onCollision([this](const engine::Collision& collision) { boundryHit(collision); });
    }
}

void LevelScene::boundryHit(const engine::Collision& collision) {
    // The first touch disarms all three sensors for kRearmDelay. That outlasts kReturnDelay, so
    // further touches before or just after the coconut's return are ignored.
    if (!std::exchange(isBoundaryArmed_, false))
        return;
    isCoconutAway_ = collision.other == coconut;
    // A coconut that was spent on wood does not come back, so its own loss is still to be paid.
    if (coconut)
        ballmotion_.stopLostBallTimer();

    const auto text = front->add<engine::SystemText>(app.engine.systemFont, "Conconut Lost", kLostTextStyle);
    // Places the corner of the text's bounds, not its origin: bounds starting at x = -80 give a
    // position of kW / 2.
    text->setPosition(kLostTextCorner - Vec2{text->localBounds().x, text->localBounds().y});
    scope.tween(text, {.time = kLostTextTime, .xScale = 3, .yScale = 2, .alpha = 0});

    scope.after(kReturnDelay, [this, text] {
        text->remove();
        isCoconutAway_ = false;
        resetBall();
    });
    scope.after(kRearmDelay, [this] { isBoundaryArmed_ = true; });
    hud.displayRemainingCoconuts();
}

} // namespace zumbar
