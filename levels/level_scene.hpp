#pragma once

#include "levels/playfield.hpp"
#include "play/game_sweet.hpp"
#include "play/gorilla.hpp"
#include "play/scores.hpp"
#include "play/tutorial.hpp"

#include <list>

namespace zumbar {

/// Any of the thirty levels: the current layout, played by the rules of one profile. Roles and
/// mechanics work through its public members.
class LevelScene : public Playfield {
public:
    LevelScene(App& application, const Handle<Group>& view, const LevelProfile& levelProfile);
    void clean() override;

    BallMotion& ballmotion() override { return ballmotion_; }

    /// Whether a strike by this body counts.
    bool admits(StrikeFilter filter, const Handle<engine::DisplayObject>& striker) const;
    /// False for the rest of a frame in which a life was lost, and while a coconut that left the screen is
    /// on its way back: one lost coconut costs one life, whatever else it meets.
    bool canLoseCoconut() const { return !isCoconutAway_ && lastLoss_ != scope.now(); }
    /// Costs a life and sends the coconut back.
    void loseCoconut();

    Scores scores;
    Hud hud;
    Effects effects;
    Gorilla gorilla;
    std::list<GameSweet> sweets;
    std::list<Tutorial> hints;
    engine::Task birdsTimer;

private:
    void addBoundaries();
    void boundryHit(const engine::Collision& collision);

    BallMotion ballmotion_;
    bool isBoundaryArmed_ = true;
    bool isCoconutAway_ = false;
    std::optional<Duration> lastLoss_;
};

} // namespace zumbar
