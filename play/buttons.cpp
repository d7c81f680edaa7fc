/*
 * Builds scene buttons and plays their press effects. add() is the common base: it loads the
 * picture, places the button and picks a press effect. addSwitch() puts on/off behaviour on top of
 * it, where the press shows the coming state early, a release commits it and an abandoned press
 * brings the old look back. Tweens and timers run in scope_.
 */
#include "play/buttons.hpp"

namespace zumbar {
using engine::Button;

namespace {

constexpr Duration kPressTime = 100ms;
constexpr float kPressedScale = 1.2F;
constexpr float kDimmingScale = 1.5F;
constexpr float kDim = 0.5F;

float alphaFor(Switch state) {
    return state == Switch::off ? kDim : 1;
}

} // namespace

ButtonLook roundButton(std::string_view fileName, Vec2 centre) {
    return {
        "commons/assets/images/menubuttons/" + std::string(fileName), {32, 32}, centre, PressEffect::dimming};
}

Handle<Button> Buttons::add(Group& parent, const ButtonLook& look, std::function<void()> onRelease) {
    Handle<Button> button = parent.add<Button>(app_.engine.pictures.load(look.image), look.size);
    button->setPosition(look.centre);
    button->onRelease = std::move(onRelease);
    if (look.effect == PressEffect::dimming)
        button->onPress = [this, button] { popUpEffect(button); };
    else if (look.effect == PressEffect::scale)
        button->onPress = [this, button] { popUpEffectNoAlpha(button); };
    return button;
}

Handle<Button> Buttons::addMusicSwitch(Group& parent, Vec2 centre, std::function<void(bool)> onToggled) {
    return addSwitch(parent, roundButton("btn_music_on.png", centre), app_.gameState.music_state,
                     std::move(onToggled));
}

// savedVolume is captured by reference, so it must outlive the button. It is written only when
// muting, just before the master volume drops to 0.
Handle<Button> Buttons::addSoundSwitch(Group& parent, Vec2 centre, float& savedVolume) {
    const auto onToggled = [&audio = app_.engine.audio, &savedVolume](bool isOn) {
        if (!isOn)
            savedVolume = audio.masterVolume();
        audio.setMasterVolume(isOn ? savedVolume : 0);
    };
    return addSwitch(parent, roundButton("btn_sound.png", centre), app_.gameState.sound_state, onToggled);
}

Handle<Button> Buttons::addSwitch(Group& parent, const ButtonLook& look, Switch& state,
                                  std::function<void(bool)> onToggled) {
    Handle<Button> button = add(parent, look, nullptr);
    button->alpha = alphaFor(state);
    const auto showState = [this, button, &state] {
        scope_.tween(button, {.time = kPressTime, .alpha = alphaFor(state)});
    };
    button->onAbandon = showState;
    button->onRelease = [&state, showState, onToggled = std::move(onToggled)] {
        // The state flips first, since both the callback's argument and showState() read it.
        state = state == Switch::on ? Switch::off : Switch::on;
        onToggled(state == Switch::on);
        showState();
    };
    return button;
}

void Buttons::popUpEffect(const Handle<Button>& button) {
    // A dim button brightens and a bright one dims: 0.5 goes to 1, and 1 goes to 0.5.
    scope_.tween(button, {.time = kPressTime, .scale = kDimmingScale, .alpha = button->alpha < 1 ? 1 : kDim});
    listenerPopDownEffect(button);
}

void Buttons::popUpEffectNoAlpha(const Handle<Button>& button) {
    scope_.tween(button, {.time = kPressTime, .scale = kPressedScale});
    listenerPopDownEffect(button);
}

// Returns the scale to 1 between 100 ms and 200 ms after the press, even if the finger stays down;
// alpha is left as the press set it.
void Buttons::listenerPopDownEffect(const Handle<Button>& button) {
    scope_.after(kPressTime, [this, button] { scope_.tween(button, {.time = kPressTime, .scale = 1}); });
}

} // namespace zumbar
