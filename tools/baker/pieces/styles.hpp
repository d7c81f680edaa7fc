#pragma once

#include "dice.hpp"
#include "pen.hpp"
#include "shape.hpp"

#include <string_view>

namespace baker::pieces {

/// Paints the shape in the named style, by moonlight if the name ends in "-night". Throws if there is no such
/// style.
void paint(cairo_t* context, std::string_view style, const Shape& shape, Dice dice);

// Long things are painted lying down and spikes pointing up; paint() turns them as needed.
using Painter = void(Pen& pen, const Shape& shape, Dice& dice);

Painter paintLand, paintSand;
Painter paintRock, paintBackWall;
Painter paintRuin, paintRuinBackWall;
Painter paintSlab, paintSlider, paintLooseSlab;
Painter paintPlank, paintWood, paintCrate;
Painter paintSponge;
Painter paintSpikes;
Painter paintTorch, paintRail, paintRope;

} // namespace baker::pieces
