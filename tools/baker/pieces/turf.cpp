/*
 * Paints what grows on the edges of the ground, and supplies the scattered spots and uneven lumps
 * that other painters use too. Turf is made by walking along each upward stretch and collecting
 * lobes, which are then stroked layer by layer. Tufts and creepers instead pick random spots on
 * the edge and grow outwards from there. Edge points lie about a unit apart, so positions along an
 * edge are used both as distances and as indices.
 */
#include "turf.hpp"

#include <algorithm>
#include <numbers>

namespace baker::pieces {
namespace {

constexpr double kSteepestTurf = 58; // degrees
constexpr double kShareOfThinLedge = 0.42;
constexpr std::size_t kShortestPatch = 4;
constexpr int kLumpCorners = 6;

/// A round-ended stroke from the surface into the ground. Side by side they make a scalloped edge.
struct Lobe {
    Point root;
    Point tip;
    double radius;
};

void addLobes(std::vector<Lobe>& lobes, const Edge& edge, const Shape& ground, Dice& dice, const Turf& turf) {
    const double phase = dice.roll(0, 6);
    // The step must be positive for this to end: a radius is at least 1.8, so lobeSpacing has to
    // be above zero.
    for (double along = 0; along < edge.size();) {
        const EdgePoint& point = edge[static_cast<std::size_t>(along)];
        // Turf takes at most 0.42 of a ledge's thickness. With a depth of 8, ground over 19 thick
        // gets all 8, while a ledge of 10 gets 4.2.
        const double depth = ground.thicknessAt(point, turf.depth / kShareOfThinLedge) * kShareOfThinLedge;
        const double radius = std::max(1.8, depth * dice.roll(0.42, 0.62));
        const double hang =
            dice.chance(turf.drips) ? dice.roll(0.3, 0.75) * depth : dice.roll(-0.1, 0.1) * depth;
        // The round end adds a radius of its own, so the tip stops that much short: depth 8 and
        // radius 4 put it 4 units in.
        const Point tip = point.at - point.outward * (depth - radius) + kDown * hang;
        // A cover of 1 keeps every lobe. Lower values leave gaps around the peaks of the wave; 0.5
        // keeps about a third.
        if (std::abs(std::sin(along * 0.04 + phase)) <= turf.cover)
            lobes.push_back({point.at + point.outward * 0.5, tip, radius});
        along += radius * turf.lobeSpacing;
    }
}

void paintBlade(Pen& pen, Point root, Point tip, Colour colour) {
    // Only 0.3 of the sideways lean happens in the lower half, so the blade rises first and then
    // curves over.
    const Point bend{root.x + (tip.x - root.x) * 0.3, (root.y + tip.y) / 2 - 0.5};
    const Point half{1.1, 0};
    pen.fill(Shape{{root - half, bend - half * 0.8, tip, bend + half * 0.8, root + half}}, colour);
}

} // namespace

void paintTurf(Pen& pen, const Shape& ground, Dice& dice, const Turf& turf) {
    std::vector<Lobe> lobes;
    for (const Edge& edge : ground.edgesFacing(kUp, kSteepestTurf)) {
        if (edge.size() >= kShortestPatch)
            addLobes(lobes, edge, ground, dice, turf);
    }
    // Strokes all lobes in one colour before the next layer starts, so no lobe casts its shadow on
    // a neighbour's lighter fill.
    const auto layer = [&](double drop, Colour colour) {
        for (const auto& [root, tip, radius] : lobes)
            pen.line({root, tip + kDown * (drop * radius)}, radius * 2, colour);
    };
    pen.within(ground, [&] {
        // Closer lobes overlap more, so each shadow gets fainter: 0.168 at a spacing of 1.4, 0.054
        // at 0.45.
        layer(0.75, kInk.faded(0.12 * turf.lobeSpacing));
        layer(0.3, turf.tones.dark);
        layer(0, turf.tones.middle);
        for (const auto& [root, tip, radius] : lobes)
            pen.disc(between(root, tip, 0.12), radius * 0.92, turf.tones.light);
    });
}

void paintTufts(Pen& pen, const Shape& ground, Dice& dice, double spacing) {
    for (const auto& [at, outward] : spotsAlong(ground.edgesFacing(kUp, 40), spacing, dice)) {
        const double height = dice.roll(3.2, 6);
        const Point root = at + kDown;
        paintBlade(pen, root + Point{-1.3, 0}, at + Point{-3.6, -height * 0.7}, kGrass.dark);
        paintBlade(pen, root + Point{1.3, 0}, at + Point{3.6, -height * 0.65}, kGrass.middle);
        paintBlade(pen, root, at + Point{dice.roll(-1, 1), -height}, kGrass.middle);
        if (dice.chance(0.16)) {
            const Point bloom = at + kUp * height;
            pen.disc(bloom, 1.6, dice.chance(0.5) ? kWhite : kSponge.light);
            pen.disc(bloom, 0.7, kGold.dark);
        }
    }
}

void paintCreepers(Pen& pen, const Shape& ground, Dice& dice, double spacing) {
    for (const auto& [at, outward] : spotsAlong(ground.edgesFacing(kDown, 50), spacing, dice)) {
        const double reach = dice.roll(4, 9);
        Points stem{at + kUp};
        double side = 1;
        // Leaves sit at 2, 4.2, 6.4 and 8.6 as far as the reach allows, on alternating sides. The
        // shortest creeper has one.
        for (double down = 2; down < reach; down += 2.2, side = -side) {
            stem.push_back(at + Point{side * 0.4, down});
            pen.line({stem.back(), stem.back() + Point{side * 1.4, 0.9}}, 1.6, kGrass.middle);
        }
        pen.line(stem, 0.7, kGrass.dark);
    }
}

Shape lump(Point centre, double radius, Dice& dice) {
    Points corners;
    const double start = dice.roll(0, 1);
    for (int i = 0; i < kLumpCorners; ++i) {
        const double angle = start + 2 * std::numbers::pi * i / kLumpCorners;
        // Wider than tall, with every corner moved in or out by up to 15 percent.
        corners.push_back(centre + Point{1.2 * std::cos(angle), 0.9 * std::sin(angle)} *
                                       (radius * dice.roll(0.85, 1.15)));
    }
    return Shape{corners}.rounded(radius * 0.12);
}

Edge spotsAlong(const std::vector<Edge>& edges, double spacing, Dice& dice) {
    Edge spots;
    for (const Edge& edge : edges) {
        // Each edge starts afresh, and a short one may get no spot: with a spacing of 30 the first
        // lies 3 to 21 along.
        for (double along = dice.roll(0.1, 0.7) * spacing; along < edge.size();
             along += dice.roll(0.5, 1.5) * spacing)
            spots.push_back(edge[static_cast<std::size_t>(along)]);
    }
    return spots;
}

} // namespace baker::pieces
