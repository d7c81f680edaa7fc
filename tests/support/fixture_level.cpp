/*
 * Builds small level layouts as SVG text and plays them in a real game through touches. The pieces
 * are written out by their centres, the layout is saved under the level's file name, and the game
 * then opens that level. The throwing helpers turn a wanted flight into a drag, and the others
 * wait for its outcome or read the state of the level.
 */
#include "support/fixture_level.hpp"

#include <algorithm>
#include <sstream>

namespace test {
namespace {

constexpr float kGravity = 9.8F * 31;

void writePiece(std::ostream& svg, const Piece& piece) {
    const auto [width, height] = piece.size;
    const Vec2 corner = piece.centre - Vec2{width, height} * 0.5F;
    svg << "<image xlink:href='blank.png' name='" << piece.name << "' type='" << piece.type << "' width='"
        << width << "' height='" << height << "' transform='translate(" << corner.x << ',' << corner.y
        << ")' " << piece.attributes << "/>";
    // The outline repeats the name of its image and starts at the same corner. The numbers after
    // the first pair are relative: right, down, left, close.
    if (piece.name.starts_with("irregular"))
        svg << "<path name='" << piece.name << "' d='m " << corner.x << ',' << corner.y << ' ' << width
            << ",0 0," << height << ' ' << -width << ",0 z'/>";
}

} // namespace

Piece hero(int number, Vec2 centre, const std::string& attributes) {
    return {"zumbor" + std::to_string(number), "static", centre, {42, 44}, attributes};
}

Piece gorilla(Vec2 centre) {
    return {"irregularGorilla", "gorilla", centre, {50, 44}};
}

Piece sweet(const std::string& name, Vec2 centre, int score) {
    return {name, "static", centre, {20, 20}, "bonusScore='" + std::to_string(score) + "'"};
}

// The strip spans -110 to 590 across and 300 to 320 down.
Piece seaSurface() {
    return {"wave-3", "static", {240, 310}, {700, 20}};
}

std::string layoutOf(const Pieces& pieces) {
    std::ostringstream svg;
    svg << "<svg><title/><desc/><defs/><g>";
    writePiece(svg, {"background", "", zumbar::kScreenCentre, zumbar::kContentSize, "clouds='yes'"});
    writePiece(svg, hero(1, kFirstHero, "hasball='1' position='right'"));
    for (const Piece& piece : pieces)
        writePiece(svg, piece);
    svg << "</g></svg>";
    return svg.str();
}

FixtureLevel::FixtureLevel(int number, const std::string& layout) : TestGame(ScratchResources::options()) {
    // The file must exist before the level is opened.
    write(zumbar::layoutFileName(number), layout);
    openLevel(number);
}

void FixtureLevel::aimAndRelease(Vec2 target, Duration flight) {
    const Vec2 hand = coconut()->position();
    const float seconds = engine::inMilliseconds(flight) / 1000;
    // Solves target = hand + v·t + g·t²/2 for v; y grows downwards. In 600 ms to a target at the
    // hand's own height, the upward speed is 303.8 · 0.6 / 2 = 91.
    const Vec2 velocity = (target - hand) * (1 / seconds) - Vec2{0, kGravity * seconds / 2};
    const float room = velocity.x > 0 ? zumbar::kW - hand.x : hand.x;
    // Turns the speed back into a drag: 360 units a second sideways is a drag to the screen's edge
    // on that side, and 6.5 units a second of vertical speed is one unit of drag.
    drag(zumbar::kScreenCentre, hand + Vec2{velocity.x / 360 * room, velocity.y / 6.5F});
}

void FixtureLevel::throwAt(Vec2 target, Duration flight) {
    aimAndRelease(target, flight);
    wait(700ms);
}

void FixtureLevel::waitForCatch() {
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_TRUE(waitUntil([this] { return !holder().empty(); }, 11s));
    wait(50ms);
}

void FixtureLevel::loseOverTheEdge() {
    // Read before the throw, because throwAt already runs the game for a while and the life may be
    // lost in that time.
    const int before = lives();
    throwAt({-20, 100});
    ASSERT_TRUE(waitUntil([&] { return lives() < before; }, 1s));
}

std::string FixtureLevel::holder() const {
    // Despite its name, the call gives the image of whoever holds the coconut, or null.
    const auto image = level()->ballmotion().isThrowable();
    return image ? image->name : "";
}

bool FixtureLevel::shows(std::string_view sequence) const {
    return std::ranges::any_of(all<engine::Sprite>(),
                               [sequence](const auto& sprite) { return sprite->name == sequence; });
}

zumbar::SaveRecord FixtureLevel::saved() const {
    // Throws if there is no save file yet or if it cannot be parsed.
    return zumbar::SaveRecord::parse(engine.files.readDocument("scores.json").value()).value();
}

} // namespace test
