/*
 * Moves one group of tiles sideways under the finger. A touch goes through grab, drag and letGo,
 * while motion_ holds a single task for each frame: it measures the velocity during the touch and
 * uses it up by coasting afterwards. Comparing the row's x with restingX tells whether an end has
 * been passed. The scroll bar has to be added before the first touch, since the handlers fade and
 * move it.
 */
#include "screens/scroll_nav.hpp"

#include <algorithm>
#include <cmath>

namespace zumbar {
using engine::Touch;

namespace {

constexpr float kFrameMilliseconds = engine::inMilliseconds(engine::kFrameTime);
// A touch that ends less than this far sideways from its start counts as a tap.
constexpr float kTapTravel = 10;
constexpr float kDampingBeyondEnds = 0.5F;
// From 1 unit a millisecond, 44 frames of this bring the velocity below kStopVelocity.
constexpr float kFrictionPerFrame = 0.9F;
constexpr float kStopVelocity = 0.01F;
constexpr Duration kSnapBackTime = 400ms;

constexpr engine::Colour kBarColour{122, 122, 122, 120};
constexpr float kBarY = kH - 10;
constexpr float kBarHeight = 5;
constexpr float kBarRadius = 2;
constexpr float kBarMargin = 5;
constexpr Duration kBarFadeIn = 200ms;
constexpr Duration kBarFadeOut = 400ms;

} // namespace

// The background's width serves as the row's width, and begins as the left margin alone. row_ has
// to be initialised first, since the background is added to it.
ScrollNav::ScrollNav(engine::Engine& engine, Group& parent, Margins margins, ShowContent showContent)
    : stage_(engine.stage), margins_(margins), showContent_(std::move(showContent)), scope_(engine.scheduler),
      row_(parent.add<Group>()),
      background_(row_->add<engine::Rectangle>(engine::Rect{0, 0, margins.lm, kH}, engine::kTransparent)) {
    row_->onTouch([this](const Touch& touch) {
        if (touch.phase == engine::TouchPhase::began)
            grab(touch);
        else if (touch.isOver())
            letGo(touch);
        else
            drag(touch);
        return true;
    });
}

void ScrollNav::insertButton(const Handle<Group>& tile, Size size, std::string content) {
    // With a left margin of 158 and a gap of 40, a first tile 157 wide spans 158 to 315, and the
    // next one starts at 355.
    const engine::Rect place{width(), margins_.tm, size.width, size.height};
    row_->insert(tile);
    tile->setPosition(place.centre());
    slots_.push_back({place.x, place.right(), std::move(content)});
    bandBottom_ = place.bottom();

    background_->size.width = place.right() + margins_.sp;
    // A rectangle is placed by its centre, so half the width keeps the left edge at 0.
    background_->setX(width() / 2);
}

void ScrollNav::addScrollBar(Group& parent) {
    // A row three screens wide gives a bar of 3/5 kW, and a very long row approaches half of kW.
    const float length = kW * width() / (2 * width() - kW);
    scrollBar_ = parent.add<engine::Rectangle>(engine::Rect{0, kBarY - kBarHeight / 2, length, kBarHeight},
                                               kBarColour, kBarRadius);
}

void ScrollNav::grab(const Touch& touch) {
    prevPos_ = touch.position.x;
    // Without a previous time, the first tracked frame just records the position, and no velocity
    // is worked out across two touches.
    prevTime_.reset();
    velocity_ = 0;
    // A snap-back still under way would pull the row against the finger.
    snapBack_.cancel();
    motion_.cancel();
    motion_ = scope_.eachFrame([this] { trackVelocity(); });
    scope_.tween(scrollBar_, {.time = kBarFadeIn, .alpha = 1});
}

void ScrollNav::drag(const Touch& touch) {
    const float delta = touch.position.x - std::exchange(prevPos_, touch.position.x);
    // Between the ends the row follows the finger exactly. Beyond them it moves half as far, so 20
    // units of travel shift it by 10.
    row_->setX(row_->x() + (row_->x() == restingX() ? delta : delta * kDampingBeyondEnds));
    moveScrollBar();
}

void ScrollNav::letGo(const Touch& touch) {
    motion_.cancel();
    motion_ = scope_.eachFrame([this] { coast(); });

    const Vec2 end = touch.position;
    // Only the travel and the height are tested here; getContent finds the tile.
    if (std::abs(end.x - touch.start.x) < kTapTravel && end.y > margins_.tm && end.y < bandBottom_)
        getContent(end);
}

void ScrollNav::getContent(Vec2 tap) const {
    // Slots are in the row's own coordinates: with the row at -594, a tap at 200 lands at 794. The
    // gaps between tiles match no slot.
    const float x = tap.x - row_->x();
    for (const Slot& slot : slots_)
        if (x > slot.leftBound && x < slot.rightBound)
            showContent_(slot.content);
}

void ScrollNav::trackVelocity() {
    // By the input's clock, or a slow machine's catch-up frames would end every fling.
    const Duration time = stage_.inputTime();
    // When the input time has not advanced, the last velocity stands, and a division by zero is
    // avoided.
    if (prevTime_ && time > *prevTime_)
        velocity_ = (row_->x() - prevX_) / engine::inMilliseconds(time - *prevTime_);
    prevTime_ = time;
    prevX_ = row_->x();
}

void ScrollNav::coast() {
    // The rest of the frame still runs with velocity 0, so a row let go beyond an end is sent back
    // even if it was not moving.
    if (std::abs(velocity_) < kStopVelocity)
        stopCoasting();
    velocity_ *= kFrictionPerFrame;
    row_->setX(std::floor(row_->x() + velocity_ * kFrameMilliseconds));

    if (row_->x() != restingX()) {
        stopCoasting();
        snapBack_ =
            scope_.tween(row_, {.time = kSnapBackTime, .easing = engine::Easing::outQuad, .x = restingX()});
    }
    moveScrollBar();
}

void ScrollNav::stopCoasting() {
    velocity_ = 0;
    motion_.cancel();
    scope_.tween(scrollBar_, {.time = kBarFadeOut, .alpha = 0});
}

void ScrollNav::moveScrollBar() {
    const float length = scrollBar_->size.width;
    const float xRatio = length / width();
    // A row of three screens scrolled to its end has x = -2 kW and a ratio of 1/5, so left is 2/5
    // kW and the bar would touch the right edge. The clamp keeps it 5 units away.
    const float left = std::clamp(-row_->x() * xRatio, kBarMargin, kW - kBarMargin - length);
    scrollBar_->setX(left + length / 2);
}

float ScrollNav::restingX() const {
    // A row of three screens may rest from -2 kW to 0. Applying the limit of 0 last makes a row
    // narrower than the screen rest at 0.
    return std::min(0.0F, std::max(row_->x(), kW - width()));
}

} // namespace zumbar
