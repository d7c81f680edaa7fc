#pragma once

#include "engine/engine.hpp"

#include <map>
#include <optional>

/// Frame clips: animations made of separately loaded pictures, one shown at a time.
namespace zumbar::flickett {

struct ClipFrame {
    std::string imagePath;
    float width = 0;
    float height = 0;
};

/// The frames PREFIX1.png to PREFIX<count>.png.
std::vector<ClipFrame> numberedFrames(std::string_view prefix, int count, engine::Size size);

/// Frames count from 1. A frame out of range stands for the natural first or last one.
struct PlayOptions {
    int startFrame = 0;
    int endFrame = 0;
    int loop = 0;        ///< Passes; 0 plays for ever.
    bool remove = false; ///< Removes the clip after its last pass.
    /// The time of all the clip's frames together. Without it the clip keeps its pace.
    std::optional<engine::Duration> interval;
};

struct DragOptions {
    bool drag = true;
    bool limitX = false;
    bool limitY = false;
    std::optional<engine::Rect> bounds;
    std::function<void(const engine::Touch&)> onPress;
    std::function<void(const engine::Touch&)> onDrag;
    std::function<void(const engine::Touch&)> onRelease;
};

class Clip : public engine::Group {
public:
    explicit Clip(engine::Engine& engine)
        : console_(engine.console), scope_(engine.scheduler), lastEvent_(scope_.now()) {}

    /// Without options, those of the last play or reverse hold again.
    void play(const std::optional<PlayOptions>& options = std::nullopt);
    /// Keeps the clip's pace whatever the options say.
    void reverse(std::optional<PlayOptions> options = std::nullopt);
    void stop() { scope_.cancelAll(); }

    /// A frame or label that the clip does not have changes nothing.
    void stopAtFrame(int frame);
    void stopAtFrame(std::string_view label) { stopAtFrame(labelled(label)); }
    void playAtFrame(int frame);
    void playAtFrame(std::string_view label) { playAtFrame(labelled(label)); }
    void nextFrame() { nudge(+1); }
    void previousFrame() { nudge(-1); }

    int currentFrame() const { return current_; }
    int totalFrames() const { return static_cast<int>(children().size()); }

    void setLabels(const std::map<std::string, int>& labels);
    void setDrag(const DragOptions& options);

protected:
    void onRemoved() override;

private:
    void begin(const std::optional<PlayOptions>& options, int direction);
    void startStepping(int direction);
    void onFrame();
    void step();
    void nudge(int direction);
    void show(int frame);
    void followFinger(const engine::Touch& touch, const DragOptions& options);
    bool hasFrame(int frame) const { return frame >= 1 && frame <= totalFrames(); }
    int neighbour(int direction) const;
    int labelled(std::string_view label) const;

    const engine::Console& console_;
    engine::Scope scope_;
    PlayOptions options_;
    bool optionsKept_ = false;
    int current_ = 1;
    int direction_ = +1;
    int passesDone_ = 0;
    engine::Duration interval_{};
    engine::Duration lastEvent_;
    engine::Duration gathered_{};
    std::map<int, std::string> labels_;
    engine::Vec2 grip_;
};

/// A clip that rests on its first frame, every frame centred on the clip's position.
engine::Handle<Clip> newAnim(engine::Engine& engine, engine::Group& parent,
                             const std::vector<ClipFrame>& frames);

} // namespace zumbar::flickett
