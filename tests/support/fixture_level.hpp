#pragma once

#include "support/test_game.hpp"

#include <cmath>

namespace test {

/// One object of a fixture layout. An "irregular" one gets its rectangle as its outline.
struct Piece {
    std::string name;
    std::string type;
    Vec2 centre;
    engine::Size size{20, 20};
    std::string attributes;
};
using Pieces = std::vector<Piece>;

/// Where the first hero stands, and where he holds the coconut.
inline constexpr Vec2 kFirstHero{50, 200};
inline constexpr Vec2 kFirstHand{50, 188};

Piece hero(int number, Vec2 centre, const std::string& attributes = "");
Piece gorilla(Vec2 centre);
Piece sweet(const std::string& name, Vec2 centre, int score);
Piece seaSurface();

/// A layout of a background, a first hero who holds the coconut, and the pieces.
std::string layoutOf(const Pieces& pieces);

/// A game in which a small layout is being played, by touches, under the rules of a real level.
class FixtureLevel : private ScratchResources, public TestGame {
public:
    FixtureLevel(int number, const Pieces& pieces) : FixtureLevel(number, layoutOf(pieces)) {}
    FixtureLevel(int number, const std::string& layout);

    /// Drags so that the coconut will pass `target` that long after it leaves the hand.
    void aimAndRelease(Vec2 target, Duration flight = 600ms);
    /// The same, then runs until the coconut has left the hand.
    void throwAt(Vec2 target, Duration flight = 600ms);
    /// Runs until the coconut is in somebody's hand and parked there.
    void waitForCatch();
    void loseOverTheEdge();

    /// The last object of that name, even if it has been removed.
    zumbar::ObjectHandle object(std::string_view name) const { return level()->find(zumbar::named(name)); }
    Handle<engine::Image> coconut() const { return level()->coconut; }
    /// Empty while nobody holds the coconut.
    std::string holder() const;
    int lives() const { return level()->hud.getRemainingBalls(); }
    /// Whether a sprite of that sequence is shown.
    bool shows(std::string_view sequence) const;
    /// As the save file has it now.
    zumbar::SaveRecord saved() const;

    zumbar::GameState& state = app.gameState;
};

MATCHER_P2(IsNear, point, tolerance, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return std::hypot(arg.x - point.x, arg.y - point.y) <= tolerance;
}

} // namespace test
