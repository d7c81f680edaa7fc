/*
 * Declares a display object that shows a picture at a size fixed when it is made.
 */
#pragma once

#include "engine/display_object.hpp"
#include "engine/picture.hpp"

#include <optional>

namespace engine {

class Image : public DisplayObject {
public:
    /// Shown at the picture's own size unless another is given.
    explicit Image(PicturePtr picture, std::optional<Size> size = std::nullopt);

    Size size() const { return size_; }
    // The size stays as it was, so a picture of other dimensions is stretched to fit.
    void setPicture(PicturePtr picture) { picture_ = std::move(picture); }
    const PicturePtr& picture() const { return picture_; }

    Rect localBounds() const override { return boundsFor(size_); }

protected:
    void paint(Renderer& renderer, const Transform& transform) const override;

private:
    PicturePtr picture_;
    Size size_;
};

} // namespace engine
