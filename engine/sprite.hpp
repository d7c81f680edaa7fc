#pragma once

#include "engine/display_object.hpp"
#include "engine/picture.hpp"
#include "engine/scope.hpp"

namespace engine {

/// Where one frame lies in a sheet. All numbers are pixels.
struct SheetFrame {
    std::string name;
    Rect spriteColorRect; ///< The visible part of the source picture.
    Rect textureRect;     ///< Where the stored pixels lie in the sheet.
    Size spriteSourceSize;
    bool spriteTrimmed = false;
    bool textureRotated = false;
};

struct SpriteSheetData {
    std::vector<SheetFrame> frames;
};

struct SpriteSheet {
    PicturePtr picture;
    SpriteSheetData data;
};

/// Null if there is no picture or a frame does not lie upright within it.
std::shared_ptr<const SpriteSheet> newSpriteSheetFromData(PicturePtr picture, SpriteSheetData data);

/// A run of a sheet's frames, counted from 1. It keeps the sheet alive.
struct SpriteSet {
    std::shared_ptr<const SpriteSheet> sheet;
    int first = 1;
    int count = 0;
};

enum class Loop : std::uint8_t { forever, once, bounce };

/// How the first `frames` frames of a set are played.
struct Sequence {
    std::string_view name;
    int frames;
    Duration time; ///< Of one pass from the first frame to the last.
    Loop loop;
};

/// Shows one sequence, a pixel of the sheet to a unit. It is named after the sequence.
class Sprite : public DisplayObject {
public:
    Sprite(Scheduler& scheduler, SpriteSet set, const Sequence& sequence);

    /// Plays from the first frame. A sequence that runs once rests on its last frame, and then reports.
    void play(std::function<void()> onEnd = {});
    void pause();
    /// Counted from 1 within the set.
    int currentFrame() const;
    const Sequence& sequence() const { return sequence_; }

    Rect localBounds() const override { return boundsFor(frame().spriteSourceSize); }

protected:
    void paint(Renderer& renderer, const Transform& transform) const override;
    void onRemoved() override { pause(); }

private:
    const SheetFrame& frame() const;

    SpriteSet set_;
    Sequence sequence_;
    Scope scope_;
    std::optional<Duration> playingSince_;
    int pausedFrame_ = 1;
};

} // namespace engine
