#pragma once

#include "engine/display_object.hpp"
#include "engine/picture.hpp"

namespace engine {

struct PlateStyle {
    Colour top;
    Colour bottom;
    Colour outline;
    float outlineWidth = 0;
    float cornerRadius = 0;
};

/// A shaded, outlined, rounded rectangle with smooth edges. What the services show is made of these, so
/// that they need nothing from the resource directory.
class Plate : public DisplayObject {
public:
    Plate(const Rect& area, const PlateStyle& style);

    Rect localBounds() const override { return boundsFor(size_); }

    Colour tint = kWhite;

protected:
    void paint(Renderer& renderer, const Transform& transform) const override;

private:
    Bitmap render(float density) const;

    Size size_;
    PlateStyle style_;
    mutable PicturePtr picture_;
};

} // namespace engine
