#pragma once

#include "dice.hpp"
#include "pen.hpp"

namespace baker::pieces {

/// What lies on top of the ground and spills over its edges: grass, moss or drifted sand.
struct Turf {
    Tones tones;
    double depth = 7;
    /// The odds that a lobe of its lower edge hangs down further.
    double drips = 0.2;
    /// Roughly how much of the top it covers.
    double cover = 1;
    /// In radii: lobes set close together give a smooth edge instead of a scalloped one.
    double lobeSpacing = 1.4;
};

void paintTurf(Pen& pen, const Shape& ground, Dice& dice, const Turf& turf);

// These two reach outside the ground: paint them first, so that they grow from behind it.
void paintTufts(Pen& pen, const Shape& ground, Dice& dice, double spacing);
void paintCreepers(Pen& pen, const Shape& ground, Dice& dice, double spacing);

/// A small uneven round shape: a pebble, or a pore.
Shape lump(Point centre, double radius, Dice& dice);

/// Points along the edges, about `spacing` apart.
Edge spotsAlong(const std::vector<Edge>& edges, double spacing, Dice& dice);

} // namespace baker::pieces
