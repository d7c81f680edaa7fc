#pragma once

#include "levels/key.hpp"
#include "levels/layout.hpp"
#include "play/level_image.hpp"

namespace zumbar {

inline bool matches(const LayoutImage& image, const Key& key) {
    return key.admits(image.text(key.attribute));
}

/// A level image that remembers what the layout said about it.
class LevelObject : public LevelImage {
public:
    LevelObject(engine::PicturePtr picture, std::optional<engine::Size> size, LayoutImage source)
        : LevelImage(std::move(picture), size), layout(std::move(source)) {
        setRotation(layout.rotation);
        setPosition(layout.centreAt(this->size()));
    }

    const LayoutImage layout;
};

using ObjectHandle = engine::Handle<LevelObject>;

} // namespace zumbar
