/*
 * Plays the child pictures of a group as an animation by keeping one visible at a time. play and
 * reverse go through begin, which settles the options, and startStepping, which registers a
 * callback for every engine frame. There onFrame gathers time until a step is due, and step moves
 * on, starts another pass or ends the run. Dragging is separate and only moves the group.
 */
#include "frame/flickett.hpp"

#include <algorithm>
#include <sstream>

namespace zumbar::flickett {
using engine::Touch;
using engine::TouchPhase;

std::vector<ClipFrame> numberedFrames(std::string_view prefix, int count, engine::Size size) {
    std::vector<ClipFrame> frames;
    for (int number = 1; number <= count; ++number)
        frames.push_back({std::string(prefix) + std::to_string(number) + ".png", size.width, size.height});
    return frames;
}

engine::Handle<Clip> newAnim(engine::Engine& engine, engine::Group& parent,
                             const std::vector<ClipFrame>& frames) {
    engine::Handle<Clip> clip = parent.add<Clip>(engine);
    for (const ClipFrame& frame : frames)
        engine.newImage(*clip, frame.imagePath, {}, engine::Size{frame.width, frame.height});
    // Leaves only the first picture visible. With an empty list there is no frame 1, and the call
    // does nothing.
    clip->stopAtFrame(1);
    return clip;
}

void Clip::play(const std::optional<PlayOptions>& options) {
    // A zero interval makes a step due on every engine frame.
    if (!options && !optionsKept_)
        interval_ = {};
    begin(options, +1);
}

void Clip::reverse(std::optional<PlayOptions> options) {
    if (options)
        options->interval.reset();
    begin(options, -1);
}

void Clip::stopAtFrame(int frame) {
    if (!hasFrame(frame))
        return;
    stop();
    show(frame);
}

// Goes on under the options and the count of finished passes already in force, since only begin
// resets them.
void Clip::playAtFrame(int frame) {
    stopAtFrame(frame);
    startStepping(+1);
}

// A frame holds one label. Labels arrive in alphabetical order, so if "a" and "b" both name frame
// 3, "b" stays.
void Clip::setLabels(const std::map<std::string, int>& labels) {
    for (const auto& [label, frame] : labels)
        labels_[frame] = label;
}

void Clip::setDrag(const DragOptions& options) {
    if (!options.drag) {
        onTouch(nullptr);
        return;
    }
    // The handler keeps its own copy of the options, so the caller's may go.
    onTouch([this, options](const Touch& touch) {
        followFinger(touch, options);
        return true;
    });
}

void Clip::onRemoved() {
    stop();
    Group::onRemoved();
}

void Clip::begin(const std::optional<PlayOptions>& options, int direction) {
    if (options || !optionsKept_)
        options_ = options.value_or(PlayOptions{});
    if (options) {
        optionsKept_ = true;
        interval_ = options->interval.value_or(interval_);
    }
    passesDone_ = 0;
    // Must come before show, because it replaces a start frame that is out of range with a real
    // one.
    startStepping(direction);
    show(options_.startFrame);
}

void Clip::startStepping(int direction) {
    // Cancels the callback of an earlier run, which would otherwise step the clip as well.
    stop();
    direction_ = direction;
    if (!hasFrame(options_.startFrame))
        options_.startFrame = direction > 0 ? 1 : totalFrames();
    if (!hasFrame(options_.endFrame))
        options_.endFrame = direction > 0 ? totalFrames() : 1;
    if (totalFrames() > 0)
        scope_.eachFrame([this] { onFrame(); });
}

void Clip::onFrame() {
    gathered_ += scope_.now() - std::exchange(lastEvent_, scope_.now());
    // With 10 frames and an interval of 1000 ms, a step is due once 100 ms are gathered. Time
    // beyond that is dropped, and one engine frame makes at most one step.
    if (gathered_ * totalFrames() < interval_)
        return;
    gathered_ = {};
    step();
}

// With frames 1 to 3 and loop 2, the clip shows 1, 2, 3, counts one pass, shows 1, 2, 3 again,
// counts the second and stops on 3. A loop of 0 or less goes round without counting.
void Clip::step() {
    if (current_ != options_.endFrame) {
        show(neighbour(direction_));
    } else if (options_.loop <= 0 || ++passesDone_ < options_.loop) {
        show(options_.startFrame);
    } else {
        stop();
        if (options_.remove)
            remove();
    }
}

// Stepping by hand drops the kept options, so a later play without any starts from the defaults.
void Clip::nudge(int direction) {
    optionsKept_ = false;
    stopAtFrame(neighbour(direction));
}

void Clip::show(int frame) {
    current_ = frame;
    int number = 0;
    for (const auto& picture : children())
        picture->isVisible = ++number == frame;
}

void Clip::followFinger(const Touch& touch, const DragOptions& options) {
    const auto tell = [&touch](const auto& callback) {
        if (callback)
            callback(touch);
    };
    if (touch.phase == TouchPhase::began) {
        // The finger's distance from the clip's position is kept, so the clip does not jump to the
        // finger: gripped at 110 with the clip at 100, it moves to 120 when the finger reaches
        // 130.
        grip_ = touch.position - position();
        tell(options.onPress);
    } else if (touch.phase == TouchPhase::moved) {
        engine::Vec2 wanted = touch.position - grip_;
        if (const auto& area = options.bounds)
            wanted = {std::clamp(wanted.x, area->x, area->right()),
                      std::clamp(wanted.y, area->y, area->bottom())};
        // A limited axis keeps its present coordinate, whatever the finger and the bounds say.
        setPosition({options.limitX ? x() : wanted.x, options.limitY ? y() : wanted.y});
        std::ostringstream line;
        line << "g " << x() << ' ' << y() << ' ' << touch.position.x << ' ' << touch.position.y;
        console_.print(line.str());
        tell(options.onDrag);
    } else if (touch.phase == TouchPhase::ended) {
        tell(options.onRelease);
    }
}

// Wraps at both ends, so a run from 4 to 2 in a clip of five frames shows 4, 5, 1, 2.
int Clip::neighbour(int direction) const {
    const int frame = current_ + direction;
    return hasFrame(frame) ? frame : direction > 0 ? 1 : totalFrames();
}

// An unknown label gives 0, which hasFrame refuses.
int Clip::labelled(std::string_view label) const {
    const auto found =
        std::ranges::find_if(labels_, [label](const auto& entry) { return entry.second == label; });
    return found == labels_.end() ? 0 : found->first;
}

} // namespace zumbar::flickett
