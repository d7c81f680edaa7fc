#pragma once

#include "frame/app.hpp"

namespace zumbar {

/// Makes sprites of the main sheet, which must be built. It holds on to the sheet, since a level goes
/// on making sprites while it fades out after the loader has disposed of it.
class SpriteMaker {
public:
    using Set = engine::SpriteSet FrameSets::*;

    explicit SpriteMaker(const App& app)
        : scheduler_(app.engine.scheduler), sets_(app.gWS.pAssetLoader.mainChunk().sets) {}

    /// Hidden, on its first frame, and at its proper size.
    Handle<engine::Sprite> make(Group& parent, Set set, const engine::Sequence& sequence) const {
        auto sprite = parent.add<engine::Sprite>(scheduler_, sets_.*set, sequence);
        sprite->setScale(sets_.scale);
        sprite->isVisible = false;
        return sprite;
    }

private:
    engine::Scheduler& scheduler_;
    FrameSets sets_;
};

/// Shows the sprite there and plays it from its first frame.
inline void playAt(engine::Sprite& sprite, Vec2 position, std::function<void()> onEnd = {}) {
    sprite.setPosition(position);
    sprite.isVisible = true;
    sprite.play(std::move(onEnd));
}

} // namespace zumbar
