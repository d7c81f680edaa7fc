/*
 * Draws a picture stretched over the object's local bounds, or nothing if there is no picture.
 */
#include "engine/image.hpp"

#include "engine/renderer.hpp"

namespace engine {

Image::Image(PicturePtr picture, std::optional<Size> size)
    : picture_(std::move(picture)), size_(size.value_or(picture_ ? picture_->size() : Size{})) {}

void Image::paint(Renderer& renderer, const Transform& transform) const {
    if (picture_)
        renderer.drawPicture(picture_, picture_->area(), localBounds(), transform);
}

} // namespace engine
