/*
 * Checks sprite sheets and plays runs of their frames. play() only notes the time, and
 * currentFrame() derives the frame from the clock; a per-frame job is set up only when a caller
 * waits for a sequence to end. pause() turns the derived frame into a stored one.
 */
#include "engine/sprite.hpp"

#include "engine/renderer.hpp"

#include <algorithm>
#include <cassert>

namespace engine {

std::shared_ptr<const SpriteSheet> newSpriteSheetFromData(PicturePtr picture, SpriteSheetData data) {
    if (!picture)
        return nullptr;
    const Rect whole = picture->area();
    const auto fits = [&whole](const SheetFrame& frame) {
        const Rect& stored = frame.textureRect;
        return !frame.textureRotated && whole.contains({stored.x, stored.y}) &&
               whole.contains({stored.right(), stored.bottom()});
    };
    if (!std::ranges::all_of(data.frames, fits))
        return nullptr;
    return std::make_shared<const SpriteSheet>(SpriteSheet{std::move(picture), std::move(data)});
}

Sprite::Sprite(Scheduler& scheduler, SpriteSet set, const Sequence& sequence)
    : set_(std::move(set)), sequence_(sequence), scope_(scheduler) {
    assert(set_.sheet && sequence.frames <= set_.count);
    name = sequence.name;
}

void Sprite::play(std::function<void()> onEnd) {
    scope_.cancelAll();
    playingSince_ = scope_.now();
    if (!onEnd || sequence_.loop != Loop::once || isRemoved())
        return;
    const auto watchForEnd = [this, end = scope_.now() + sequence_.time, onEnd = std::move(onEnd)] {
        if (scope_.now() < end)
            return;
        // Resting first lets onEnd start the sprite again without this pause undoing it.
        pause();
        onEnd();
    };
    scope_.eachFrame(watchForEnd, FramePart::sprites);
}

void Sprite::pause() {
    // Read before the reset, after which currentFrame() would return the old pausedFrame_.
    pausedFrame_ = currentFrame();
    playingSince_.reset();
    scope_.cancelAll();
}

// Worked out from the clock when asked, so that a playing sprite costs nothing until it is drawn.
int Sprite::currentFrame() const {
    if (!playingSince_)
        return pausedFrame_;
    // With 4 frames in 400 ms, 250 ms gives 250 * 4 / 400 = 2 whole steps, so frame 3.
    const std::int64_t steps = (scope_.now() - *playingSince_) * sequence_.frames / sequence_.time;
    const std::int64_t last = sequence_.frames - 1;
    // A single frame is settled here too, since the bounce below would divide by 2 * last = 0.
    if (sequence_.loop == Loop::once || last == 0)
        return 1 + static_cast<int>(std::min(steps, last));
    // There and back takes 2 * last steps and repeats neither end: 4 frames run 1, 2, 3, 4, 3, 2
    // and again from 1.
    if (sequence_.loop == Loop::bounce)
        return 1 + static_cast<int>(last - std::abs(steps % (2 * last) - last));
    return 1 + static_cast<int>(steps % sequence_.frames);
}

const SheetFrame& Sprite::frame() const {
    // Both numbers count from 1: frame 1 of a set that starts at 5 is index 5 + 1 - 2 = 4.
    return set_.sheet->data.frames.at(static_cast<std::size_t>(set_.first + currentFrame() - 2));
}

void Sprite::paint(Renderer& renderer, const Transform& transform) const {
    const SheetFrame& shown = frame();
    Rect target = localBounds();
    // The bounds cover the untrimmed picture, so the stored part is shifted to where it was cut
    // from.
    if (shown.spriteTrimmed) {
        const Rect& visible = shown.spriteColorRect;
        target = {target.x + visible.x, target.y + visible.y, visible.width, visible.height};
    }
    renderer.drawPicture(set_.sheet->picture, shown.textureRect, target, transform);
}

} // namespace engine
