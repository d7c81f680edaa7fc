#pragma once

#include "engine/display_object.hpp"

namespace engine {

/// A filled rectangle. A wholly transparent one can still be touched and have a body.
class Rectangle : public DisplayObject {
public:
    Rectangle(const Rect& area, Colour colour, float cornerRadius = 0);

    Rect localBounds() const override { return boundsFor(size); }

    Size size;
    Colour fill;

protected:
    void paint(Renderer& renderer, const Transform& transform) const override;

private:
    float cornerRadius_;
};

inline constexpr Colour kTransparent{255, 255, 255, 0};

} // namespace engine
