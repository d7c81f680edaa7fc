/*
 * Follows a touch, shows the pressed or the normal picture to match, and calls back when it begins
 * and ends. The constructor's listener hands each touch to follow, which sets the picture first
 * and calls last, as the callback may remove the button.
 */
#include "engine/button.hpp"

namespace engine {
namespace {

// By value: the callback may remove the button, which lets go of it.
void call(std::function<void()> callback) { // NOLINT(performance-unnecessary-value-param)
    if (callback)
        callback();
}

} // namespace

Button::Button(const PicturePtr& normal, Size size, const PicturePtr& pressed)
    : Image(normal, size), normal_(normal), pressed_(pressed ? pressed : normal) {
    onTouch([this](const Touch& touch) {
        follow(touch);
        return true;
    });
}

void Button::onRemoved() {
    // Lets go of whatever the callbacks hold; one that is running has its own copy.
    onPress = onRelease = onAbandon = nullptr;
}

void Button::follow(const Touch& touch) {
    const bool isOnButton = contains(touch.position);
    setPicture(isOnButton && !touch.isOver() ? pressed_ : normal_);
    if (touch.phase == TouchPhase::began)
        call(onPress);
    else if (touch.isOver())
        call(touch.phase == TouchPhase::ended && isOnButton ? onRelease : onAbandon);
}

} // namespace engine
