/*
 * The colours that surfaces are painted with, mostly as sets of three tones, and the width of the
 * ink outline.
 */
#pragma once

namespace baker::pieces {

// rgb is written 0xRRGGBB, and an alpha of 1 is opaque.
struct Colour {
    unsigned rgb = 0;
    double alpha = 1;

    // Replaces the alpha instead of multiplying it, so fading to 0.5 and then to 0.8 gives 0.8.
    constexpr Colour faded(double to) const { return {rgb, to}; }
};

/// The three tones of a surface.
struct Tones {
    constexpr Tones(unsigned lightRgb, unsigned middleRgb, unsigned darkRgb)
        : light{lightRgb}, middle{middleRgb}, dark{darkRgb} {}

    Colour light;
    Colour middle;
    Colour dark;
};

// These follow art/palette.md.
constexpr Colour kInk{0x43220f};
constexpr Colour kWhite{0xffffff};
constexpr Tones kGrass{0xa5e05a, 0x68bb3c, 0x3b8c39};
constexpr Tones kSand{0xfff0c2, 0xfbd98f, 0xe3b468};
constexpr Tones kEarth{0xd59755, 0xb06f36, 0x834a24};
constexpr Tones kStone{0xd3d0c9, 0xa29e9a, 0x757178};
constexpr Tones kWood{0xf3bb6d, 0xd98e42, 0xa7622a};
constexpr Tones kDarkWood{0xa4683a, 0x7a4522, 0x542c14};
constexpr Tones kIron{0x7f7d99, 0x5b5975, 0x3f3d56};
constexpr Tones kGold{0xfff3a0, 0xffd23c, 0xf09c1a};
constexpr Tones kRed{0xff8a70, 0xef4b3c, 0xb92c2c};
constexpr Tones kSponge{0xffc2dc, 0xff86b8, 0xdd5596};

// A stroke is centred on the edge, so half of this, 0.6, lies outside the shape.
constexpr double kInkWidth = 1.2;

} // namespace baker::pieces
