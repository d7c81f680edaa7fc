/*
 * Builds what both end-of-level pop-ups share and times their opening: the panel rises for 500 ms,
 * the buttons slide out from 1000 ms and respond from 2000 ms. Each button is made by addButton,
 * whose handler runs the optional extra step and then leaveFor. The timers live in scope_, which
 * derived classes also use for their own steps.
 */
#include "play/level_pop_up.hpp"

#include "play/leaving.hpp"

namespace zumbar {
namespace {

constexpr Duration kSoundFadeIn = 100ms;
constexpr Duration kRiseTime = 500ms;
constexpr Duration kSlideDelay = 1000ms;
constexpr Duration kSlideTime = 300ms;
constexpr Duration kActiveDelay = 2000ms;

constexpr Size kReplaySize{89, 33};
constexpr float kChooseLevelY = kH / 2 + 60;
constexpr float kBesidePanel = 18;
constexpr float kBelowPanel = 4;

} // namespace

LevelPopUp::LevelPopUp(App& app, const Handle<Group>& view, const Look& look)
    : app_(app), scope_(app.engine.scheduler), buttons_(app), pressEffect_(look.pressEffect),
      behindPanel_(view->add<Group>()),
      panel_(app.engine.newImage(*view, picture(look.panelFile), {kW / 2, kH}, look.panelSize)),
      click_(app.engine.audio.loadSound("click.mp3")) {
    app.engine.audio.play(app.engine.audio.loadSound(look.sound), {.fadeIn = kSoundFadeIn});
    scope_.tween(panel_, {.time = kRiseTime, .y = kH / 2});
    // The buttons wait at the middle of the screen while the panel is still coming up from the
    // bottom edge, so until it covers them they would be seen in the open.
    behindPanel_->isVisible = false;
    scope_.after(kRiseTime, [this] { behindPanel_->isVisible = true; });
    scope_.after(kActiveDelay, [this] { isActive_ = true; });

    const auto replay = addButton("btn_replay.png", kReplaySize, kH / 2, scene::kReloader, {});
    scope_.after(kSlideDelay, [this, replay] {
        // The bounds are read when the slide starts, 500 ms after the panel has come to rest. Read
        // in the constructor, they would give its starting place.
        scope_.tween(replay, {.time = kSlideTime, .y = panel_->bounds().bottom() + kBelowPanel});
    });
    addSideButton("btn_chooseLevel.png", look.chooseLevelSize, kChooseLevelY, scene::kLevelSelect);
}

std::string LevelPopUp::picture(std::string_view file) {
    return "gameplay/assets/images/ingamemenu/" + std::string(file);
}

void LevelPopUp::addSideButton(std::string_view file, Size size, float y, std::string_view target,
                               const std::function<void()>& beforeLeaving) {
    const auto button = addButton(file, size, y, target, beforeLeaving);
    scope_.after(kSlideDelay, [this, button] {
        // For a panel 162 wide, x ends at kW / 2 + 81 + 18.
        scope_.tween(button, {.time = kSlideTime, .x = panel_->bounds().right() + kBesidePanel});
    });
}

Handle<engine::Button> LevelPopUp::addButton(std::string_view file, Size size, float y,
                                             std::string_view target,
                                             const std::function<void()>& beforeLeaving) {
    // target is captured as a view, so the text behind it must outlive the button.
    return buttons_.add(*behindPanel_, {picture(file), size, {kW / 2, y}, pressEffect_},
                        [this, target, beforeLeaving] {
                            if (!isActive_)
                                return;
                            // Runs before leaveFor, so a newly chosen level is in place when the
                            // next scene is requested.
                            if (beforeLeaving)
                                beforeLeaving();
                            leaveFor(target);
                        });
}

void LevelPopUp::leaveFor(std::string_view target) {
    app_.engine.audio.play(click_);
    app_.engine.audio.stop(engine::kMusicChannel);
    app_.engine.scenes.closePopUp();
    leaveLevel(app_, target);
}

} // namespace zumbar
