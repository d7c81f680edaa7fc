#pragma once

#include "engine/painters/brush.hpp"

namespace engine {

/// Which point of a patch's picture each point of the window shows. The patch must have a CpuTexture.
class Mapping {
public:
    explicit Mapping(const Patch& patch);

    Vec2 at(float x, float y) const { return origin_ + across * (x - corner.x) + down * (y - corner.y); }
    /// A picture squeezed too thin to see would overflow the sampling.
    bool isThickEnough() const;
    /// False only if the patch leaves that part of the window as it is.
    bool showsInk(const PixelBox& box) const;

    Vec2 corner;
    /// How far through the picture a step of one pixel in the window leads.
    Vec2 across;
    Vec2 down;
    bool isOneToOne = false;

private:
    const InkMap& ink_;
    PixelBox source_;
    Vec2 origin_;
};

} // namespace engine
